#pragma once

#include <string>
#include "platform/engine/Ref.h"
#include "uistate/PanelPauseState.h"

#include "platform/engine/Routine.h"
#include "ui/PanelWithSwitches.h"

namespace audio {
class AudioClip;
}
namespace ui {
class AnimationPlayer;
class CanvasGroup;
}  // namespace ui

/// The pause pop-up of a level run: the three switches, resume, replay, home
/// and skip by a rewarded ad. Game time stands still while it is shown.
class PanelPause : public content::Registered<PanelPause, PanelWithSwitches>,
                   public PanelPauseState {
 public:
  static void Describe(content::TypeBuilder<PanelPause>& t);
  /// Real seconds after a skip request that granted nothing (no ad at
  /// hand) until the pop-up takes touches again; an ad on screen takes them
  /// meanwhile anyway.
  static constexpr double kSkipRetrySeconds = 1.0;

  engine::Ref<ui::CanvasGroup> _canvas;
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<ui::AnimationPlayer> animator;
  engine::Ref<ButtonBase> btnReset;
  engine::Ref<ButtonBase> btnBack2Home;
  engine::Ref<ButtonBase> btnSkipLevel;
  std::string Intro = "Intro";
  std::string Outro = "Outro";
  const audio::AudioClip* clip = nullptr;

  void ActiveMe(Callback callBack) override;
  void DeActiveMe(Callback callBack) override;
  void Close_OnClick();
  void Reset_OnClick();
  void Back2Home();
  void NextLevel();

  void OnEnable() override { IsShow = true; }
  void OnDisable() override { IsShow = false; }
  void AddEvent() override;
  void RemoveEvent() override;

 private:
  engine::Routine TakeTouchesAgain();
};
