#pragma once

#include <string>
#include "platform/engine/Ref.h"

#include "platform/engine/Event.h"
#include "ui/PanelWithSwitches.h"

namespace audio {
class AudioClip;
}
namespace ui {
class AnimationPlayer;
}

/// The settings pop-up: music, sound and haptics switches and a close button.
class PanelSetting : public content::Registered<PanelSetting, PanelWithSwitches> {
 public:
  static void Describe(content::TypeBuilder<PanelSetting>& t);
  /// Set while the pop-up is enabled; cleared 0.5 s into its close.
  static inline bool IsShow = false;
  static inline engine::Event<> OnSettingPopup;
  static inline engine::Event<> OffSettingPopup;

  engine::Ref<ButtonBase> btnClose;
  engine::Ref<ui::AnimationPlayer> animator;
  const audio::AudioClip* clip = nullptr;
  std::string Intro = "Intro";
  std::string Outro = "Outro";

  void ActiveMe(Callback callBack) override;
  void DeActiveMe(Callback callBack) override;
  void Close_OnClick();
  void Reset_OnClick() {}
  void Home_OnClick() {}

  void OnEnable() override;
  void OnDisable() override;
  void AddEvent() override;
  void RemoveEvent() override;
};
