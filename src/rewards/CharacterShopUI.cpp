/*
 * Slides a rider preview along its local x while its skeleton plays a drive animation, then
 * returns it to idle. The public moves pick a start and a target and hand over to Move, which
 * starts the clip, the skeleton animation and a one-second tween. The tween reads and writes the
 * position through X and SetX and is tied to this object, so OnDestroy can find it.
 */
#include "rewards/CharacterShopUI.h"

#include "core/EnumNames.h"
#include "platform/anim/Animation.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"

namespace {
constexpr float kMoveSeconds = 1;
}  // namespace

void CharacterShopUI::OnDestroy() {
  // The tween's callbacks hold a bare `this`, so they must not outlive the object.
  tween::Kill(this);
}

engine::Transform& CharacterShopUI::Moved() const {
  return rectTransform ? rectTransform->transform() : transform();
}

float CharacterShopUI::X() const {
  return Moved().localPosition().x;
}

void CharacterShopUI::SetX(float x) {
  engine::Transform& t = Moved();
  t.SetLocalPosition({x, t.localPosition().y});
}

void CharacterShopUI::MoveIn() {
  // Jumps to the entry point first, so the slide starts there wherever the last move ended; 0 is
  // the middle.
  SetX(inPos->localPosition().x);
  Move(0, false);
}

void CharacterShopUI::MoveOut() {
  Move(outPos->localPosition().x, false);
}

void CharacterShopUI::MoveMidFromOut() {
  SetX(outPos->localPosition().x);
  Move(0, true);
}

void CharacterShopUI::MoveMid2In() {
  Move(inPos->localPosition().x, true);
}

void CharacterShopUI::Move(float to, bool backwards) {
  if (tween) tween->Play(tweenClip);
  if (anim::AnimationState* state = skeletonGraphic->state())
    if (anim::TrackEntry* e = state->SetAnimation(0, "tien", true); e && backwards) {
      // At a time scale of -1 the entry counts down, so it has to start from the clip's end.
      e->timeScale = -1;
      e->time = e->animation->duration();
    }
  // A later move does not stop this one: both run to their ends.
  tween::To([this] { return X(); }, [this](float x) { SetX(x); }, to, kMoveSeconds)
      ->SetTarget(this)
      .OnComplete([this] {
        if (tween) tween->Stop();
        if (anim::AnimationState* state = skeletonGraphic->state())
          state->SetAnimation(0, "Idle", true);
      });
}

void CharacterShopUI::SetSkin(WheelType t) {
  skeletonGraphic->initialSkinName = std::string(WheelTypeName(t));
  skeletonGraphic->Initialize();
}

void CharacterShopUI::Describe(content::TypeBuilder<CharacterShopUI>& t) {
  t.Field("tween", &CharacterShopUI::tween)
      .Field("tweenClip", &CharacterShopUI::tweenClip)
      .Field("rectTransform", &CharacterShopUI::rectTransform)
      .Field("outPos", &CharacterShopUI::outPos, content::Required)
      .Field("inPos", &CharacterShopUI::inPos, content::Required)
      .Field("skeletonGraphic", &CharacterShopUI::skeletonGraphic, content::Required);
}
