#pragma once

#include <string>
#include <vector>

#include "platform/content/Registered.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"
#include "rewards/CharacterDataSo.h"
#include "rewards/RewardFiles.h"
#include "rewards/ShopTabType.h"
#include "rewards/WheelDataSo.h"

class ButtonBase;
class CharacterShopUI;
class UISelectItemContainer;
class UISelectItemContainerWheel;
namespace audio {
class AudioClip;
}
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

/// The shop: pages through the skins (a rider preview each) and the
/// vehicles, buys them with coins or unlocks them by a rewarded ad, equips
/// them, runs the shop tutorial of a first launch and reports each choice.
/// Ownership and the equipped pair live in the saved record only.
class ShopControl : public content::Registered<ShopControl> {
 public:
  static void Describe(content::TypeBuilder<ShopControl>& t);

  /// Raised with a cell's position when the player taps it in a grid.
  static inline engine::Event<int> AcSelectCharacter;
  static inline engine::Event<int> AcSelectWheel;
  /// The skin the shop tutorial points at, by its position in the catalogue.
  static constexpr size_t kTutorialSkin = 1;

  /// The catalogue, read from the file the screen names.
  Catalogue catalogue;
  /// Its skins and vehicles, taken when the shop wakes.
  std::vector<CharacterDataSo> datas;
  /// In `WheelType` order.
  std::vector<WheelDataSo> wheelDatas;
  /// One preview per skin, in the order of `datas`.
  std::vector<engine::Ref<CharacterShopUI>> characterShopUIs;
  engine::Ref<UISelectItemContainer> uiSelectItemContainer;
  engine::Ref<UISelectItemContainerWheel> uiSelectItemContainerWheel;
  int index = 0;
  int wheelIndex = 0;
  ShopTabType TypeTab = ShopTabType::TabCharacter;

  engine::Ref<ButtonBase> btnNext;
  engine::Ref<ButtonBase> btnPrevious;
  engine::Ref<ButtonBase> btnTabCharacter;
  engine::Ref<ButtonBase> btnTabVihicle;
  engine::Ref<ButtonBase> btnUse;
  engine::Ref<ButtonBase> BtnBuy;
  engine::Ref<ButtonBase> btnUnLockByAds;
  engine::Ref<ButtonBase> btnBack;
  engine::Ref<ui::CanvasGroup> canvasGroupChacracter;
  engine::Ref<ui::CanvasGroup> canvasGroupVehicle;
  engine::Ref<engine::GameObject> goContainerChar;
  engine::Ref<engine::GameObject> goContainerVehicle;
  /// The price frame: `FrameByActive` when affordable, else `FrameByDeactive`.
  engine::Ref<ui::Image> imgFrameBy;
  ui::Color FrameByActive = ui::Color::Rgb(0xFFB020);
  ui::Color FrameByDeactive = ui::Color::Rgb(0x8A8F99);
  engine::Ref<ui::Text> txtValue;
  engine::Ref<engine::GameObject> goUsed;
  engine::Ref<engine::GameObject> goSpin;
  engine::Ref<engine::GameObject> goDaily;
  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::GameObject> HandUse;
  engine::Ref<engine::GameObject> HandBack;
  /// The till's ring when a skin or vehicle becomes the player's.
  const audio::AudioClip* sfxPurchase = nullptr;

  void SelectCharacter(int i);
  void SelectWheel(int i);
  void NextOnClick();
  void PreviousOnClick();
  void TabCharacterOnClick();
  void TabWheelOnClick();
  void UseOnClick();
  void BuyOnClick();
  void UnLockByAdsOnClick();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RefreshCharacterTab();
  void RefreshWheelTab();
  void Refresh();
  /// Price frame, buy button and price text for an item of `price` coins.
  void ShowPrice(int32_t price);
  void SetWheelSkins();
  void ShowPrevious();
  void RewardWheel();
  void RewardCharacter();
  void CheckTutorial();
  void FinishTutorial();
  void UnlockCharacter(const CharacterDataSo& s);
  void UnlockWheel(const WheelDataSo& w);
  CharacterShopUI* Preview() const;
  /// Skins on show: one preview each.
  int Previews() const { return static_cast<int>(datas.size()); }
};
