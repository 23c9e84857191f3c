#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Collision2D.h"

namespace physics {

class Collider2D;

/// Records Box2D's contact begin and end callbacks per pair of colliders and
/// delivers them after the step as enter / stay / exit events: first the
/// enters and exits in the order Box2D reported them, then a stay for every
/// pair still touching that someone listens to (in a fixed order by the
/// colliders' creation). Box2D callbacks only record; no game code runs inside
/// them. Everything lives in flat lists that keep their room, so a steady
/// frame allocates nothing.
class ContactTracker : public b2ContactListener {
 public:
  ContactTracker();
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  /// Delivers everything recorded since the last call.
  void Dispatch();
  /// A collider is going away: its pending exits are delivered now to the
  /// other side, and nothing refers to it afterwards.
  void Forget(Collider2D& c);
  /// Pairs touching now (for tests and the debug view).
  size_t TouchingPairs() const { return pairs_.size(); }

 private:
  using Key = std::pair<uint32_t, uint32_t>;
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    bool trigger;
    Collider2D* a;
    Collider2D* b;
    Collision2D seenByA;  // relative velocity and points as `a` sees them
  };
  struct Pair {
    Key key;
    Collider2D* a;
    Collider2D* b;
    bool trigger;
    bool fresh;   // entered since the last dispatch
    int touches;  // Box2D contacts between the two (one per fixture pair)
  };
  struct Touch {
    Key key;
    b2Contact* contact;
  };

  static void Capture(b2Contact* contact, Collider2D* a, Collision2D& out);
  static Key KeyOf(Collider2D*& a, Collider2D*& b);
  void Deliver(const Event& e);
  std::vector<Pair>::iterator FindPair(Key key);
  /// The first of a pair's contacts still touching, as Box2D began them.
  b2Contact* FirstTouch(Key key) const;

  std::vector<Pair> pairs_;     // by key: stays go out in this order
  std::vector<Touch> touches_;  // by key, then in the order they began
  std::vector<Event> queue_;
  std::vector<Event> delivering_;
  std::vector<Key> stays_;
};

}  // namespace physics
