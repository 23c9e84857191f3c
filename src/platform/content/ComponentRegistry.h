#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/content/ComponentType.h"
#include "platform/content/TypeBuilder.h"

namespace content {

/// Every component class that maps, templates and screens can name. Each
/// folder lists its classes in one registration file
/// (`RegisterLevelComponents` and the like), which the app calls at start;
/// the loaders, the asset validator and `ActionList` read this one list.
class ComponentRegistry {
 public:
  /// The registry the loaders read.
  static ComponentRegistry& Global();

  /// Registers class T under `name` with the fields its `Describe` lists.
  /// Registering the same class under the same name again changes nothing;
  /// a second class under a taken name (or a class under a second name) is
  /// an error in the log, and the returned entry is not the registry's.
  template <class T>
  ComponentType& Add(std::string name) {
    return Add(ComponentType(std::move(name), std::type_index(typeid(T)), FieldsOf<T>(), [] {
      return std::unique_ptr<engine::Component>(std::make_unique<T>());
    }));
  }
  /// The class called `name` now or formerly, or null.
  const ComponentType* Find(std::string_view name) const;
  /// The registered class of this C++ type, or null.
  const ComponentType* Find(std::type_index type) const;
  /// The registered class of a live component (its exact type), or null.
  const ComponentType* Find(const engine::Component& c) const;
  /// Every class, in registration order.
  const std::deque<ComponentType>& types() const { return types_; }

 private:
  ComponentType& Add(ComponentType type);

  std::deque<ComponentType> types_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
  // Where refused registrations go, so their callers still get an entry.
  std::deque<ComponentType> refused_;
};

}  // namespace content
