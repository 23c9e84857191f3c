#pragma once

#include <box2d/b2_world.h>

#include <memory>
#include <utility>
#include <vector>

namespace physics {
class PhysicsWorld;
}

namespace bench {

/// A plain Box2D copy of a game's world: the same bodies, fixtures and
/// joints with no game code attached, and Box2D's default contact filter
/// reading filter data made from the game's collision rules. Brought to the game world's state now
/// and then, it runs freely for a few steps, so a timed step of it is what Box2D alone spends on
/// that world. The bodies the game moves by code (platforms, lifts, a drone) travel as the game
/// moved them since the last sync, as a plain Box2D program would move them: as kinematic bodies
/// with a velocity.
class BareWorld {
 public:
  explicit BareWorld(physics::PhysicsWorld& game);

  /// Copies the game world's state and motors (rebuilding first when bodies,
  /// fixtures or joints came or went) and settles it by one step, so the
  /// next step is an ordinary one. `gameSteps`: steps the game took since the
  /// last sync, 0 when it started the level again in between.
  void Sync(int gameSteps);
  /// One step as the game takes it.
  void Step();
  /// Contacts the copy holds now.
  int ContactCount() const { return bare_->GetContactCount(); }

 private:
  using Shape = std::vector<const void*>;
  Shape ShapeOf() const;
  void Rebuild();
  void CopyState(int gameSteps);
  void CopyMotors();
  void CopyFilters();

  physics::PhysicsWorld& rules_;
  b2World& game_;
  std::unique_ptr<b2World> bare_;
  Shape shape_;
  std::vector<std::pair<b2Body*, b2Body*>> bodies_;    // game, bare
  std::vector<std::pair<b2Joint*, b2Joint*>> joints_;  // game, bare
  struct Pose {
    b2Vec2 position;
    float angle;
  };
  std::vector<Pose> synced_;  // the game's poses at the last sync, as `bodies_`
};

}  // namespace bench
