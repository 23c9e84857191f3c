#pragma once

#include <string>

#include "ui/PanelBase.h"

namespace engine {
class GameObject;
}
namespace ui {
class AnimationPlayer;
class Text;
}  // namespace ui

/// Where the player lands between runs: continue with the next level, the
/// level list, the shop, the daily reward and the lucky spin. During the
/// shop tutorial only the shop works.
class PanelHome : public engine::ComponentOf<PanelHome, PanelBase> {
 public:
  ButtonBase* btnPlay = nullptr;
  ButtonBase* btnSelectMap = nullptr;
  ButtonBase* btnShop = nullptr;
  ui::Text* txtProgress = nullptr;
  ui::AnimationPlayer* animator = nullptr;
  ButtonBase* btnDaily = nullptr;
  ButtonBase* btnSpin = nullptr;
  /// Opens the settings pop-up, when the screen has one.
  ButtonBase* btnSetting = nullptr;
  engine::GameObject* DailyNoti = nullptr;
  engine::GameObject* SpinNoti = nullptr;
  engine::GameObject* _nativeAds = nullptr;
  engine::GameObject* HandShop = nullptr;
  engine::GameObject* HandPlay = nullptr;
  std::string Intro = "Intro";
  std::string Outro = "Outro";
  /// Real seconds without input before the play hint shows.
  float idleTime = 3;

  /// Starts the level after the highest one completed (refused while the
  /// shop tutorial is pending).
  void PlayGame();
  /// The daily and spin badges.
  void UpdateUiNoti();
  /// The native ad view, for non-organic users only.
  void OnNative();
  void OffNative();
  void CheckHideDailyButton() {}
  void OpenSelectLevel();
  void OpenShop();
  void OpenDailyReward();
  void OpenLuckySpinPopup();
  void OpenSetting();
  bool IsHandPlayActive() const { return isHandPlayActive; }

  void ActiveMe(Callback callBack) override;
  void DeActiveMe(Callback callBack) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void AddEvent() override;
  void RemoveEvent() override;
  void Bind(ui::Binder& b) override;

 private:
  static bool AnyInput();
  void ShowHandPlay(bool show);

  float timer = 0;
  bool isHandPlayActive = false;
};
