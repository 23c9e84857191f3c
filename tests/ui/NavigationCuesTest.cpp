/*
 * Checks the hints that tell a player what a button does or why it does nothing: the notice behind
 * a dimmed button or locked level, the icon of a destination and the pressed look of a held drive
 * button. Taps go through the real panels. In these tests StartGame leads into the tutorial, while
 * StartPlayed(0) lands on the home screen with the tutorial done. Notice() reads the text now on
 * show, and Icon() gives sprites that are compared by pointer.
 */
#include <string>

#include "platform/ui/Image.h"
#include "ui/DimmedNotice.h"
#include "ui/GameFixture.h"
#include "ui/HoldButton.h"
#include "ui/PanelGamePlay.h"
#include "ui/PanelHome.h"
#include "ui/PanelLevel.h"
#include "ui/UILevelItem.h"

namespace {

class NavigationCuesTest : public uitest::GameFixture {
 protected:
  // Keeps two cases apart: "(no notice)" means the component does not exist, while an empty string
  // means that it exists and shows nothing. A missing notice therefore cannot pass for one that
  // has faded.
  std::string Notice() {
    auto* notice = UIManager::Instance->gameObject().GetComponent<DimmedNotice>();
    return notice ? notice->Shown() : "(no notice)";
  }
  // Gives null for a missing button, a button without an "Icon" child and an image without a
  // sprite. Two nulls would compare equal, so the tests first assert that one side is not null.
  static const ui::Sprite* Icon(const ButtonBase* button) {
    auto* icon = button ? button->transform().Find("Icon") : nullptr;
    return icon ? icon->gameObject().GetComponent<ui::Image>()->sprite : nullptr;
  }
};

TEST_F(NavigationCuesTest, ADimmedButtonSaysWhyWhenTappedAndAWorkingOneSaysNothing) {
  StartGame();
  Tap("PanelGamePlay/btnPause");
  vm.Run(1);
  Tap("PanelPause/btnBack2Home");
  EXPECT_EQ(Notice(), "完成教程后才能使用") << "leaving is held back during the tutorial";
  // Waits just past the time a notice stands, so the next tap is checked against a fresh notice
  // and not a leftover one.
  vm.Run(DimmedNotice::kShownSeconds + 0.1);
  EXPECT_EQ(Notice(), "") << "the reason goes after a moment";
  Tap("PanelPause/btnSkipLevel");
  EXPECT_EQ(Notice(), "完成教程后才能使用");
  // The reason stands over the replay button above; a tap there still replays.
  engine::Vec2 over = UIManager::Instance->gameObject()
                          .transform()
                          .Find("DimmedNotice")
                          ->gameObject()
                          .GetComponent<ui::RectTransform>()
                          ->CanvasCenter();
  // The pointer goes to a canvas point instead of a named button, so whatever takes touches there
  // receives it. The pause pop-up closing below shows that the tap reached the replay button
  // through the notice. Press and release get a frame each.
  vm.engine.input().PushPointer({1, engine::PointerEvent::Phase::Down, over});
  vm.Frame();
  vm.engine.input().PushPointer({1, engine::PointerEvent::Phase::Up, over});
  vm.Frame();
  vm.Run(DimmedNotice::kShownSeconds + 0.1);
  EXPECT_FALSE(PanelPause::IsShow);
  EXPECT_EQ(Notice(), "");
  vm.Run(1);
  Finish();
  vm.Run(1.5);
  Tap("PanelWinLose/btnBackHome");
  vm.Run(2);
  ASSERT_TRUE(Shown("PanelHome/HandShop"));
  Tap("PanelHome/btnPlay");
  // Finishing the tutorial leads to the shop step, and until that is done the play button answers
  // with a reason instead of starting a run.
  EXPECT_EQ(Notice(), "先去商店买下新皮肤吧") << "the shop step comes first";
  EXPECT_FALSE(PanelWinLose::IsShow);
}

TEST_F(NavigationCuesTest, LockedLevelsShowTheirNumberAndSayHowTheyOpen) {
  StartPlayed(0);
  Tap("PanelHome/btnSelectMap");
  vm.Run(1);
  auto& items = UIManager::Instance->Get<PanelLevel>().items;
  // Index 5 is used next. Item 0 is the tutorial, so an item's index is also the number it shows.
  ASSERT_GT(items.size(), 5u);
  UILevelItem& locked = *items[5];
  ASSERT_TRUE(locked.lockFrame->gameObject().activeSelf());
  EXPECT_EQ(locked.txtLevel->text, "5");
  EXPECT_TRUE(locked.txtLevel->gameObject().activeInHierarchy());
  // Siblings are drawn in order, so the higher index ends up on top.
  EXPECT_GT(locked.txtLevel->transform().GetSiblingIndex(),
            locked.lockFrame->transform().GetSiblingIndex())
      << "the number is drawn over the lock";
  engine::Vec2 at = locked.btnSelect->GetComponent<ui::RectTransform>()->CanvasCenter();
  vm.engine.input().PushPointer({1, engine::PointerEvent::Phase::Down, at});
  vm.Frame();
  vm.engine.input().PushPointer({1, engine::PointerEvent::Phase::Up, at});
  vm.Frame();
  EXPECT_EQ(Notice(), "通过上一关后解锁");
  // Gives a wrongly started level time to replace the list before the list is checked.
  vm.Run(1);
  EXPECT_TRUE(UIManager::Instance->Get<PanelLevel>().IsShowing) << "a locked level does not start";
}

TEST_F(NavigationCuesTest, EachRunButtonShowsWhereItLeads) {
  StartPlayed(0);
  const PanelGamePlay& run = UIManager::Instance->Get<PanelGamePlay>();
  const PanelWinLose& result = UIManager::Instance->Get<PanelWinLose>();
  // The run's house button opens the level list, so it shows the list's icon.
  ASSERT_NE(Icon(run.btnHome.get()), nullptr);
  EXPECT_EQ(Icon(run.btnHome.get()),
            Icon(UIManager::Instance->Get<PanelHome>().btnSelectMap.get()));
  ASSERT_NE(Icon(result.btnWatch.get()), nullptr);
  EXPECT_NE(Icon(result.btnWatch.get()), Icon(result.btnNext.get()));
  // Watching an ad has the same icon after a win and after a loss, and it differs from the one for
  // going on.
  EXPECT_EQ(Icon(result.btnWatchLose.get()), Icon(result.btnWatch.get()));
  EXPECT_EQ(Icon(result.btnWatch.get()), ui::Sprite::Find("eye"));
  Tap("PanelHome/btnPlay");
  Tap("PanelGamePlay/btnHome");
  vm.Run(1);
  EXPECT_TRUE(UIManager::Instance->Get<PanelLevel>().IsShowing) << "where its icon says";
}

TEST_F(NavigationCuesTest, AHeldDriveButtonLooksPressedUntilReleased) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  WaitForRider();
  engine::GameObject* right = app::FindScriptTarget("PanelGamePlay/btnright");
  ASSERT_NE(right, nullptr);
  auto* button = right->GetComponent<HoldButton>();
  auto* face = right->GetComponent<ui::Image>();
  // Colour and scale are copied before the press, as the same objects are changed by it.
  const ui::Color rest = face->color;
  const engine::Vec2 scale = right->transform().localScale();
  Press("PanelGamePlay/btnright");
  EXPECT_TRUE(button->LooksPressed());
  EXPECT_LT(right->transform().localScale().x, scale.x);
  // Comparing the sums of the three channels tests for a darker face without fixing how much
  // darker.
  EXPECT_LT(face->color.r + face->color.g + face->color.b, rest.r + rest.g + rest.b);
  Release("PanelGamePlay/btnright");
  EXPECT_FALSE(button->LooksPressed());
  // Compared exactly: a scale that came back slightly off would drift with repeated presses.
  EXPECT_EQ(right->transform().localScale().x, scale.x);
  EXPECT_EQ(face->color.r, rest.r);

  // Switched off while held (the finish does), it still comes back on release.
  Press("PanelGamePlay/btnright");
  // The button is switched off while the pointer is still down, so the release reaches a disabled
  // button and must restore the look all the same.
  button->SetState(false);
  Release("PanelGamePlay/btnright");
  EXPECT_FALSE(button->LooksPressed());
  EXPECT_EQ(right->transform().localScale().x, scale.x);
}

}  // namespace
