/*
 * Checks that references to an object empty when it or its parent is destroyed, while those to
 * unrelated objects stay.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/ObjectRef.h"

namespace {

TEST(ObjectRef, EmptiesWhenTheObjectOrAnAncestorIsDestroyed) {
  enginetest::VirtualEngine w;
  engine::GameObject* parent = w.engine.CreateObject("parent");
  engine::GameObject* child = parent->CreateChild("child");
  engine::GameObject* other = w.engine.CreateObject("other");
  engine::ObjectRef toChild(child), again(child), toOther(other), none;

  EXPECT_EQ(toChild.get(), child);
  EXPECT_FALSE(none);
  // Destroying the parent takes the child along, but both live until the frame ends, so toChild
  // still resolves here and goes null after Frame.
  w.engine.Destroy(parent);
  EXPECT_EQ(toChild.get(), child) << "destruction waits for the end of the frame";
  w.Frame();
  EXPECT_EQ(toChild.get(), nullptr);
  EXPECT_EQ(again.get(), nullptr);
  EXPECT_EQ(toOther.get(), other);

  // An object made later at the same address is not the destroyed one.
  engine::GameObject* fresh = w.engine.CreateObject("fresh");
  EXPECT_EQ(toChild.get(), nullptr);
  EXPECT_EQ(engine::ObjectRef(fresh).get(), fresh);
}

}  // namespace
