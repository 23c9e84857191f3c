/*
 * Brings the level list up to date at each opening. ActiveMe starts the base opening, lets
 * FillItems copy itemTemplate until there is one item per map, then gives each item its index
 * through Init. Items are kept between openings, so a later one makes only the copies still
 * lacking.
 */
#include "ui/PanelLevel.h"

#include "platform/content/TypeBuilder.h"

#include "core/MapController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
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
  // Runs for old and new items alike, not just for the copies made in this opening.
  for (size_t i = 0; i < items.size(); ++i) items[i]->Init(static_cast<int32_t>(i));
}

void PanelLevel::FillItems() {
  int count = MapController::Instance ? MapController::Instance->CountMap() : 0;
  engine::Engine& engine = engine::Engine::Current();
  while (static_cast<int>(items.size()) < count) {
    int i = static_cast<int>(items.size());
    engine::GameObject* copy =
        engine.Instantiate(itemTemplate->gameObject(), &content->transform());
    copy->SetName("Level" + std::to_string(i));
    auto* rect = copy->GetComponent<ui::RectTransform>();
    // The half puts the item in the middle of its cell. With 4 columns of 120 by 130, item 5 is in
    // column 1, row 1, at (180, 195).
    rect->SetAnchoredPosition({cellSize.x * (static_cast<float>(i % columns) + 0.5f),
                               cellSize.y * (static_cast<float>(i / columns) + 0.5f)});
    // The template is kept hidden, so its copy has to be switched on.
    copy->SetActive(true);
    items.push_back(copy->GetComponent<UILevelItem>());
  }
  // Rounds up, so a part-filled row gets its full height; columns must not be 0. Nine items in 4
  // columns make 3 rows, and the height is 390 + 39 = 429.
  int rows = (count + columns - 1) / columns;
  content->sizeDelta.y = cellSize.y * static_cast<float>(rows) + cellSize.y * 0.3f;
  content->Relayout();
}

void PanelLevel::Back() {
  // The panels are swapped inside the callback, so the list stays up until Interstitial runs it.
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
      .Field("cellSize", &PanelLevel::cellSize);
}
