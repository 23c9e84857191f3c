/*
 * Pairs an object pointer with its flag from ObjectLifetimes; an object without an engine gets no
 * flag and is returned unchecked.
 */
#include "platform/engine/ObjectRef.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectLifetimes.h"

namespace engine {

ObjectRef::ObjectRef(GameObject* object) : object_(object) {
  if (object && object->engine())
    alive_ = object->engine()->System<ObjectLifetimes>().Watch(*object);
}

GameObject* ObjectRef::get() const {
  if (!object_ || (alive_ && !*alive_)) return nullptr;
  return object_;
}

}  // namespace engine
