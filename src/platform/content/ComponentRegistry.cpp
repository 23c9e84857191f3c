/*
 * Looks up component classes by name or C++ type. types_ owns the accepted entries and byType_
 * points into it, so entries must not move or go away once added. Clashing registrations are
 * parked in refused_, which no lookup reads.
 */
#include "platform/content/ComponentRegistry.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

namespace content {

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

ComponentType& ComponentRegistry::Add(ComponentType type) {
  const ComponentType* sameName = Find(type.name());
  auto sameType = byType_.find(type.type());
  // Registering the same class under the same name again just returns the existing entry.
  if (sameType != byType_.end() && sameType->second == sameName) return *sameType->second;
  if (sameName || sameType != byType_.end()) {
    engine::Log::Errorf("component class {} is registered twice", type.name());
    return refused_.emplace_back(std::move(type));
  }
  ComponentType& added = types_.emplace_back(std::move(type));
  byType_[added.type()] = &added;
  return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  // Current names are tried across all classes first, so an old name can't hide another class's
  // current one.
  for (const ComponentType& t : types_)
    if (t.name() == name) return &t;
  for (const ComponentType& t : types_) {
    const auto& old = t.oldNames();
    if (std::find(old.begin(), old.end(), name) != old.end()) return &t;
  }
  return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(const engine::Component& c) const {
  return Find(std::type_index(typeid(c)));
}

}  // namespace content
