/*
 * Checks that static slots and events let go of their objects by themselves. An InstanceSlot reads
 * null after its component dies or a watched Lifetime ends, and an Event drops the handlers of a
 * destroyed component. Destruction takes effect in the next frame, so the tests run one before
 * they look.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"

namespace {

struct Listener : engine::ComponentOf<Listener> {
  int heard = 0;
};

struct Interface {
  virtual ~Interface() = default;
};
// Interface knows nothing of components, so a slot typed by it has to find the component behind
// the object it is given.
struct Served : engine::ComponentOf<Served>, Interface {};

TEST(InstanceSlot, ReadsNullOnceItsComponentIsDestroyedWithNobodyClearingIt) {
  enginetest::VirtualEngine w;
  engine::InstanceSlot<Listener> slot;
  engine::InstanceSlot<Interface> byInterface;
  auto* first = w.engine.CreateObject("first")->AddComponent<Listener>();
  auto* served = w.engine.CreateObject("served")->AddComponent<Served>();
  slot.Set(first);
  byInterface.Set(served);
  EXPECT_EQ(slot.get(), first);
  EXPECT_EQ(byInterface.get(), served);

  // One whole object and one single component are destroyed, so both ways to go are covered.
  w.engine.Destroy(&first->gameObject());
  w.engine.Destroy(served);
  w.Frame();
  EXPECT_EQ(slot.get(), nullptr);
  EXPECT_EQ(byInterface.get(), nullptr) << "an interface slot watches the component behind it";

  auto* second = w.engine.CreateObject("second")->AddComponent<Listener>();
  auto* other = w.engine.CreateObject("other")->AddComponent<Listener>();
  slot.Set(second);
  slot.Release(other);
  EXPECT_EQ(slot.get(), second) << "releasing another instance leaves the slot alone";
  slot.Release(second);
  EXPECT_EQ(slot.get(), nullptr);
}

TEST(InstanceSlot, APlainObjectServesWhileTheLifeItHandsInLasts) {
  engine::InstanceSlot<Interface> slot;
  struct Plain : Interface {
    engine::Lifetime life;
  };
  {
    Plain plain;
    // Plain is no component, so the slot is handed a watch on its life; that member ends with the
    // object at the closing brace.
    slot.Set(&plain, plain.life.Watch());
    EXPECT_EQ(slot.get(), &plain);
  }
  EXPECT_EQ(slot.get(), nullptr);
}

TEST(Event, AComponentsHandlersGoWithItThoughItNeverUnsubscribed) {
  enginetest::VirtualEngine w;
  engine::Event<int> ev;
  auto* stays = w.engine.CreateObject("stays")->AddComponent<Listener>();
  auto* forgetful = w.engine.CreateObject("forgetful")->AddComponent<Listener>();
  ev.Subscribe(stays, [stays](int v) { stays->heard += v; });
  ev.Subscribe(forgetful, [forgetful](int v) { forgetful->heard += v; });
  ev.Raise(1);
  EXPECT_EQ(forgetful->heard, 1);

  w.engine.Destroy(&forgetful->gameObject());
  w.Frame();
  // The count falls before the next Raise, so a dead handler is not counted until then.
  EXPECT_EQ(ev.Count(), 1u);
  ev.Raise(2);  // under the sanitizer, a call into the freed component would be caught here
  // 1 from the first Raise and 2 from this one.
  EXPECT_EQ(stays->heard, 3);
}

TEST(Event, AnOwnerThatIsNotAComponentStaysUntilItUnsubscribes) {
  enginetest::VirtualEngine w;
  engine::Event<> ev;
  int plain = 0;
  // The owner is just an address here, with no life to watch, so this handler stays until
  // Unsubscribe is called with the same address.
  ev.Subscribe(&plain, [&] { ++plain; });
  auto* listener = w.engine.CreateObject("listener")->AddComponent<Listener>();
  ev.Subscribe(listener, [listener] { ++listener->heard; });
  w.engine.Destroy(&listener->gameObject());
  w.Frame();
  ev.Raise();
  ev.Raise();
  EXPECT_EQ(plain, 2);
  EXPECT_EQ(ev.Count(), 1u);
  ev.Unsubscribe(&plain);
  EXPECT_FALSE(ev.HasHandlers());
}

}  // namespace
