#pragma once

#include <cstdint>
#include <vector>

#include "platform/content/Registered.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "uistate/PanelRatingState.h"

namespace audio {
class AudioClip;
}
namespace engine {
class GameObject;
}
namespace ui {
class Sprite;
}
class ButtonBase;

/// The rating prompt: five stars; five go to the in-app review, fewer to a
/// feedback step. Its stored flag also unlocks interstitials and ad breaks:
/// none is shown before the player has reached the rating level once.
class PanelRating : public content::Registered<PanelRating>, public PanelRatingState {
 public:
  static void Describe(content::TypeBuilder<PanelRating>& t);
  static inline engine::Event<> OnRatePopup;
  static inline engine::Event<> OffRatePopup;
  /// The player rated or declined for good.
  bool IsRated() const;
  void SetIsRated(bool value);
  bool IsFirstShowRate() const;
  void SetIsFirstShowRate(bool value);

  bool _isForceRateWhenSelect5Star = true;
  engine::Ref<engine::GameObject> _step1;
  engine::Ref<engine::GameObject> _step2;
  /// The stars in order; index 4 is the top rating.
  std::vector<engine::Ref<ButtonBase>> _btnArray;
  const ui::Sprite* _goldStar = nullptr;
  const ui::Sprite* _silverStar = nullptr;
  engine::Ref<ButtonBase> _btnRate;
  engine::Ref<ButtonBase> _btnLater;
  engine::Ref<ButtonBase> _btnNever;
  engine::Ref<ButtonBase> _btnNoThanks;
  engine::Ref<ButtonBase> _btnGiveFeedback;
  const audio::AudioClip* clip = nullptr;
  /// The chosen star (0 = one star, 4 = five).
  int32_t _rateCount = 0;

  /// Once the 1-based `level` reaches the remote rating level: unlocks
  /// interstitials and, unless rated, shows the prompt (when asked to).
  bool ShowIfSatisfiedCondition(int level, bool isShowImmediate);
  /// The same without the level test.
  bool ShowIfSatisfiedCondition(bool isShowImmediate);
  void Show();
  void Hide();
  void OnChooseStar(int star);
  void RateForUs(int rateCount);

  void Awake() override;

 private:
  void SetStars(int lit);
  engine::Routine StarAnimation();
  engine::Routine RateStep(int r);
  void DeclineForGood();
};
