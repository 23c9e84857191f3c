#pragma once

#include <string>
#include <vector>
#include "platform/engine/Ref.h"

#include "platform/engine/Vec2.h"
#include "ui/PanelBase.h"

namespace ui {
class AnimationPlayer;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace ui
class UILevelItem;

/// The level list: one item per normal map, in order, open up to one past
/// the highest completed. The items are copies of one authored item, made
/// when the list first opens, so the list follows the level set.
class PanelLevel : public content::Registered<PanelLevel, PanelBase> {
 public:
  static void Describe(content::TypeBuilder<PanelLevel>& t);
  engine::Ref<ButtonBase> btnBack;
  std::vector<engine::Ref<UILevelItem>> items;
  engine::Ref<ui::AnimationPlayer> animator;
  /// The list's group; switched back on at each open.
  engine::Ref<ui::CanvasGroup> _canvasGroup;
  std::string Intro = "Intro";
  std::string Outro = "Outro";
  /// The authored item (kept hidden) and where its copies go, in rows.
  engine::Ref<UILevelItem> itemTemplate;
  engine::Ref<ui::RectTransform> content;
  int columns = 4;
  engine::Vec2 cellSize{120, 130};
  /// The authored chapter heading (kept hidden), copied over each chapter's
  /// items, and the height it takes.
  engine::Ref<ui::Text> chapterTemplate;
  float chapterHeight = 56;
  std::vector<engine::Ref<ui::Text>> chapters;

  void ActiveMe(Callback callBack) override;
  void Back();

  void AddEvent() override;
  void RemoveEvent() override;

 private:
  /// One item per normal map, under its chapter's heading.
  void FillItems();
  void AddChapter(int chapter);
  /// Where item `i` sits in the content: its chapter's rows.
  engine::Vec2 CellOf(int i) const;
  /// The top of chapter `chapter`'s heading (from 1).
  float ChapterTop(int chapter) const;
};
