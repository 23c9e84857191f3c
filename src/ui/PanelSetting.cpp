#include "ui/PanelSetting.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/AnimationPlayer.h"
#include "ui/ButtonBase.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"

namespace {
constexpr float kCloseSeconds = 0.5f;
}

void PanelSetting::ActiveMe(Callback callBack) {
  UpdateUI();
  PanelBase::ActiveMe(std::move(callBack));
  screens::PlayClip(animator, Intro);
  screens::PlayClip(animator, "PanelSetting");
  screens::PlayOnce(clip);
  IsShow = true;
}

void PanelSetting::DeActiveMe(Callback callBack) {
  screens::PlayClip(animator, Outro);
  tween::DelayedCall(
      kCloseSeconds,
      [this, callBack] {
        PanelBase::DeActiveMe(callBack);
        IsShow = false;
      },
      true);
}

void PanelSetting::Close_OnClick() {
  UIManager::Instance->Hide<PanelSetting>();
}

void PanelSetting::OnEnable() {
  IsShow = true;
  OnSettingPopup.Raise();
}

void PanelSetting::OnDisable() {
  IsShow = false;
  OffSettingPopup.Raise();
}

void PanelSetting::AddEvent() {
  PanelWithSwitches::AddEvent();
  btnClose->AddEvent(ui::Action(this, &PanelSetting::Close_OnClick));
}

void PanelSetting::RemoveEvent() {
  PanelWithSwitches::RemoveEvent();
  btnClose->RemoveEvent(ui::Action(this, &PanelSetting::Close_OnClick));
}

void PanelSetting::Bind(ui::Binder& b) {
  PanelWithSwitches::Bind(b);
  b.Ref("btnClose", btnClose);
  b.Ref("animator", animator, false);
  b.Clip("clip", clip);
  b.Value("Intro", Intro);
  b.Value("Outro", Outro);
}
