#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

struct DailyRewardItemData;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// One day of the daily-reward pop-up: its number, its prize, and whether it
/// is claimed or claimable now.
class DailyRewardView : public content::Registered<DailyRewardView> {
 public:
  static void Describe(content::TypeBuilder<DailyRewardView>& t);

  engine::Ref<ui::Text> textDay;
  /// Shown for coin prizes only.
  engine::Ref<ui::Text> textValueReward;
  engine::Ref<engine::GameObject> goClaimable;
  engine::Ref<engine::GameObject> goClaimed;
  engine::Ref<ui::Image> imgIconReward;
  const DailyRewardItemData* data = nullptr;

  void InitData(const DailyRewardItemData& d);
  void UpdateUI();
};
