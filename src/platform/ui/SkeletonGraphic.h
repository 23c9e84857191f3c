#pragma once

#include <memory>
#include <string>

#include "platform/anim/AnimationState.h"
#include "platform/anim/AttachmentPainter.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/content/Registered.h"
#include "platform/ui/Graphic.h"

namespace ui {

/// A skeleton figure drawn in a screen: the skeleton's origin sits on the
/// element's pivot, y up, `pixelsPerUnit` element pixels per skeleton unit.
/// Animations play on tracks in scaled time.
class SkeletonGraphic : public content::Registered<SkeletonGraphic, Graphic> {
 public:
  static void Describe(content::TypeBuilder<SkeletonGraphic>& t);

  SkeletonGraphic() { raycastTarget = false; }
  SkeletonGraphic(const SkeletonGraphic& other);

  /// The skeleton file and what was read from it.
  anim::SkeletonDataAsset skeletonDataAsset;
  /// The skin shown over the base skin (a vehicle).
  std::string initialSkinName;
  /// The figure's own look (a rider's palette and outfit).
  std::string baseSkinName;
  /// Played on track 0, looping, from the start when not empty.
  std::string startingAnimation;
  float pixelsPerUnit = 20;
  /// Speed of every track.
  float timeScale = 1;

  /// Rebuilds the figure with the current skin names: pose and tracks start
  /// over. Logs an unknown skin name.
  void Initialize();
  anim::Skeleton* skeleton() { return skeleton_.get(); }
  anim::AnimationState* state() { return state_.get(); }

  void Awake() override;
  void Update() override;
  void DrawGraphic(render::Renderer& r, float alpha) override;

 private:
  std::unique_ptr<anim::Skeleton> skeleton_;
  std::unique_ptr<anim::AnimationState> state_;
  anim::AttachmentPainter painter_;
};

}  // namespace ui
