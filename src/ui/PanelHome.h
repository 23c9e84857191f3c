#pragma once

#include <string>
#include "platform/engine/Ref.h"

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
class PanelHome : public content::Registered<PanelHome, PanelBase> {
 public:
  static void Describe(content::TypeBuilder<PanelHome>& t);
  engine::Ref<ButtonBase> btnPlay;
  engine::Ref<ButtonBase> btnSelectMap;
  engine::Ref<ButtonBase> btnShop;
  engine::Ref<ui::Text> txtProgress;
  engine::Ref<ui::AnimationPlayer> animator;
  engine::Ref<ButtonBase> btnDaily;
  engine::Ref<ButtonBase> btnSpin;
  /// Opens the settings pop-up, when the screen has one.
  engine::Ref<ButtonBase> btnSetting;
  engine::Ref<engine::GameObject> DailyNoti;
  engine::Ref<engine::GameObject> SpinNoti;
  engine::Ref<engine::GameObject> _nativeAds;
  engine::Ref<engine::GameObject> HandShop;
  engine::Ref<engine::GameObject> HandPlay;
  std::string Intro = "Intro";
  std::string Outro = "Outro";
  /// Real seconds without input before the play hint shows.
  float idleTime = 3;

  /// Starts the level after the highest one completed (refused while the
  /// shop tutorial is pending).
  void PlayGame();
  /// The daily and spin badges.
  void UpdateUiNoti();
  /// The buttons the shop tutorial holds are dimmed, saying why.
  void ShowLocks();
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

 private:
  static bool AnyInput();
  void ShowHandPlay(bool show);

  float timer = 0;
  bool isHandPlayActive = false;
};
