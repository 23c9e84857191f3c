#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "rewards/LuckySpinData.h"
#include "rewards/RewardFiles.h"
#include "ui/HomeBadge.h"
#include "ui/PanelBase.h"

class CoinManagerFx;
class LuckyItemView;
namespace audio {
class AudioClip;
}
namespace ui {
class AnimationPlayer;
class Image;
class RectTransform;
class Text;
}  // namespace ui

/// The lucky-spin pop-up over the home screen: one free spin per local
/// calendar day, further spins for a rewarded ad. The winning slot is drawn
/// by weight first and paid at once, with the spin that uses up the day's
/// free spin; the wheel spins three real seconds, jumps to the slot's angle
/// and coasts to a halt over it, and the prize is shown.
class PanelLuckyPopup : public content::Registered<PanelLuckyPopup, PanelBase>, public HomeBadge {
 public:
  static void Describe(content::TypeBuilder<PanelLuckyPopup>& t);

  /// Raised when the pop-up is enabled and disabled.
  static inline engine::Event<> OnLuckyPopup;
  static inline engine::Event<> OffLuckyPopup;

  /// The slot views, in the order of the slots.
  std::vector<engine::Ref<LuckyItemView>> luckyItems;
  engine::Ref<ButtonBase> btnSpin;
  engine::Ref<ButtonBase> btnSpinByAds;
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<ButtonBase> btnCloseRewardFrame;
  engine::Ref<ButtonBase> btnEquip;
  /// Its rotation (degrees, clockwise on screen) is the wheel angle.
  engine::Ref<ui::RectTransform> wheel;
  /// The slots, read from the file the screen names.
  LuckySpinData data;
  std::string Intro = "Intro";
  std::string Outro = "Outro";
  std::string ShowReward = "ShowReward";
  std::string ShowSpin = "ShowSpin";
  /// Optional.
  engine::Ref<ui::AnimationPlayer> animator;
  /// The tick of every 45 degrees turned.
  const audio::AudioClip* clip = nullptr;
  /// The jingle of the prize shown.
  const audio::AudioClip* clipPrize = nullptr;
  engine::Ref<engine::GameObject> SpinFramel;
  engine::Ref<engine::GameObject> RewardFramel;
  engine::Ref<ui::Image> IconReward;
  engine::Ref<ui::Text> textRewardValue;
  engine::Ref<CoinManagerFx> coinManagerFx;
  engine::Ref<ui::Text> txtEquip;
  engine::Ref<ui::Text> textResetIn;
  /// Optional: the native ad shown in the pop-up.
  engine::Ref<engine::GameObject> _nativeAds;
  /// Wheel angle at the last tick.
  float oldAngle = 0;
  /// Top turning speed, degrees per physics step.
  float r = 23.5f;
  /// Speed lost per physics step while coasting.
  float Reduce = 0.2f;
  int id = 0;
  int countWheel = 3;
  float rTemp = 0;
  float ReduceTemp = 0.2f;
  bool IsSpinning = false;
  bool IsStopping = false;
  bool IsSpinToStart = false;
  /// Draws the winning slots.
  std::mt19937 random;

  /// Today's free spin is still to be taken (the home screen's badge).
  bool IsFreeSpin() const;
  bool ShowsHomeBadge() const override { return IsFreeSpin(); }
  void DoSpin();
  void DoSpinByAds();
  void OnNative();
  void OffNative();
  /// Closes the pop-up (the end of its close animation).
  void Hide();
  void ShowSpinFrame();
  void EquipOnClick();
  void CloseRewardFrameOnClick();
  void CloseOnClick();
  /// The wheel angle in [0, 360).
  float WheelAngle() const;

  PanelLuckyPopup();
  void ActiveMe(Callback callBack) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void RefreshSpinButtons();
  void RefreshViews();
  void Turn(float degrees);
  void StartRewardFrame();
  /// Shows the prize paid at the spin: the coin counters count it, the
  /// burst flies, a new vehicle can be equipped.
  void ShowPrize();
  void Play(const std::string& clipName);
  /// The close animation, which closes the pop-up at its end.
  void PlayOutro();
  void After(float seconds, std::function<void()> then);
  const LuckySpinItemData& Slot() const { return data.Datas[static_cast<size_t>(id)]; }
  /// The prize of the spin under way, and whether it replaces a vehicle
  /// already owned when the slot was drawn.
  ItemReward prize_;
  bool replaced_ = false;
  /// The spin's and the reward frame's waits, on the real clock.
  std::vector<tween::TweenPtr> waits_;
};
