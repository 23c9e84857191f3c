#pragma once

#include <deque>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/content/ComponentType.h"

namespace content {

/// Every component class that maps and templates can name. Classes register
/// themselves with `content::Register<T>` next to their definition; the map
/// loader, the template loader, `Instantiate`'s reference remapping and the
/// asset validator all read this one list.
class ComponentRegistry {
 public:
  /// The registry every `Register<T>` call adds to.
  static ComponentRegistry& Global();

  /// Adds a class; a second class under the same name is refused (null).
  ComponentType* Add(ComponentType type);
  /// The class called `name` now or formerly, or null.
  const ComponentType* Find(std::string_view name) const;
  /// The registered class of this C++ type, or null.
  const ComponentType* Find(std::type_index type) const;
  /// The registered class of a live component (its exact type), or null.
  const ComponentType* Find(const engine::Component& c) const;
  /// Every class, in registration order.
  const std::deque<ComponentType>& types() const { return types_; }

 private:
  std::deque<ComponentType> types_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
};

}  // namespace content
