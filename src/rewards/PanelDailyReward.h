#pragma once

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "rewards/DailyRewardData.h"
#include "rewards/RewardFiles.h"
#include "ui/HomeBadge.h"
#include "ui/PanelBase.h"

class CoinManagerFx;
class DailyRewardView;
namespace audio {
class AudioClip;
}
namespace ui {
class AnimationPlayer;
class Text;
}  // namespace ui

/// The daily login reward pop-up over the home screen: one view per day of
/// the sequence, a claim button that takes today's day, and a countdown to
/// local midnight while nothing can be claimed.
class PanelDailyReward : public content::Registered<PanelDailyReward, PanelBase>, public HomeBadge {
 public:
  static void Describe(content::TypeBuilder<PanelDailyReward>& t);

  /// Raised when the pop-up is enabled and disabled.
  static inline engine::Event<> OnDailyPopup;
  static inline engine::Event<> OffDailyPopup;

  engine::Ref<ButtonBase> btnClaim;
  engine::Ref<ButtonBase> btnClose;
  /// The login sequence, read from the file the screen names.
  DailyRewardData data;
  /// One per day, in the order of the sequence.
  std::vector<engine::Ref<DailyRewardView>> items;
  engine::Ref<ui::Text> textResetIn;
  /// The claim button's pulse, playing `pulseClip` while a claim is possible.
  engine::Ref<ui::AnimationPlayer> tScaleBtnClaim;
  std::string pulseClip = "Pulse";
  engine::Ref<CoinManagerFx> coinManagerFx;
  std::string Intro = "Intro";
  std::string Outro = "Outro";
  /// Optional.
  engine::Ref<ui::AnimationPlayer> animator;
  /// The fanfare of a claimed day.
  const audio::AudioClip* clipClaim = nullptr;

  /// A day can be claimed now (the home screen's badge).
  bool IsClaimable() const;
  bool ShowsHomeBadge() const override { return IsClaimable(); }
  void UpdateUI();
  void ClaimOnClick();
  /// Claims through a rewarded ad, without using up the day.
  void ClaimByAds();
  void CloseOnClick();
  /// Closes the pop-up (the end of its close animation).
  void Hide();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void ActiveMe(Callback callBack) override;
  void AddEvent() override;
  void RemoveEvent() override;

 private:
  void ClaimWatched();
  void BindViews();
  void Play(const std::string& clip);
};
