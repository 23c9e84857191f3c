#pragma once

#include <string>

#include "core/WheelType.h"
#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

namespace ui {
class AnimationPlayer;
class RectTransform;
class SkeletonGraphic;
}  // namespace ui

/// One large rider preview of the shop. It drives in and out along its x as
/// the player pages through the skins: forwards ("tien") in from the entry
/// side and out at the exit side, backwards the way it came; at rest it idles.
class CharacterShopUI : public content::Registered<CharacterShopUI> {
 public:
  static void Describe(content::TypeBuilder<CharacterShopUI>& t);

  /// Plays `tweenClip` while the preview moves (optional).
  engine::Ref<ui::AnimationPlayer> tween;
  std::string tweenClip = "Drive";
  /// The preview's own rectangle unless the data names another.
  engine::Ref<ui::RectTransform> rectTransform;
  /// Their local x are the off-screen points on the exit and the entry side.
  engine::Ref<engine::Transform> outPos;
  engine::Ref<engine::Transform> inPos;
  engine::Ref<ui::SkeletonGraphic> skeletonGraphic;

  /// From the entry side to the middle.
  void MoveIn();
  /// From where it is to the exit side.
  void MoveOut();
  /// Backwards from the exit side to the middle.
  void MoveMidFromOut();
  /// Backwards from where it is to the entry side.
  void MoveMid2In();
  /// Sits the rider on vehicle `t` (the vehicle skin of that name).
  void SetSkin(WheelType t);

  void OnDestroy() override;

 private:
  void Move(float to, bool backwards);
  void SetX(float x);
  float X() const;
  engine::Transform& Moved() const;
};
