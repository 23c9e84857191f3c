#include "ui/ButtonBase.h"

#include "audio/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr const char* kStartClick = "StartClick";
}

ButtonBase::ButtonBase(const ButtonBase& other)
    : ComponentOf(other),
      PointerHandler(other),
      Bindable(other),
      IsExecuteOnPointerDown(other.IsExecuteOnPointerDown),
      buttonType(other.buttonType),
      btnClip(other.btnClip),
      images(other.images),
      textInBtn(other.textInBtn),
      interactable(other.interactable),
      onClick(other.onClick),
      clickScale(other.clickScale),
      ZoomOutTime(other.ZoomOutTime),
      originScale(other.originScale) {}

void ButtonBase::AddListener(ui::Action action, bool resetAll) {
  if (resetAll)
    onClick.RemoveAll();
  else
    onClick.Remove(action);
  onClick.Add(std::move(action));
}

void ButtonBase::SetState(bool enable) {
  float alpha = enable ? 1.0f : 0.5f;
  for (ui::Image* img : images) img->color.a = alpha;
  for (ui::Text* txt : textInBtn) txt->color.a = alpha;
  interactable = enable;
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
  originScale = transform().localScale();
  pointerDown = true;
  if (!interactable) return;
  StartCoroutine(StartClick(), kStartClick);
  if (IsExecuteOnPointerDown) InvokeOnClick();
}

void ButtonBase::OnPointerUp(const ui::PointerEventData&) {
  if (!pointerDown) return;
  pointerDown = false;
  StopCoroutine(kStartClick);
  transform().SetLocalScale(originScale);
}

void ButtonBase::OnPointerClick(const ui::PointerEventData&) {
  if (!interactable) return;
  if (buttonType != ButtonType::noneSound) {
    PlaySound();
    PlayVibrate();
  }
  if (!IsExecuteOnPointerDown) InvokeOnClick();
}

void ButtonBase::Bind(ui::Binder& b) {
  b.Value("IsExecuteOnPointerDown", IsExecuteOnPointerDown);
  b.Value("clickScale", clickScale);
  b.Value("ZoomOutTime", ZoomOutTime);
  b.Value("interactable", interactable);
  b.Enum("buttonType", buttonType,
         {{"Normal", ButtonType::Normal},
          {"Tab", ButtonType::Tab},
          {"Other", ButtonType::Other},
          {"Click", ButtonType::Click},
          {"endCall", ButtonType::endCall},
          {"message", ButtonType::message},
          {"ring", ButtonType::ring},
          {"sendMessage", ButtonType::sendMessage},
          {"noneSound", ButtonType::noneSound}});
  b.Clip("btnClip", btnClip);
  gameObject().GetComponentsInChildren(images, true);
  gameObject().GetComponentsInChildren(textInBtn, true);
  b.List("images", images);
  b.List("textInBtn", textInBtn);
}

void ButtonBase::RemapReferences(const engine::CloneMap& map) {
  for (ui::Image*& img : images) map.Fix(img);
  for (ui::Text*& txt : textInBtn) map.Fix(txt);
}
