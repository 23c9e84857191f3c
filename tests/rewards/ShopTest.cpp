/*
 * Drives the shop through its buttons and checks buying, ad unlocks, paging, the first-launch
 * tutorial and the size of the previews. Most tests start from a played save, set coins or
 * ownership directly, and then open the shop, which shows its buttons by what the save holds.
 * After a tap they compare the save, the visible buttons and the logged events, running the clock
 * where an animation or an ad has to end first.
 */
#include "RewardScreens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "rewards/CharacterShopUI.h"
#include "rewards/PanelShop.h"
#include "rewards/RewardsContext.h"
#include "rewards/UISelectItemContainer.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "services/AdjustManager.h"

namespace {

using Strings = std::vector<std::string>;

class ShopTest : public rewardstest::RewardScreens {
 protected:
  // The local x of the preview of skin i; 0 is the middle, where the chosen skin stands.
  float PreviewX(int i) {
    return Shop().characterShopUIs[static_cast<size_t>(i)]->transform().localPosition().x;
  }
};

// From a fresh save: the tutorial's coins buy the second skin, which ends the
// shop tutorial; home opens up and the next level spawns the new skin.
TEST_F(ShopTest, TheShopTutorialOfAFirstLaunchRunsEndToEnd) {
  StartGame();
  WinAndWait();
  Tap("PanelWinLose/btnBackHome");
  vm.Run(1);
  OpenShop();
  EXPECT_EQ(Shop().index, 1) << "the tutorial opens on the second skin";
  EXPECT_TRUE(Shown("ShopControl/HandUse"));
  EXPECT_FALSE(Interactable("ShopControl/btnBack"));
  // Three taps that the tutorial must ignore. They are made together, and the checks below then
  // tell which of them got through.
  Tap("ShopControl/btnBack");
  Tap("ShopControl/btnTabVihicle");
  Tap("Skin3");
  vm.Run(0.5);
  EXPECT_TRUE(Shown("ShopControl/BtnBuy")) << "back does nothing";
  EXPECT_EQ(Shop().TypeTab, ShopTabType::TabCharacter) << "nor does the vehicle tab";
  EXPECT_EQ(Shop().index, 1) << "nor a tap in the grid";

  // The win and the tutorial leave 25 coins; the second skin costs 20, which leaves the 5 checked
  // after the purchase.
  ASSERT_EQ(Coins(), 25);
  ASSERT_TRUE(Interactable("ShopControl/BtnBuy"));
  // Remembers the number of events so far, so that EventsSince returns only those of the purchase
  // and their order can be compared.
  size_t before = analytics->events.size();
  Tap("ShopControl/BtnBuy");
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(Save().CharacterData, std::vector<CharacterType>{CharacterType::Dapper_Gent});
  EXPECT_EQ(Save().UsedCharacter, CharacterType::Dapper_Gent);
  EXPECT_EQ(EventsSince(before), (Strings{"Click_buy_skin_Dapper_Gent", "Use_skin_Dapper_Gent"}));
  EXPECT_FALSE(rewards::IsTutShop());
  EXPECT_TRUE(Shown("ShopControl/HandBack"));
  EXPECT_TRUE(Shown("ShopControl/goUsed"));

  Tap("ShopControl/btnBack");
  vm.Run(1);
  EXPECT_EQ(Logged("Click_back_shop"), 1);
  ASSERT_TRUE(Interactable("PanelHome/btnPlay"));
  // Starts a level to prove that the bought skin reaches the spawned rider and not only the save.
  Tap("PanelHome/btnPlay");
  WaitForRider();
  EXPECT_EQ(Rider()->CharacterType, CharacterType::Dapper_Gent);
  EXPECT_EQ(Rider()->WheelType, WheelType::Origin);
}

class ShopPriceTest : public ShopTest, public ::testing::WithParamInterface<int64_t> {};

TEST_P(ShopPriceTest, BuyingNeedsExactlyThePrice) {
  int64_t coins = GetParam();
  StartPlayed();
  // Set before the shop opens, so the button and its frame are first drawn for this amount.
  Save().Coin = coins;
  OpenShop();
  Tap("Skin3");  // the_Titan, 600 coins
  vm.Run(1.1);
  ASSERT_EQ(Shop().index, 3);
  bool enough = coins >= 600;
  EXPECT_EQ(Interactable("ShopControl/BtnBuy"), enough);
  // The frame colour is compared by red, green and blue only; alpha is left out.
  ui::Color frame = Shop().imgFrameBy->color,
            want = enough ? Shop().FrameByActive : Shop().FrameByDeactive;
  EXPECT_EQ(std::tie(frame.r, frame.g, frame.b), std::tie(want.r, want.g, want.b));
  EXPECT_EQ(Text("ShopControl/txtValue"), "600");
  // Tapped in both cases: with 599 coins the disabled button must change nothing, with 600 the
  // purchase must leave exactly 0.
  Tap("ShopControl/BtnBuy");
  EXPECT_EQ(Shown("ShopControl/BtnBuy"), !enough) << "an owned skin is not for sale";
  EXPECT_EQ(Coins(), enough ? 0 : 599);
  EXPECT_EQ(Save().CharacterData.size(), enough ? 1u : 0u) << "bought once";
  EXPECT_EQ(Save().UsedCharacter, enough ? CharacterType::the_Titan : CharacterType::AgentNoir);
}

INSTANTIATE_TEST_SUITE_P(OneBelowAndExactly, ShopPriceTest, ::testing::Values(599, 600),
                         [](const auto& p) { return "Coins" + std::to_string(p.param); });

TEST_F(ShopTest, SpinAndDailyVehiclesShowOnlyTheirBadgeUntilWonElsewhere) {
  StartPlayed();
  Save().Coin = 10'000;
  OpenShop();
  Tap("ShopControl/btnTabVihicle");
  ASSERT_EQ(Shop().TypeTab, ShopTabType::TabWheel);
  // The cell to tap and which of the buy button and the two badges it must show. The ad button is
  // expected to follow the buy button.
  struct Row {
    const char* cell;
    bool buy, spin, daily;
  };
  for (Row r : {Row{"Wheel1", true, false, false}, Row{"Wheel3", false, false, true},
                Row{"Wheel5", false, true, false}}) {
    Tap(r.cell);
    EXPECT_EQ(Shown("ShopControl/BtnBuy"), r.buy) << r.cell;
    EXPECT_EQ(Shown("ShopControl/btnUnLockByAds"), r.buy) << r.cell;
    EXPECT_EQ(Shown("ShopControl/goSpin"), r.spin) << r.cell;
    EXPECT_EQ(Shown("ShopControl/goDaily"), r.daily) << r.cell;
    EXPECT_FALSE(Shown("ShopControl/btnUse")) << r.cell;
  }
  // The vehicle is added to the save by hand, and the shop is closed and reopened so that it shows
  // the new ownership.
  Save().WheelData.push_back(WheelType::bike_5);  // won in the lucky spin
  Tap("ShopControl/btnBack");
  vm.Run(1);
  OpenShop();
  Tap("ShopControl/btnTabVihicle");
  Tap("Wheel5");
  EXPECT_FALSE(Shown("ShopControl/goSpin"));
  size_t before = analytics->events.size();
  Tap("ShopControl/btnUse");
  EXPECT_EQ(Save().UsedWheel, WheelType::bike_5);
  EXPECT_EQ(EventsSince(before), Strings{"Use_Vehicle_bike_5"});
  EXPECT_TRUE(Shown("ShopControl/goUsed"));
}

TEST_F(ShopTest, PagingWrapsBothWaysAndDrivesThePreviews) {
  StartPlayed();
  OpenShop();
  ASSERT_EQ(Shop().index, 0);
  Tap("ShopControl/btnPrevious");
  // The list has four skins, so stepping back from 0 gives 3, and stepping on from 3 gives 0.
  EXPECT_EQ(Shop().index, 3) << "previous from the first is the last";
  vm.Run(1.1);
  EXPECT_FLOAT_EQ(PreviewX(3), 0);
  // The sign tells the direction: paging back sends the old preview to the left, paging on sends
  // it to the right.
  EXPECT_LT(PreviewX(0), -500) << "the first backed off the way it came";
  Tap("ShopControl/btnNext");
  EXPECT_EQ(Shop().index, 0) << "next from the last is the first";
  vm.Run(1.1);
  EXPECT_FLOAT_EQ(PreviewX(0), 0);
  EXPECT_GT(PreviewX(3), 500) << "the last drove out at the far side";
}

TEST_F(ShopTest, AnAdUnlocksOnlyWhenWatchedToTheEnd) {
  StartPlayed();
  OpenShop();
  Tap("Skin2");
  vm.Run(1.1);
  // The outcome is queued before the tap that shows the ad. The first ad ends without a reward and
  // must leave the save empty, the second is watched to the end.
  QueueRewarded(sdk::ShowOutcome::RewardWithheld);
  Tap("ShopControl/btnUnLockByAds");
  vm.Run(10);
  EXPECT_TRUE(Save().CharacterData.empty());
  QueueRewarded(sdk::ShowOutcome::Complete);
  Tap("ShopControl/btnUnLockByAds");
  vm.Run(10);
  EXPECT_EQ(Save().CharacterData, std::vector<CharacterType>{CharacterType::Fryer});
  EXPECT_EQ(Save().UsedCharacter, CharacterType::Fryer);
  // Skin2 is item 2 of the grid, and its lock must vanish while the shop is still open.
  EXPECT_FALSE(Shop().uiSelectItemContainer->items[2]->goLock->activeSelf());
}

class ShopUserTest : public ShopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShopUserTest, PaidUsersSeeSmallerPreviews) {
  bool organic = GetParam();
  StartPlayed();
  // Set after the game has started but before the shop opens, because the scale is checked right
  // after opening.
  services::AdjustManager::SetIsUserOrganic(organic);
  OpenShop();
  engine::Transform* content = UIManager::Instance->Get<PanelShop>().contentCharacter.get();
  EXPECT_FLOAT_EQ(content->localScale().x, organic ? 1.0f : 0.8f);
}

INSTANTIATE_TEST_SUITE_P(OrganicOrNot, ShopUserTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Organic" : "Paid"; });

}  // namespace
