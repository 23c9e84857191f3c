#include "DrivingLevel.h"

#include <chrono>

#include "AllocationCounter.h"
#include "platform/physics/PhysicsWorld.h"

namespace bench {

DrivingLevel::DrivingLevel() {
  if (error.empty()) Restart();
}

void DrivingLevel::Restart() {
  Start(1);
  w.engine.input().SetKey(engine::Key::Right, true);
  Steps(50);
}

FrameCost DrivingLevel::TimeFrame() {
  b2World& bare = w.engine.System<physics::PhysicsWorld>().box2d();
  using Clock = std::chrono::steady_clock;
  size_t before = Allocations();
  auto t0 = Clock::now();
  w.Frame(0.02);
  auto t1 = Clock::now();
  size_t allocations = Allocations() - before;
  bare.Step(0.02f, 8, 3);
  auto t2 = Clock::now();
  return {std::chrono::duration<double>(t1 - t0).count(),
          std::chrono::duration<double>(t2 - t1).count(), allocations};
}

}  // namespace bench
