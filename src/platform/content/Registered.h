#pragma once

#include <type_traits>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"

namespace content {

/// `engine::ComponentOf` for classes that describe their fields: after
/// `Instantiate` clones a tree, every reference field (the base class's too)
/// is pointed at the copies, from the same list that reads the fields, so no
/// component writes its remap by hand.
template <class Derived, class Base = engine::Component>
class Registered : public engine::ComponentOf<Derived, Base> {
 public:
  /// The class whose fields come before this one's (see `FieldsOf`).
  using DescribedBase = std::conditional_t<std::is_same_v<Base, engine::Component>, void, Base>;

  using engine::ComponentOf<Derived, Base>::ComponentOf;
  void RemapReferences(const engine::CloneMap& map) override {
    FieldsOf<Derived>().RemapReferences(*this, map);
  }
};

}  // namespace content
