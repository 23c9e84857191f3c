#pragma once

#include <cstdint>

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
class ButtonBase;

/// One button of the level list: its label, a lock while out of reach, a
/// flag once passed and its best time; a tap starts that level.
class UILevelItem : public content::Registered<UILevelItem> {
 public:
  static void Describe(content::TypeBuilder<UILevelItem>& t);
  engine::Ref<ButtonBase> btnSelect;
  engine::Ref<ui::Text> txtLevel;
  engine::Ref<ui::Image> lockFrame;
  engine::Ref<ui::Image> flag;
  /// The level's best time ("最佳 12.34 秒"), empty while it has none.
  engine::Ref<ui::Text> txtBest;
  /// Blocks touches while the level starts; the list's own group, so the
  /// list's next open lets the items take touches again.
  engine::Ref<ui::CanvasGroup> _canvasGroup;
  /// The map position of this item (0 is the tutorial).
  int32_t index = 0;

  /// Sets the position and refreshes the label, lock and flag.
  void Init(int32_t i);
  void OpenGamePlay();

  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
};
