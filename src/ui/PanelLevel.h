#pragma once

#include <string>
#include <vector>

#include "platform/engine/Vec2.h"
#include "ui/PanelBase.h"

namespace ui {
class AnimationPlayer;
class CanvasGroup;
class RectTransform;
}  // namespace ui
class UILevelItem;

/// The level list: one item per normal map, in order, open up to one past
/// the highest completed. The items are copies of one authored item, made
/// when the list first opens, so the list follows the level set.
class PanelLevel : public engine::ComponentOf<PanelLevel, PanelBase> {
 public:
  ButtonBase* btnBack = nullptr;
  std::vector<UILevelItem*> items;
  ui::AnimationPlayer* animator = nullptr;
  /// The list's group; switched back on at each open.
  ui::CanvasGroup* _canvasGroup = nullptr;
  std::string Intro = "Intro";
  std::string Outro = "Outro";
  /// The authored item (kept hidden) and where its copies go, in rows.
  UILevelItem* itemTemplate = nullptr;
  ui::RectTransform* content = nullptr;
  int columns = 4;
  engine::Vec2 cellSize{120, 130};

  void ActiveMe(Callback callBack) override;
  void Back();

  void AddEvent() override;
  void RemoveEvent() override;
  void Bind(ui::Binder& b) override;

 private:
  /// One item per normal map.
  void FillItems();
};
