#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

struct LuckySpinItemData;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// One slot drawn on the lucky-spin wheel: the prize it pays now (its
/// replacement once its vehicle is owned).
class LuckyItemView : public content::Registered<LuckyItemView> {
 public:
  static void Describe(content::TypeBuilder<LuckyItemView>& t);

  engine::Ref<ui::Image> icon;
  /// Shown for coin prizes only.
  engine::Ref<ui::Text> txtValue;
  const LuckySpinItemData* data = nullptr;

  void InitData(const LuckySpinItemData& d);
  void UpdateUI();
};
