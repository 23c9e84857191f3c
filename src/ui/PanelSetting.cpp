/*
 * Opens and closes the settings pop-up over the switches it inherits, and raises an event whenever
 * the panel is enabled or disabled so that other code can follow it.
 */
#include "ui/PanelSetting.h"

#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/AnimationPlayer.h"
#include "ui/ButtonBase.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"

void PanelSetting::ActiveMe(Callback callBack) {
  UpdateUI();
  PanelBase::ActiveMe(std::move(callBack));
  screens::PlayClip(animator.get(), Intro);
  screens::PlayClip(animator.get(), "PanelSetting");
  screens::PlayOnce(clip);
  IsShow = true;
}

// The base class closes the panel only after kCloseSeconds, which leaves time for the outro.
// IsShow stays true until then, unlike in PanelPause, where it drops at the start of the close.
void PanelSetting::DeActiveMe(Callback callBack) {
  screens::PlayClip(animator.get(), Outro);
  tween::DelayedCall(
      *this, kCloseSeconds,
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

// Must mirror AddEvent: the same object and method make up the action to take off.
void PanelSetting::RemoveEvent() {
  PanelWithSwitches::RemoveEvent();
  btnClose->RemoveEvent(ui::Action(this, &PanelSetting::Close_OnClick));
}

void PanelSetting::Describe(content::TypeBuilder<PanelSetting>& t) {
  t.Field("btnClose", &PanelSetting::btnClose, content::Required)
      .Field("animator", &PanelSetting::animator)
      .Field("clip", &PanelSetting::clip)
      .Field("Intro", &PanelSetting::Intro)
      .Field("Outro", &PanelSetting::Outro);
}
