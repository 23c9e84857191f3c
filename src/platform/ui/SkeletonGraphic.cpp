/*
 * Plays a skeleton's animation tracks and draws the resulting pose as a UI element. Initialize
 * builds the skeleton and its animation state as a pair from the same data, Update only moves
 * track time forward, and DrawGraphic works out the pose from that time when it paints. Without
 * data both pointers stay null, and updating and drawing do nothing.
 */
#include "platform/ui/SkeletonGraphic.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace ui {

// Copies the settings but not the skeleton, state or painter, so the copy builds its own figure
// and starts its tracks afresh.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Registered(other),
      skeletonDataAsset(other.skeletonDataAsset),
      initialSkinName(other.initialSkinName),
      baseSkinName(other.baseSkinName),
      startingAnimation(other.startingAnimation),
      pixelsPerUnit(other.pixelsPerUnit),
      timeScale(other.timeScale) {}

void SkeletonGraphic::Awake() {
  // Whoever owns the figure may have set it up before it woke.
  if (!skeleton_) Initialize();
}

void SkeletonGraphic::Initialize() {
  const auto& data = skeletonDataAsset.data;
  if (!data) return;
  skeleton_ = std::make_unique<anim::Skeleton>(data);
  state_ = std::make_unique<anim::AnimationState>(data);
  if (!baseSkinName.empty() && !skeleton_->SetBaseSkin(baseSkinName))
    engine::Log::Errorf("Skin not found: {}", baseSkinName);
  if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName))
    engine::Log::Errorf("Skin not found: {}", initialSkinName);
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, true);
}

void SkeletonGraphic::Update() {
  if (state_) state_->Update(engine::Time::DeltaTime() * timeScale);
}

void SkeletonGraphic::DrawGraphic(render::Renderer& r, float alpha) {
  if (!skeleton_ || alpha <= 0 || color.a <= 0) return;
  // The setup pose comes first so that bones no track moves do not keep an earlier pose; world
  // transforms come last because they follow from the applied one.
  skeleton_->SetBonesToSetupPose();
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
  const engine::Transform& t = transform();
  float ppu = pixelsPerUnit;
  anim::AttachmentPainter::ToCanvas toCanvas = [&t, ppu](engine::Vec2 p) {
    // Negating y turns y-up into the element's y-down: at 20 pixels per unit, (1, 2) becomes (20,
    // -40).
    return t.TransformPoint({p.x * ppu, -p.y * ppu});
  };
  painter_.Paint(r, *skeleton_, toCanvas, ppu * t.lossyScale().x);
}

void SkeletonGraphic::Describe(content::TypeBuilder<SkeletonGraphic>& t) {
  t.Field("skeletonDataAsset", &SkeletonGraphic::skeletonDataAsset, content::Required)
      .Field("initialSkinName", &SkeletonGraphic::initialSkinName)
      .Field("baseSkinName", &SkeletonGraphic::baseSkinName)
      .Field("startingAnimation", &SkeletonGraphic::startingAnimation)
      .Field("pixelsPerUnit", &SkeletonGraphic::pixelsPerUnit)
      .Field("timeScale", &SkeletonGraphic::timeScale);
}

}  // namespace ui
