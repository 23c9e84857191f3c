#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "platform/engine/Ref.h"
#include "uistate/PanelWinLoseState.h"

#include "platform/content/Registered.h"
#include "platform/content/StringTable.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "ui/PanelBase.h"

namespace audio {
class AudioClip;
}
namespace engine {
class GameObject;
}
namespace ui {
class AnimationPlayer;
class CanvasGroup;
class Image;
class ParticleEffect;
class Text;
}  // namespace ui
class CoinManagerFx;

/// The screen that ends every run: the level label, the coins of a first
/// win (doubled by a rewarded ad), and the ways on (next, replay, home, skip
/// a lost level, and every few wins a bonus level). Leaving a won screen
/// credits the coins. Game time stands still while it is shown.
class PanelWinLose : public content::Registered<PanelWinLose, PanelBase>, public PanelWinLoseState {
 public:
  static void Describe(content::TypeBuilder<PanelWinLose>& t);
  /// Result screens closed, for the rating prompt ("CountPlayGame").
  static int32_t CountShow();
  static void SetCountShow(int32_t value);
  /// The player asked to watch the run just ended (the watch plays it).
  static inline engine::Event<> WatchAsked;
  /// The watched run ended: its result would open now.
  static inline engine::Event<> WatchOver;
  /// Raised by the share button to pass the run just won on (as a link).
  static inline engine::Event<> ShareAsked;
  /// Where runs can be passed on (the page); elsewhere the share button stays hidden.
  static inline bool CanShare = false;

  engine::Ref<ui::CanvasGroup> _canvasGroup;
  engine::Ref<engine::GameObject> goWin;
  engine::Ref<engine::GameObject> goLose;
  engine::Ref<ButtonBase> btnGetx2;
  /// The coins earned; what is credited is read back from here.
  engine::Ref<ui::Text> txtCoin;
  engine::Ref<ButtonBase> btnNext;
  engine::Ref<ButtonBase> btnBackHome;
  engine::Ref<ButtonBase> btnRePlay;
  /// Watch the run just ended, on the win and on the lose layout.
  engine::Ref<ButtonBase> btnWatch;
  engine::Ref<ButtonBase> btnWatchLose;
  /// Passes the won run on, where it can be (`CanShare`).
  engine::Ref<ButtonBase> btnShare;
  /// The map's best time, on both layouts.
  engine::Ref<ui::Text> txtBest;
  engine::Ref<ui::Text> txtBestLose;
  /// The won run's time, with a mark beside it when it set the best time.
  engine::Ref<ui::Text> txtTime;
  engine::Ref<engine::GameObject> goNewBest;
  /// The stars the time earned against the map's par, and the rule they follow.
  engine::Ref<engine::GameObject> goStars;
  engine::Ref<ui::Image> star1;
  engine::Ref<ui::Image> star2;
  engine::Ref<ui::Image> star3;
  engine::Ref<ui::Text> txtPar;
  /// A lost run: the rider that rode it, what broke and how far it got.
  engine::Ref<ui::Image> imgRider;
  engine::Ref<ui::Text> txtBroken;
  engine::Ref<ui::Text> txtReach;
  engine::Ref<ui::Text> txtWinLevel;
  engine::Ref<ui::ParticleEffect> fx_left;
  engine::Ref<ui::ParticleEffect> fx_right;
  engine::Ref<ui::ParticleEffect> fx_top;
  engine::Ref<ButtonBase> btnSkip;
  engine::Ref<ButtonBase> btnBackHomeLose;
  engine::Ref<ButtonBase> btnRePlayLose;
  const audio::AudioClip* sfxWin = nullptr;
  const audio::AudioClip* sfxLose = nullptr;
  /// One for each star, lit one after another on a win.
  std::vector<const audio::AudioClip*> sfxStars;
  engine::Ref<ui::Text> txtLoseLevel;
  engine::Ref<::CoinManagerFx> CoinManagerFx;
  engine::Ref<ButtonBase> btnPlayLevelBouns;
  engine::Ref<ButtonBase> btnNoThanksLevelBouns;
  engine::Ref<engine::GameObject> goFrameLevelBouns;
  /// Wins shown since the app started; −1 right after a bonus offer.
  int32_t LevelStreak = 0;
  bool IsWin = false;
  /// The run shown set the map's best time, and how long it lasted until its
  /// result (told by the run's recorder; unknown for a run it does not keep).
  bool NewBest = false;
  std::optional<double> RunSeconds;
  engine::Ref<ui::AnimationPlayer> animator;
  std::string WinIntro = "WinIntro";
  std::string WinOutro = "WinOutro";
  std::string LoseIntro = "LoseIntro";
  std::string LoseOutro = "LoseOutro";
  std::string LevelBounsIntro = "LevelBounsIntro";
  std::shared_ptr<engine::CancellationSource> cancellationTokenSource;
  engine::Ref<engine::GameObject> HandHome;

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
  void WatchOnClick();
  void ShareOnClick();
  /// Steps aside for the watch without closing: nothing is credited and game
  /// time runs.
  void HideForWatch();
  /// Back from the watch, as the screen was.
  void ShowAfterWatch();
  void CheckShowTut();
  bool IsActive() const { return isActive; }

  /// The banner area's overlay cycle runs while the result is up.
  void OnEnable() override;
  void OnDestroy() override;
  void AddEvent() override;
  void RemoveEvent() override;

 private:
  void UpdateCoin();
  void UpdateUI();
  void UpdateBest();
  /// Both result layouts name the map by string-table text `key`.
  void ShowLevel(const char* key, std::vector<content::TextArg> args);
  void UpdateStars();
  void UpdateLoss();
  engine::Routine Open(Callback callBack);
  engine::Routine Confetti();
  engine::Routine LightStars();
  void CheckRate();
  bool HandHomeShown() const;
  /// Stops touches and closes, running `then` once the close completes.
  void Leave(Callback then);

  bool isActive = false;
  /// An open is in its waits: a second request meanwhile is dropped.
  bool isOpening = false;
};
