/*
 * Builds the level list from authored templates and lays it out by arithmetic, chapter by chapter.
 * Opening the list adds whatever items are still lacking, then initialises all of them by index.
 * An item's position comes from its chapter's top plus its row and column, and the same chapter
 * height sizes the scrolled content, so headings, items and content length must change together.
 */
#include "ui/PanelLevel.h"

#include "platform/content/TypeBuilder.h"

#include "core/MapController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/PanelHome.h"
#include "ui/ScreenServices.h"
#include "ui/UILevelItem.h"
#include "ui/UIManager.h"

void PanelLevel::ActiveMe(Callback callBack) {
  PanelBase::ActiveMe(std::move(callBack));
  screens::PlayClip(animator.get(), Intro);
  _canvasGroup->blocksRaycasts = true;
  FillItems();
  // Covers old items as well as new ones, so a reopened list does not keep what `Init` set last
  // time.
  for (size_t i = 0; i < items.size(); ++i) items[i]->Init(static_cast<int32_t>(i));
}

void PanelLevel::FillItems() {
  int count = MapController::Instance ? MapController::Instance->CountMap() : 0;
  engine::Engine& engine = engine::Engine::Current();
  // The list's size is the next index, so reopening with the same count adds nothing and a larger
  // count adds only the missing items. Items are not removed if the count shrinks.
  while (static_cast<int>(items.size()) < count) {
    int i = static_cast<int>(items.size());
    if (i % MapController::kChapterSize == 0) AddChapter(MapController::ChapterOf(i));
    engine::GameObject* copy =
        engine.Instantiate(itemTemplate->gameObject(), &content->transform());
    copy->SetName("Level" + std::to_string(i));
    copy->GetComponent<ui::RectTransform>()->SetAnchoredPosition(CellOf(i));
    copy->SetActive(true);
    items.push_back(copy->GetComponent<UILevelItem>());
  }
  int lastChapter = count > 0 ? MapController::ChapterOf(count - 1) : 0;
  // The content ends where the next chapter would begin, plus 0.3 of a cell. With no maps that is
  // `ChapterTop(1)`, which is 0, plus 39 for a cell height of 130.
  content->sizeDelta.y = ChapterTop(lastChapter + 1) + cellSize.y * 0.3f;
  content->Relayout();
}

void PanelLevel::AddChapter(int chapter) {
  if (!chapterTemplate) return;  // a list of an older version, without headings
  engine::GameObject* copy =
      engine::Engine::Current().Instantiate(chapterTemplate->gameObject(), &content->transform());
  copy->SetName("Chapter" + std::to_string(chapter));
  copy->GetComponent<ui::RectTransform>()->SetAnchoredPosition(
      {cellSize.x * static_cast<float>(columns) * 0.5f,
       ChapterTop(chapter) + chapterHeight * 0.5f});
  auto* title = copy->GetComponent<ui::Text>();
  title->SetKey("chapter." + std::to_string(chapter));
  copy->SetActive(true);
  chapters.push_back(title);
}

float PanelLevel::ChapterTop(int chapter) const {
  // Rounds up: 10 items in 4 columns take 3 rows, so with the default sizes chapter 2 would start
  // at 56 + 3 * 130 = 446. `columns` must not be 0.
  int rows = (MapController::kChapterSize + columns - 1) / columns;
  return static_cast<float>(chapter - 1) * (chapterHeight + cellSize.y * static_cast<float>(rows));
}

engine::Vec2 PanelLevel::CellOf(int i) const {
  int k = i % MapController::kChapterSize;
  float top = ChapterTop(MapController::ChapterOf(i)) + chapterHeight;
  // The halves give the cell's centre. In chapter 1 with the default sizes, `k` = 5 is column 1,
  // row 1: x = 180, y = 56 + 195 = 251.
  return {cellSize.x * (static_cast<float>(k % columns) + 0.5f),
          top + cellSize.y * (static_cast<float>(k / columns) + 0.5f)};
}

void PanelLevel::Back() {
  screens::Interstitial("BackLevel", [] {
    UIManager::Instance->Hide<PanelLevel>();
    UIManager::Instance->Show<PanelHome>();
  });
}

void PanelLevel::AddEvent() {
  PanelBase::AddEvent();
  btnBack->AddEvent(ui::Action(this, &PanelLevel::Back));
}

void PanelLevel::RemoveEvent() {
  PanelBase::RemoveEvent();
  btnBack->RemoveEvent(ui::Action(this, &PanelLevel::Back));
}

void PanelLevel::Describe(content::TypeBuilder<PanelLevel>& t) {
  t.Field("btnBack", &PanelLevel::btnBack, content::Required)
      .Field("animator", &PanelLevel::animator)
      .Field("_canvasGroup", &PanelLevel::_canvasGroup, content::Required)
      .Field("Intro", &PanelLevel::Intro)
      .Field("Outro", &PanelLevel::Outro)
      .Field("itemTemplate", &PanelLevel::itemTemplate, content::Required)
      .Field("content", &PanelLevel::content, content::Required)
      .Field("columns", &PanelLevel::columns)
      .Field("cellSize", &PanelLevel::cellSize)
      .Field("chapterTemplate", &PanelLevel::chapterTemplate)
      .Field("chapterHeight", &PanelLevel::chapterHeight);
}
