#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/content/Registered.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/Routine.h"
#include "ui/PanelBase.h"

namespace audio {
class AudioClip;
}
namespace content {
class ComponentType;
}
namespace engine {
class GameObject;
}
namespace ui {
class AnimationPlayer;
class CanvasGroup;
class ParticleEffect;
class Text;
}  // namespace ui
class CoinManagerFx;

/// The screen that ends every run: the level label, the coins of a first
/// win (doubled by a rewarded ad), and the ways on (next, replay, home, skip
/// a lost level, and every few wins a bonus level). Leaving a won screen
/// credits the coins. Game time stands still while it is shown.
class PanelWinLose : public content::Registered<PanelWinLose, PanelBase> {
 public:
  static const content::ComponentType& kType;
  /// Set once an open has passed its waits; cleared 0.5 s into the close.
  static inline bool IsShow = false;
  /// Result screens closed, for the rating prompt ("CountPlayGame").
  static int32_t CountShow();
  static void SetCountShow(int32_t value);

  ui::CanvasGroup* _canvasGroup = nullptr;
  engine::GameObject* goWin = nullptr;
  engine::GameObject* goLose = nullptr;
  ButtonBase* btnGetx2 = nullptr;
  /// The coins earned; what is credited is read back from here.
  ui::Text* txtCoin = nullptr;
  ButtonBase* btnNext = nullptr;
  ButtonBase* btnBackHome = nullptr;
  ButtonBase* btnRePlay = nullptr;
  ui::Text* txtWinLevel = nullptr;
  ui::ParticleEffect* fx_left = nullptr;
  ui::ParticleEffect* fx_right = nullptr;
  ui::ParticleEffect* fx_top = nullptr;
  ButtonBase* btnSkip = nullptr;
  ButtonBase* btnBackHomeLose = nullptr;
  ButtonBase* btnRePlayLose = nullptr;
  const audio::AudioClip* sfxWin = nullptr;
  const audio::AudioClip* sfxLose = nullptr;
  ui::Text* txtLoseLevel = nullptr;
  ::CoinManagerFx* CoinManagerFx = nullptr;
  ButtonBase* btnPlayLevelBouns = nullptr;
  ButtonBase* btnNoThanksLevelBouns = nullptr;
  engine::GameObject* goFrameLevelBouns = nullptr;
  /// Wins shown since the app started; −1 right after a bonus offer.
  int32_t LevelStreak = 0;
  bool IsWin = false;
  ui::AnimationPlayer* animator = nullptr;
  std::string WinIntro = "WinIntro";
  std::string WinOutro = "WinOutro";
  std::string LoseIntro = "LoseIntro";
  std::string LoseOutro = "LoseOutro";
  std::string LevelBounsIntro = "LevelBounsIntro";
  std::shared_ptr<engine::CancellationSource> cancellationTokenSource;
  engine::GameObject* HandHome = nullptr;

  /// Marks the run as won and decides its coins (before the finish records the map).
  void SetWin();
  void SetLose() {}
  void ShowWin();
  void ShowLose();
  void ActiveMe(Callback callBack) override;
  void DeActiveMe(Callback callBack) override;
  void HomeOnClick() override;
  void NextLevel();
  void SkipLevel();
  void RePlayLevel();
  void PlayLevelBouns();
  void GetX2Reward();
  void CheckShowTut();
  bool IsActive() const { return isActive; }

  void OnDestroy() override;
  void AddEvent() override;
  void RemoveEvent() override;
  void Bind(ui::Binder& b) override;

 private:
  void UpdateCoin();
  void UpdateUI();
  engine::Routine Open(Callback callBack);
  engine::Routine Confetti();
  void CheckRate();
  bool HandHomeShown() const;
  /// Stops touches and closes, running `then` once the close completes.
  void Leave(Callback then);

  bool isActive = false;
  /// An open is in its waits: a second request meanwhile is dropped.
  bool isOpening = false;
};
