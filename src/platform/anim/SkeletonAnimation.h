#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/AttachmentPainter.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/content/Registered.h"
#include "platform/engine/Component.h"
#include "platform/render/Drawable.h"

namespace anim {

class BoneDriver;

/// A skeleton figure on a scene object: builds a `Skeleton` from its data,
/// plays animations on tracks, lets `BoneDriver`s below it move bones, and
/// draws its slots in the world layer. Skeleton space is this object's local space.
class SkeletonAnimation : public content::Registered<SkeletonAnimation>, public render::Drawable {
 public:
  static void Describe(content::TypeBuilder<SkeletonAnimation>& t);

  SkeletonAnimation() = default;
  SkeletonAnimation(const SkeletonAnimation& other);

  /// The skeleton file and what was read from it.
  SkeletonDataAsset skeletonDataAsset;
  /// The skin shown after `Initialize` ("" keeps only the base and default skins).
  std::string initialSkinName;
  /// The skin under it: the figure's own look (palette and outfit).
  std::string baseSkinName;
  /// Played on track 0 from the start when not empty.
  std::string startAnimation;
  bool loop = true;
  /// Speed of every track.
  float timeScale = 1.0f;
  int drawOrder = static_cast<int>(render::DrawLayer::World);
  /// 1 draws the figure solid, less see-through (a ghost).
  float alpha = 1.0f;

  /// Rebuilds the skeleton from its data with the current skin names: the
  /// pose, the IK mixes and the tracks start over. Logs an unknown skin name
  /// and keeps the skins that exist.
  void Initialize();
  /// The live skeleton, or null before the data is set and initialised.
  Skeleton* skeleton() { return skeleton_.get(); }
  AnimationState* state() { return state_.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void Draw(render::Renderer& r) override;
  int DrawOrder() const override { return drawOrder; }

  /// Poses the skeleton now: animations, driven bones, IK. Drawing does it
  /// by itself once per drawn frame; call it before reading bones otherwise.
  void UpdatePose();

 private:
  friend class BoneDriver;
  void AddDriver(BoneDriver& d);
  void RemoveDriver(BoneDriver& d);
  void ResolveDriver(BoneDriver& d);

  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  std::vector<BoneDriver*> drivers_;
  AttachmentPainter painter_;
  bool poseStale_ = false;  // the frame moved on since the last pose
};

}  // namespace anim
