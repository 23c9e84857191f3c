#pragma once

#include <box2d/b2_world.h>

#include <memory>
#include <utility>
#include <vector>

namespace bench {

/// A plain Box2D copy of a game's world: the same bodies, fixtures and
/// joints with no game code attached but the pair filter (so it finds the
/// same contacts). It is brought to the game world's state every few steps
/// and runs freely in between, joint motors following the game's, so a
/// timed step of it is what Box2D alone spends on that world.
class BareWorld {
 public:
  BareWorld(b2World& game, b2ContactFilter& filter);

  /// After a game frame: motors follow the game's; every `kResyncSteps`
  /// calls (and whenever bodies, fixtures or joints came or went) the whole
  /// state is copied and settled by one step, so the next timed step is an
  /// ordinary one.
  void Follow();
  /// One step as the game takes it.
  void Step();

 private:
  static constexpr int kResyncSteps = 10;
  using Shape = std::vector<const void*>;
  Shape ShapeOf() const;
  void Rebuild();
  void CopyState();
  void CopyMotors();

  b2World& game_;
  b2ContactFilter& filter_;
  std::unique_ptr<b2World> bare_;
  Shape shape_;
  std::vector<std::pair<b2Body*, b2Body*>> bodies_;    // game, bare
  std::vector<std::pair<b2Joint*, b2Joint*>> joints_;  // game, bare
  int sinceSync_ = 0;
};

}  // namespace bench
