#pragma once

#include "platform/content/ComponentRegistry.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"

namespace content {

/// `engine::ComponentOf` for registered classes: after `Instantiate` clones a
/// tree, every registered reference field is pointed at the copies, so a
/// component need not write `RemapReferences` by hand.
template <class Derived, class Base = engine::Component>
class Registered : public engine::ComponentOf<Derived, Base> {
 public:
  using engine::ComponentOf<Derived, Base>::ComponentOf;
  void RemapReferences(const engine::CloneMap& map) override {
    Base::RemapReferences(map);
    if (const ComponentType* t = ComponentRegistry::Global().Find(typeid(Derived)))
      t->RemapReferences(*this, map);
  }
};

}  // namespace content
