/*
 * Runs a skeleton figure through the frame: Update advances the animation time, LateUpdate marks
 * the pose stale, and the first Draw after that poses and paints. UpdatePose layers setup pose,
 * animations and driver transforms, then has the skeleton compute its world transforms with IK.
 * Skeleton and drivers point at each other, and both links are made and cut together in AddDriver,
 * RemoveDriver and OnDisable.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <algorithm>

#include "platform/anim/BoneDriver.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/DrawList.h"

namespace anim {

void SkeletonAnimation::Describe(content::TypeBuilder<SkeletonAnimation>& t) {
  t.Field("skeletonDataAsset", &SkeletonAnimation::skeletonDataAsset)
      .Field("initialSkinName", &SkeletonAnimation::initialSkinName)
      .Field("baseSkinName", &SkeletonAnimation::baseSkinName)
      .Field("startAnimation", &SkeletonAnimation::startAnimation)
      .Field("loop", &SkeletonAnimation::loop)
      .Field("timeScale", &SkeletonAnimation::timeScale)
      .Field("drawOrder", &SkeletonAnimation::drawOrder)
      .Field("alpha", &SkeletonAnimation::alpha);
}

// Copies the authored fields only. The copy starts with no skeleton, state or drivers, and builds
// its own in Initialize.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Registered(other),
      skeletonDataAsset(other.skeletonDataAsset),
      initialSkinName(other.initialSkinName),
      baseSkinName(other.baseSkinName),
      startAnimation(other.startAnimation),
      loop(other.loop),
      timeScale(other.timeScale),
      drawOrder(other.drawOrder),
      alpha(other.alpha) {}

void SkeletonAnimation::Initialize() {
  const auto& data = skeletonDataAsset.data;
  if (!data) return;
  // Replaces any earlier skeleton and state, so pointers got from `skeleton()` or `state()` before
  // this call are no longer valid.
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_unique<AnimationState>(data);
  if (!baseSkinName.empty() && !skeleton_->SetBaseSkin(baseSkinName))
    engine::Log::Errorf("Skin not found: {}", baseSkinName);
  if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName))
    engine::Log::Errorf("Skin not found: {}", initialSkinName);
  if (!startAnimation.empty()) state_->SetAnimation(0, startAnimation, loop);
  // Drivers that are already registered hold bone indices looked up earlier, which may not fit the
  // current data.
  for (BoneDriver* d : drivers_) ResolveDriver(*d);
  UpdatePose();
}

void SkeletonAnimation::Awake() {
  Initialize();
}

void SkeletonAnimation::OnEnable() {
  render::DrawList::Current().Add(this);
  // Picks up drivers enabled while this component was not active, since they do not register
  // themselves then.
  std::vector<BoneDriver*> found;
  gameObject().GetComponentsInChildren(found);
  for (BoneDriver* d : found)
    if (d->enabled()) AddDriver(*d);
}

void SkeletonAnimation::OnDisable() {
  render::DrawList::Current().Remove(this);
  // Without this a driver disabled later would call back into a skeleton that has dropped it.
  for (BoneDriver* d : drivers_) d->skeleton_ = nullptr;
  drivers_.clear();
}

void SkeletonAnimation::AddDriver(BoneDriver& d) {
  // A driver can arrive both from its own OnEnable and from the search in ours; the second arrival
  // does nothing.
  if (std::find(drivers_.begin(), drivers_.end(), &d) != drivers_.end()) return;
  drivers_.push_back(&d);
  d.skeleton_ = this;
  ResolveDriver(d);
}

void SkeletonAnimation::RemoveDriver(BoneDriver& d) {
  std::erase(drivers_, &d);
  // Frees the bone to take its animated pose again at the next world update.
  if (skeleton_ && d.bone_ >= 0) skeleton_->Unfollow(d.bone_);
  d.skeleton_ = nullptr;
}

void SkeletonAnimation::ResolveDriver(BoneDriver& d) {
  d.bone_ = skeletonDataAsset.data ? skeletonDataAsset.data->FindBone(d.boneName) : -1;
}

void SkeletonAnimation::Update() {
  if (state_) state_->Update(engine::Time::DeltaTime() * timeScale);
}

void SkeletonAnimation::LateUpdate() {
  // Bones are only drawn: pose them when the frame is drawn, at most once,
  // and never in a run that draws nothing.
  poseStale_ = true;
}

void SkeletonAnimation::UpdatePose() {
  poseStale_ = false;
  if (!skeleton_) return;
  // Clears the local pose left by the previous frame, so a bone that no animation writes returns
  // to its setup values.
  skeleton_->SetBonesToSetupPose();
  state_->Apply(*skeleton_);
  const engine::Transform& root = transform();
  float rootRotation = root.rotation();
  for (BoneDriver* d : drivers_) {
    if (d->bone_ < 0) continue;
    const engine::Transform& t = d->transform();
    // Brings the driver into this object's local space: a driver at 90 degrees under a root at 30
    // with an offset of 10 turns the bone to 70.
    skeleton_->Follow(d->bone_, root.InverseTransformPoint(t.position()),
                      t.rotation() - rootRotation + d->rotationOffset);
  }
  skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::Draw(render::Renderer& r) {
  // Further draws before the next LateUpdate reuse the pose.
  if (poseStale_) UpdatePose();
  if (!skeleton_) return;
  painter_.SetAlpha(alpha);
  painter_.Paint(r, *skeleton_, transform());
}

}  // namespace anim
