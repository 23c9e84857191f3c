/*
 * Runs the shop: two tabs, skins and vehicles, each with a current position (index and wheelIndex)
 * from which the buttons, price, marks and previews are redrawn. A button or grid tap changes the
 * position or the save, then calls the refresh of a tab. Buying and watching an ad both end in
 * UnlockCharacter or UnlockWheel, which equip the item and record it as owned. Awake has to run
 * before OnEnable and Start, because both work on the lists it copies from the catalogue.
 */
#include "rewards/ShopControl.h"

#include <algorithm>

#include "core/EnumNames.h"
#include "core/SaveData.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/compat/Ranges.h"
#include "platform/content/LoadReport.h"
#include "platform/content/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCodecs.h"
#include "rewards/CharacterShopUI.h"
#include "rewards/RewardFiles.h"
#include "rewards/RewardsContext.h"
#include "rewards/UISelectItemContainer.h"
#include "rewards/UISelectItemContainerWheel.h"
#include "ui/ButtonBase.h"
#include "ui/ScreenServices.h"
#include "ui/ShopTutorial.h"

namespace {
// Does nothing for a null object, so a reference whose object is gone can be passed as it is.
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  Show(o.get(), on);
}

// Returns a std::string so the analytics event names below can be joined with +.
std::string Name(CharacterType t) {
  return std::string(CharacterTypeName(t));
}

std::string Name(WheelType t) {
  return std::string(WheelTypeName(t));
}
}  // namespace

// Works on copies, so trimming the skins leaves the catalogue field as loaded.
void ShopControl::Awake() {
  datas = catalogue.characters;
  wheelDatas = catalogue.wheels;
  // One preview per skin: a screen with fewer shows only as many skins.
  if (characterShopUIs.size() != datas.size()) {
    engine::Log::Error("ShopControl: expected one preview per skin of the catalogue");
    // Keeps every position in datas valid in characterShopUIs, which Preview relies on. Four skins
    // with three previews leave three skins; four skins with five previews stay at four.
    datas.resize(std::min(datas.size(), characterShopUIs.size()));
  }
}

void ShopControl::Start() {
  btnNext->AddEvent(ui::Action(this, &ShopControl::NextOnClick));
  btnPrevious->AddEvent(ui::Action(this, &ShopControl::PreviousOnClick));
  btnTabCharacter->AddEvent(ui::Action(this, &ShopControl::TabCharacterOnClick));
  btnTabVihicle->AddEvent(ui::Action(this, &ShopControl::TabWheelOnClick));
  btnUse->AddEvent(ui::Action(this, &ShopControl::UseOnClick));
  btnUnLockByAds->AddEvent(ui::Action(this, &ShopControl::UnLockByAdsOnClick));
  BtnBuy->AddEvent(ui::Action(this, &ShopControl::BuyOnClick));
  uiSelectItemContainer->Init(datas);
  uiSelectItemContainerWheel->Init(wheelDatas);
  // Both events are static and shared with the grid cells, which raise them with the tapped cell's
  // position.
  AcSelectCharacter.Subscribe(this, [this](int i) { SelectCharacter(i); });
  AcSelectWheel.Subscribe(this, [this](int i) { SelectWheel(i); });
}

void ShopControl::OnDestroy() {
  // The static events outlive this object and their handlers capture it, so a subscription left
  // behind would call into a destroyed shop.
  AcSelectCharacter.Unsubscribe(this);
  AcSelectWheel.Unsubscribe(this);
  btnNext->RemoveEvent(ui::Action(this, &ShopControl::NextOnClick));
  btnPrevious->RemoveEvent(ui::Action(this, &ShopControl::PreviousOnClick));
  btnTabCharacter->RemoveEvent(ui::Action(this, &ShopControl::TabCharacterOnClick));
  btnTabVihicle->RemoveEvent(ui::Action(this, &ShopControl::TabWheelOnClick));
}

// Opens the shop on the skin and vehicle in use, always on the skins tab. Nothing happens if
// either list is empty, since the refreshes index them unchecked.
void ShopControl::OnEnable() {
  if (datas.empty() || wheelDatas.empty()) return;
  const SaveData& save = rewards::Save();
  // SetWheelSkins turns wheelIndex back into a WheelType, so the saved value is stored directly
  // first. The search further down then sets the position, which is the same number in a catalogue
  // that LoadCatalogue accepted.
  wheelIndex = static_cast<int>(save.UsedWheel);
  SetWheelSkins();
  auto used = compat::ranges::find(datas, save.UsedCharacter, &CharacterDataSo::Type);
  // If trimming removed the skin in use, index keeps the value it had.
  if (used != datas.end()) index = static_cast<int>(used - datas.begin());
  Preview()->MoveIn();
  auto wheel = compat::ranges::find(wheelDatas, save.UsedWheel, &WheelDataSo::Type);
  if (wheel != wheelDatas.end()) wheelIndex = static_cast<int>(wheel - wheelDatas.begin());
  TypeTab = ShopTabType::TabCharacter;
  RefreshCharacterTab();
  // May move index to the tutorial's skin, so it comes before the final switch to the skins tab,
  // which redraws from that index.
  CheckTutorial();
  TabCharacterOnClick();
}

void ShopControl::OnDisable() {
  // The previews may be gone already when the scene closes.
  if (CharacterShopUI* preview = datas.empty() ? nullptr : Preview()) preview->MoveOut();
}

// Reads index at the moment of the call, so callers that slide between skins call it once before
// and once after changing index. The result can be null when the preview is already destroyed.
CharacterShopUI* ShopControl::Preview() const {
  return characterShopUIs[static_cast<size_t>(index)].get();
}

// Dresses all previews, not just the one on show, so the rider that slides in next already has the
// chosen vehicle.
void ShopControl::SetWheelSkins() {
  for (const engine::Ref<CharacterShopUI>& preview : characterShopUIs)
    if (preview) preview->SetSkin(static_cast<WheelType>(wheelIndex));
}

void ShopControl::ShowPrice(int32_t price) {
  bool affordable = rewards::Save().Coin >= price;
  imgFrameBy->color = affordable ? FrameByActive : FrameByDeactive;
  // Worked out in 64 bits. At price 500 with 320 coins, 180 are missing: that number picks the
  // plural form and is also put into the text. With 800 coins it is -300, passed along with
  // affordable set to true.
  int64_t missing = int64_t{price} - rewards::Save().Coin;
  BtnBuy->SetState(affordable, content::Strings::Plural("shop.short", missing,
                                                        {content::Strings::Number(missing)}));
  txtValue->text = content::Strings::Number(price);
}

// Shows one of three states: not owned gives the ad and buy buttons with the arrow, owned but not
// in use gives the use button, and owned and in use gives the used mark.
void ShopControl::RefreshCharacterTab() {
  const SaveData& save = rewards::Save();
  const CharacterDataSo& s = datas[static_cast<size_t>(index)];
  bool owned = s.IsUnlocked(save);
  bool use = owned && s.Type != save.UsedCharacter;
  Show(&btnUnLockByAds->gameObject(), !owned);
  Show(arrow, !owned);
  Show(&BtnBuy->gameObject(), !owned);
  Show(&btnUse->gameObject(), use);
  Show(goUsed, owned && !use);
  // These badges belong to vehicles; hiding them clears what the other tab may have left on.
  Show(goSpin, false);
  Show(goDaily, false);
  ShowPrice(s.Price);
  // Only moves the frame. The selection events are raised by taps alone, so this does not call
  // back into SelectCharacter.
  uiSelectItemContainer->SetSelect(index);
}

void ShopControl::RefreshWheelTab() {
  SetWheelSkins();
  const SaveData& save = rewards::Save();
  const WheelDataSo& w = wheelDatas[static_cast<size_t>(wheelIndex)];
  bool owned = w.IsUnlocked(save);
  // Vehicles won by spin or daily login get neither the buy nor the ad button. For a locked
  // LuckySpin vehicle, buy and use are both false, which leaves the spin badge and the mark below.
  bool buy = !owned && w.acquisitionType == AcquisitionType::CoinPurchase;
  bool use = owned && w.Type != save.UsedWheel;
  Show(&btnUnLockByAds->gameObject(), buy);
  Show(arrow, buy);
  Show(&BtnBuy->gameObject(), buy);
  Show(&btnUse->gameObject(), use);
  // A locked spin or daily vehicle shows its badge beside this mark.
  Show(goUsed, !buy && !use);
  Show(goSpin, !owned && w.acquisitionType == AcquisitionType::LuckySpin);
  Show(goDaily, !owned && w.acquisitionType == AcquisitionType::DaylyLogin);
  ShowPrice(w.Price);
  uiSelectItemContainerWheel->SetSelect(wheelIndex);
}

void ShopControl::Refresh() {
  if (TypeTab == ShopTabType::TabWheel)
    RefreshWheelTab();
  else
    RefreshCharacterTab();
}

void ShopControl::NextOnClick() {
  // Must precede the change of index, or the wrong preview would leave. After the last skin the
  // position wraps: with four skins, 3 becomes 0.
  Preview()->MoveOut();
  index = (index + 1) % Previews();
  Preview()->MoveIn();
  RefreshCharacterTab();
}

void ShopControl::PreviousOnClick() {
  // The step happens in the callback, from whichever skin is current by then, and is dropped if
  // the shop was destroyed meanwhile.
  rewards::ShowInterstitial(rewards::WhileAlive(this, &ShopControl::ShowPrevious),
                            "PreviousOnClick");
}

void ShopControl::ShowPrevious() {
  Preview()->MoveMid2In();
  // The count is added before subtracting because % keeps the sign in C++: from 0 with four skins
  // this gives 3, where -1 % 4 would stay -1.
  index = (index + Previews() - 1) % Previews();
  Preview()->MoveMidFromOut();
  RefreshCharacterTab();
}

// Jumps straight to skin i, using the moves of NextOnClick when going up and those of ShowPrevious
// when going down. From 1 to 3, skin 2 is never shown. Positions out of range are ignored.
void ShopControl::SelectCharacter(int i) {
  if (i < 0 || i >= Previews()) return;
  if (index < i) {
    Preview()->MoveOut();
    index = i;
    Preview()->MoveIn();
  } else {
    Preview()->MoveMid2In();
    index = i;
    Preview()->MoveMidFromOut();
  }
  RefreshCharacterTab();
}

// Vehicles have no previews of their own: choosing one re-dresses the riders instead of sliding
// between them.
void ShopControl::SelectWheel(int i) {
  if (i < 0 || i >= static_cast<int>(wheelDatas.size())) return;
  wheelIndex = i;
  SetWheelSkins();
  RefreshWheelTab();
}

// Has no tutorial check, unlike the vehicle tab, because OnEnable opens the shop through it during
// the tutorial too.
void ShopControl::TabCharacterOnClick() {
  TypeTab = ShopTabType::TabCharacter;
  canvasGroupChacracter->alpha = 1;
  canvasGroupVehicle->alpha = 0;
  Show(goContainerChar, true);
  Show(goContainerVehicle, false);
  RefreshCharacterTab();
}

void ShopControl::TabWheelOnClick() {
  // Holds the player on the skins tab while the tutorial is due.
  if (shoptutorial::Due()) return;
  TypeTab = ShopTabType::TabWheel;
  canvasGroupChacracter->alpha = 0;
  canvasGroupVehicle->alpha = 1;
  Show(goContainerChar, false);
  Show(goContainerVehicle, true);
  RefreshWheelTab();
}

// Changes only what is equipped. It does not test ownership itself: the refreshes show this button
// only for an owned item that is not in use.
void ShopControl::UseOnClick() {
  SaveData& save = rewards::Save();
  if (TypeTab == ShopTabType::TabWheel) {
    save.UsedWheel = wheelDatas[static_cast<size_t>(wheelIndex)].Type;
    rewards::LogEvent("Use_Vehicle_" + Name(save.UsedWheel));
  } else {
    save.UsedCharacter = datas[static_cast<size_t>(index)].Type;
    rewards::LogEvent("Use_skin_" + Name(save.UsedCharacter));
  }
  Refresh();
}

// Affordability is judged in ShowPrice, which sets the button's state; here the price is simply
// deducted.
void ShopControl::BuyOnClick() {
  if (rewards::IsTutShop()) FinishTutorial();
  SaveData& save = rewards::Save();
  if (TypeTab == ShopTabType::TabWheel) {
    const WheelDataSo& w = wheelDatas[static_cast<size_t>(wheelIndex)];
    // UpdateCoin takes a change, not a new total: a price of 500 is passed as -500.
    save.UpdateCoin(-w.Price);
    UnlockWheel(w);
  } else {
    const CharacterDataSo& s = datas[static_cast<size_t>(index)];
    save.UpdateCoin(-s.Price);
    UnlockCharacter(s);
  }
  // Comes last so that ShowPrice sees the reduced coins and the buttons see the new ownership.
  Refresh();
}

void ShopControl::UnLockByAdsOnClick() {
  // The tab is settled at the tap, while the item is looked up only when the reward arrives.
  if (TypeTab == ShopTabType::TabWheel)
    return rewards::ShowRewarded(rewards::WhileAlive(this, &ShopControl::RewardWheel),
                                 "UnLockVehicle");
  rewards::ShowRewarded(rewards::WhileAlive(this, &ShopControl::RewardCharacter),
                        "UnLockCharacter");
}

// The rewards act on the item on show when the ad closes.
void ShopControl::RewardWheel() {
  UnlockWheel(wheelDatas[static_cast<size_t>(wheelIndex)]);
  RefreshWheelTab();
}

void ShopControl::RewardCharacter() {
  if (rewards::IsTutShop()) FinishTutorial();
  UnlockCharacter(datas[static_cast<size_t>(index)]);
  RefreshCharacterTab();
}

// Equips the skin as well as recording it, so an unlocked skin is in use at once. Taking the coins
// is left to BuyOnClick, since the ad path shares this method.
void ShopControl::UnlockCharacter(const CharacterDataSo& s) {
  SaveData& save = rewards::Save();
  rewards::LogEvent("Click_buy_skin_" + Name(s.Type));
  save.UsedCharacter = s.Type;
  rewards::LogEvent("Use_skin_" + Name(s.Type));
  // Listed once, even if an ad's reward arrives for a skin owned meanwhile.
  if (!s.IsUnlocked(save)) save.CharacterData.push_back(s.Type);
  screens::PlayOnce(sfxPurchase);
  // Has to follow the change to the save, because each cell asks again whether its item is
  // unlocked before drawing its lock.
  uiSelectItemContainer->UpdateUI();
}

// The vehicle counterpart of UnlockCharacter: equips, records ownership once, then redraws the
// locks of the vehicle grid.
void ShopControl::UnlockWheel(const WheelDataSo& w) {
  SaveData& save = rewards::Save();
  rewards::LogEvent("Click_buy_skin_" + Name(w.Type));
  save.UsedWheel = w.Type;
  rewards::LogEvent("Use_skin_" + Name(w.Type));
  if (!w.IsUnlocked(save)) save.WheelData.push_back(w.Type);
  screens::PlayOnce(sfxPurchase);
  uiSelectItemContainerWheel->UpdateUI();
}

void ShopControl::CheckTutorial() {
  bool tutorial = shoptutorial::Due();
  Show(HandUse, tutorial);
  Show(HandBack, false);
  // kTutorialSkin is used as a position in datas, so reordering the catalogue's skins changes
  // which one the tutorial shows.
  if (tutorial) SelectCharacter(static_cast<int>(kTutorialSkin));
  // Leaving is blocked until FinishTutorial enables the button again; the text gives the reason.
  btnBack->SetState(!tutorial, content::Strings::Get("shop.tutorial.back"));
}

// Any purchase ends the tutorial, also one made before it was due; the hand
// points back only when the tutorial was on.
void ShopControl::FinishTutorial() {
  // Due() is read before the saved flag is cleared below, so the hand reflects the tutorial as it
  // stood at the purchase.
  Show(HandBack, shoptutorial::Due());
  Show(HandUse, false);
  rewards::IsTutShop(false);
  btnBack->SetState(true);
}

// The quoted names are the keys screen data must use, spelled as here, so renaming a member does
// not rename its key. The two frame colours and the purchase sound are not marked Required; the
// buttons, grids, canvas groups and price widgets are, and the methods above use them without a
// null check.
void ShopControl::Describe(content::TypeBuilder<ShopControl>& t) {
  t.Field("catalogue", &ShopControl::catalogue, content::Required)
      .Field("characterShopUIs", &ShopControl::characterShopUIs, content::Required)
      .Field("uiSelectItemContainer", &ShopControl::uiSelectItemContainer, content::Required)
      .Field("uiSelectItemContainerWheel", &ShopControl::uiSelectItemContainerWheel,
             content::Required)
      .Field("btnNext", &ShopControl::btnNext, content::Required)
      .Field("btnPrevious", &ShopControl::btnPrevious, content::Required)
      .Field("btnTabCharacter", &ShopControl::btnTabCharacter, content::Required)
      .Field("btnTabVihicle", &ShopControl::btnTabVihicle, content::Required)
      .Field("btnUse", &ShopControl::btnUse, content::Required)
      .Field("BtnBuy", &ShopControl::BtnBuy, content::Required)
      .Field("btnUnLockByAds", &ShopControl::btnUnLockByAds, content::Required)
      .Field("btnBack", &ShopControl::btnBack, content::Required)
      .Field("canvasGroupChacracter", &ShopControl::canvasGroupChacracter, content::Required)
      .Field("canvasGroupVehicle", &ShopControl::canvasGroupVehicle, content::Required)
      .Field("goContainerChar", &ShopControl::goContainerChar, content::Required)
      .Field("goContainerVehicle", &ShopControl::goContainerVehicle, content::Required)
      .Field("imgFrameBy", &ShopControl::imgFrameBy, content::Required)
      .Field("FrameByActive", &ShopControl::FrameByActive)
      .Field("FrameByDeactive", &ShopControl::FrameByDeactive)
      .Field("txtValue", &ShopControl::txtValue, content::Required)
      .Field("goUsed", &ShopControl::goUsed, content::Required)
      .Field("goSpin", &ShopControl::goSpin, content::Required)
      .Field("goDaily", &ShopControl::goDaily, content::Required)
      .Field("arrow", &ShopControl::arrow, content::Required)
      .Field("HandUse", &ShopControl::HandUse, content::Required)
      .Field("HandBack", &ShopControl::HandBack, content::Required)
      .Field("sfxPurchase", &ShopControl::sfxPurchase);
}
