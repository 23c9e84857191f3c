#include "ui/ShopTutorial.h"

#include "core/DataManager.h"
#include "core/GamePlay.h"
#include "ui/UIManager.h"

namespace shoptutorial {

bool Due(int64_t comingCoins) {
  const GamePlay* play = GamePlay::Instance;
  if (!play || !DataManager::Instance || !UIManager::Instance) return false;
  if (!play->IsTutShop() || play->IsTutorial()) return false;
  auto* shop = dynamic_cast<const ShopTutorialSkin*>(UIManager::Instance->Find("PanelShop"));
  std::optional<int32_t> price = shop ? shop->TutorialSkinPrice() : std::nullopt;
  // Compared this way round, a balance held at the top of its range cannot overflow.
  return price && DataManager::Instance->SaveData.Coin >= *price - comingCoins;
}

}  // namespace shoptutorial
