/*
 * Shows one level's state from the save data and starts that level on a tap. `Init` stores the
 * position and redraws; `Start` hooks the button to `OpenGamePlay`, which goes through an
 * interstitial before it swaps the screens and starts the level. `Refresh` reads
 * `DataManager::Instance` unchecked, so the data manager must exist before `Init` is called.
 */
#include "ui/UILevelItem.h"

#include "platform/content/TypeBuilder.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/BestTimes.h"
#include "core/DataManager.h"
#include "platform/content/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/PanelGamePlay.h"
#include "ui/PanelLevel.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"

void UILevelItem::Init(int32_t i) {
  index = i;
  Refresh();
}

void UILevelItem::Refresh() {
  const SaveData& record = DataManager::Instance->SaveData;
  if (index == 0)
    txtLevel->SetKey("levels.tutorial");
  else
    txtLevel->text = std::to_string(index);
  // The level after the highest completed one is open: with `MaxMapCompleted` at 4, item 5 can be
  // played and item 6 is locked.
  bool locked = record.MaxMapCompleted + 1 < index;
  lockFrame->gameObject().SetActive(locked);
  const auto& passed = record.MapDataSave;
  // The flag needs this very level in the saved list, so an unlocked level can be without one.
  flag->gameObject().SetActive(std::find(passed.begin(), passed.end(), index) != passed.end());
  btnSelect->SetState(!locked, content::Strings::Get("levels.locked"));
  std::optional<double> best = BestTimes::Of(index);
  txtBest->text = best ? BestTimes::Label(*best) : std::string();
}

void UILevelItem::OpenGamePlay() {
  // Set before the request, so that further taps cannot start a second one while the first is
  // pending.
  _canvasGroup->blocksRaycasts = false;
  // The callback may run later; it holds a copy of the number and not `this`, so it does not
  // depend on the item.
  int32_t k = index;
  screens::Interstitial("SelectLevel", [k] {
    UIManager::Instance->Hide<PanelLevel>();
    UIManager::Instance->Show<PanelGamePlay>();
    screens::StartLevel(k);
  });
}

void UILevelItem::Start() {
  btnSelect->AddEvent(ui::Action(this, &UILevelItem::OpenGamePlay));
}

void UILevelItem::OnDestroy() {
  // Built from the same object and method as in `Start`, which is what identifies the handler to
  // remove.
  btnSelect->RemoveEvent(ui::Action(this, &UILevelItem::OpenGamePlay));
}

void UILevelItem::Describe(content::TypeBuilder<UILevelItem>& t) {
  t.Field("btnSelect", &UILevelItem::btnSelect, content::Required)
      .Field("txtLevel", &UILevelItem::txtLevel, content::Required)
      .Field("lockFrame", &UILevelItem::lockFrame, content::Required)
      .Field("flag", &UILevelItem::flag, content::Required)
      .Field("txtBest", &UILevelItem::txtBest, content::Required)
      .Field("_canvasGroup", &UILevelItem::_canvasGroup, content::Required);
}
