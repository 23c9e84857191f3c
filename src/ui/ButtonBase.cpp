/*
 * Turns pointer events into a button press: down remembers the scale and starts the shrink, up
 * stops it and restores the scale, and click plays the feedback and runs the listeners.
 * `originScale` and `pointerDown` link the down and up steps. `interactable`, set together with
 * the dimming, decides whether a press has any effect or a tap merely reports why the button is
 * dimmed.
 */
#include "ui/ButtonBase.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReusedList.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr const char* kStartClick = "StartClick";
}

// Null entries in `given` are skipped, yet a list holding nothing but nulls still counts as given,
// so the search below the button is not made. Only alpha changes; the colour stays.
template <class G>
void ButtonBase::SetAlpha(const std::vector<engine::Ref<G>>& given, float alpha) const {
  for (const engine::Ref<G>& g : given)
    if (g) g->color.a = alpha;
  if (!given.empty()) return;
  // Level buttons change state in play, and a frame must not allocate.
  engine::ReusedList<G*> below;
  gameObject().GetComponentsInChildren(*below, true);
  for (G* g : *below) g->color.a = alpha;
}

// Lists its members by hand so that `pointerDown` and `TweenScale` keep their defaults: a shared
// tween would let the copy kill the original's animation. A new member that copies should carry
// has to be added here.
ButtonBase::ButtonBase(const ButtonBase& other)
    : Registered(other),
      PointerHandler(other),
      IsExecuteOnPointerDown(other.IsExecuteOnPointerDown),
      buttonType(other.buttonType),
      btnClip(other.btnClip),
      images(other.images),
      textInBtn(other.textInBtn),
      interactable(other.interactable),
      whyDimmed(other.whyDimmed),
      onClick(other.onClick),
      clickScale(other.clickScale),
      ZoomOutTime(other.ZoomOutTime),
      originScale(other.originScale) {}

// Removing before adding keeps a repeated call with the same action from running it twice per
// click.
void ButtonBase::AddListener(ui::Action action, bool resetAll) {
  if (resetAll)
    onClick.RemoveAll();
  else
    onClick.Remove(action);
  onClick.Add(std::move(action));
}

void ButtonBase::SetState(bool enable) {
  float alpha = enable ? 1.0f : 0.5f;
  SetAlpha(images, alpha);
  SetAlpha(textInBtn, alpha);
  interactable = enable;
}

void ButtonBase::SetState(bool enable, std::string whyNot) {
  // Cleared on enabling, so an old reason can't show up when the button is later dimmed without
  // one.
  whyDimmed = enable ? std::string() : std::move(whyNot);
  SetState(enable);
}

void ButtonBase::SetColor(ui::Color color) {
  if (auto* img = GetComponent<ui::Image>()) img->color = color;
}

void ButtonBase::InvokeOnClick() {
  onClick.Invoke();
}

void ButtonBase::DoScale(float scale, float time) {
  if (TweenScale) TweenScale->Kill(false);
  TweenScale = tween::DOScale(transform(), scale, time);
}

void ButtonBase::DoScaleToOrigin() {
  if (TweenScale) TweenScale->Kill(false);
  TweenScale = tween::DOScale(transform(), 1.1f, 0.3f);
  // The way back starts only when the first tween completes, and ends at 1 whatever `originScale`
  // is.
  TweenScale->OnComplete([this] { DoScale(1, 0.1f); });
}

void ButtonBase::PlaySound() {
  SoundManager* sound = SoundManager::Instance;
  if (!sound) return;
  sound->PlaySound(btnClip ? btnClip : sound->sfx_btnNormal, false);
}

void ButtonBase::PlayVibrate() {
  if (SoundManager* sound = SoundManager::Instance) sound->PlayVibrate();
}

void ButtonBase::Start() {
  originScale = transform().localScale();
}

// Moves the scale in a straight line from `originScale` to its `clickScale` share. With 0.95 and a
// time of 0.1, a counter of 0.05 gives t = 0.5 and 0.975 of the original size. The clamp keeps the
// last step from overshooting.
engine::Routine ButtonBase::StartClick() {
  if (clickScale == 1.0f) co_return;
  float counter = 0;
  while (counter < ZoomOutTime) {
    counter += engine::Time::FixedDeltaTime();
    float t = engine::Clamp(counter / ZoomOutTime, 0, 1);
    engine::Vec2 target = originScale * clickScale;
    transform().SetLocalScale(originScale + (target - originScale) * t);
    co_await engine::NextFrame();
  }
}

void ButtonBase::OnPointerDown(const ui::PointerEventData&) {
  // Taken even when the button is dimmed, because OnPointerUp restores this scale after any press.
  originScale = transform().localScale();
  pointerDown = true;
  if (!interactable) return;
  StartCoroutine(StartClick(), kStartClick);
  if (IsExecuteOnPointerDown) InvokeOnClick();
}

// Ignores a release without a press. The shrink is stopped before the scale is restored, or its
// next step would shrink the button again.
void ButtonBase::OnPointerUp(const ui::PointerEventData&) {
  if (!pointerDown) return;
  pointerDown = false;
  StopCoroutine(kStartClick);
  transform().SetLocalScale(originScale);
}

void ButtonBase::OnPointerClick(const ui::PointerEventData&) {
  if (!interactable) {
    if (!whyDimmed.empty()) DimmedTapped.Raise(this);
    return;
  }
  if (buttonType != ButtonType::noneSound) {
    PlaySound();
    PlayVibrate();
  }
  // With `IsExecuteOnPointerDown` the listeners already ran on the press, so the click adds just
  // the sound and vibration.
  if (!IsExecuteOnPointerDown) InvokeOnClick();
}

void ButtonBase::Describe(content::TypeBuilder<ButtonBase>& t) {
  t.Field("IsExecuteOnPointerDown", &ButtonBase::IsExecuteOnPointerDown)
      .Field("clickScale", &ButtonBase::clickScale)
      .Field("ZoomOutTime", &ButtonBase::ZoomOutTime)
      .Field("interactable", &ButtonBase::interactable)
      .Field("buttonType", &ButtonBase::buttonType,
             {{"Normal", ButtonType::Normal},
              {"Tab", ButtonType::Tab},
              {"Other", ButtonType::Other},
              {"Click", ButtonType::Click},
              {"endCall", ButtonType::endCall},
              {"message", ButtonType::message},
              {"ring", ButtonType::ring},
              {"sendMessage", ButtonType::sendMessage},
              {"noneSound", ButtonType::noneSound}})
      .Field("btnClip", &ButtonBase::btnClip)
      .Field("images", &ButtonBase::images)
      .Field("textInBtn", &ButtonBase::textInBtn);
}
