/*
 * Builds the replay and the ghost of one run side by side. The constructor fixes which parts are
 * posed, Step records keys and samples poses, Jumped adds jumps, and Close completes the replay.
 */
#include "app/RunTake.h"

#include "platform/anim/BoneDriver.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "rider/ChacracterBase.h"
#include "rider/Movement.h"

namespace app {

RunTake::RunTake(ChacracterBase& rider, int map) : rider_(&rider) {
  replay_.level = map;
  anim::SkeletonAnimation* figure = rider.SkeletonAnimation;
  engine::GameObject& top = figure ? figure->gameObject() : rider.gameObject();
  root_ = &top.transform();
  if (figure) {
    ghost_.skin = figure->initialSkinName;
    ghost_.baseSkin = figure->baseSkinName;
  }
  std::vector<anim::BoneDriver*> drivers;
  top.GetComponentsInChildren(drivers, true);
  // Both lists grow in the same order, so bone i is entry i + 1 of a frame, after the root. Three
  // drivers make frames of four entries.
  for (anim::BoneDriver* d : drivers) {
    bones_.emplace_back(d);
    ghost_.bones.push_back(d->boneName);
  }
}

void RunTake::Step(const engine::Input& input) {
  long step = clock_.CountStep();
  // A negative step is not part of the run, so neither keys nor poses are recorded for it.
  if (step < 0) return;
  const Movement* drive = rider_ ? rider_->movement : nullptr;
  bool buttonLeft = drive && drive->isMoveLeft;
  bool buttonRight = drive && drive->isMoveRight;
  replay_.Record(step, {input.GetKey(engine::Key::Left) || buttonLeft,
                        input.GetKey(engine::Key::Right) || buttonRight, false});
  if (step % ghost_.every == 0) Sample();
}

void RunTake::Jumped(const Movement* m) {
  // Without a counted step there is none to attach the jump to. With `steps()` at 10, the jump
  // goes to step 9.
  if (!rider_ || rider_->movement != m || !ActiveRider::IsActive() || steps() == 0) return;
  replay_.RecordJump(steps() - 1);
}

void RunTake::Close(std::optional<std::string> hash, std::optional<double> seconds) {
  // `steps()` is one past the last counted step, so the empty entry lets go of the keys there.
  replay_.Record(steps(), {});
  replay_.hash = std::move(hash);
  replay_.seconds = seconds;
}

void RunTake::Sample() {
  // A part that is gone keeps the pose it had last.
  GhostRun::Frame frame =
      ghost_.frames.empty() ? GhostRun::Frame(bones_.size() + 1) : ghost_.frames.back();
  if (engine::Transform* root = root_.get()) frame[0] = {root->position(), root->rotation()};
  for (size_t i = 0; i < bones_.size(); ++i)
    if (anim::BoneDriver* d = bones_[i].get())
      frame[i + 1] = {d->transform().position(), d->transform().rotation() + d->rotationOffset};
  ghost_.frames.push_back(std::move(frame));
}

}  // namespace app
