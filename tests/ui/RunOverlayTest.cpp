/*
 * Checks the controls that lie over a running level: drive buttons under several fingers, replay,
 * the pause pop-up with its switches, home and skip, and the tutorial's hint hands. Most tests
 * start level 1 from the home screen, while the one for the hands needs StartGame, which enters
 * the tutorial. Results are read from the shared managers, the panels' static flags and the logged
 * events. Pausing stops game time, so waiting for things that need the game to run is done with
 * the pop-up closed.
 */
#include "platform/engine/Time.h"
#include "ui/Control.h"
#include "ui/GameFixture.h"
#include "ui/PanelGamePlay.h"

namespace {

using RunOverlayTest = uitest::GameFixture;

TEST_F(RunOverlayTest, RightHeldWithOneFingerStaysHeldWhileAnotherTapsJump) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  WaitForRider();
  Movement* drive = &*Rider()->movement;
  engine::GameObject* controls = app::FindScriptTarget("PanelGamePlay/gameControl");
  ASSERT_NE(controls, nullptr) << "a field reaches the element it names, whatever its name";
  // The script field is called gameControl while the object is named "Controls", so the lookup
  // must go by the field and not by the object's name.
  EXPECT_EQ(controls->name(), "Controls");
  ASSERT_NE(drive, nullptr);
  // Pointer ids stand for separate fingers. Finger 1 holds right while finger 2 presses and
  // releases jump, and that release must not end finger 1's hold.
  Press("PanelGamePlay/btnright", 1);
  vm.Run(0.5);
  Tap("PanelGamePlay/btnUp", 2);
  EXPECT_TRUE(drive->isMoveRight);
  Press("PanelGamePlay/btnleft", 0);  // the mouse
  // Left and right may be held together; neither press cancels the other.
  EXPECT_TRUE(drive->isMoveLeft);
  Release("PanelGamePlay/btnleft", 0);
  Release("PanelGamePlay/btnright", 1);
  EXPECT_FALSE(drive->isMoveRight);
  EXPECT_FALSE(drive->isMoveLeft);
}

TEST_F(RunOverlayTest, TheOverlaysReplayCancelsAPendingResult) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  Die();
  // Still inside the second between death and result, so the replay meets a result that is waiting
  // to open. The 3 s that follow would be ample for it to appear.
  vm.Run(0.6);
  Tap("PanelGamePlay/btnReplay");
  vm.Run(3.0);
  EXPECT_FALSE(PanelWinLose::IsShow);
  EXPECT_FALSE(Rider()->IsDie());
  EXPECT_EQ(Logged("Click_reset_2"), 1);
}

TEST_F(RunOverlayTest, PauseFreezesTimeUntilItsCloseStartsAndItsSwitchesFlipTheRecord) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  Tap("PanelGamePlay/btnPause");
  vm.Frame();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // Read before the tap, as the checks compare with the old value: if music was on, the record
  // must now say off and the source must be muted, so mute equals the old setting.
  bool music = DataManager::Instance->SaveData.IsMusic;
  Tap("PanelPause/btnMusic");
  Tap("PanelPause/btnHaptic");
  EXPECT_EQ(DataManager::Instance->SaveData.IsMusic, !music);
  EXPECT_FALSE(DataManager::Instance->SaveData.IsHaptic);
  EXPECT_EQ(SoundManager::Instance->musicAudio->mute(), music);
  Tap("PanelPause/btnClose");
  vm.Frame();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "time runs again during the outro";
  // One frame after the close, time already runs but the pop-up is still on its way out; 0.6 s
  // later it has gone.
  EXPECT_TRUE(Shown("PanelPause/btnClose"));
  vm.Run(0.6);
  EXPECT_FALSE(Shown("PanelPause/btnClose"));
}

TEST_F(RunOverlayTest, HomeFromPauseClosesAnOpenResultAndLeavesTheRun) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  WinAndWait();
  UIManager::Instance->Show<PanelPause>();
  vm.Frame();
  Tap("PanelPause/btnBack2Home");
  vm.Run(1.0);
  EXPECT_FALSE(PanelWinLose::IsShow);
  EXPECT_FALSE(Shown("PanelWinLose/btnNext"));
  EXPECT_TRUE(Shown("PanelHome/btnPlay"));
  // Going home takes down the rider and the map as well as closing the panels.
  EXPECT_EQ(Rider(), nullptr);
  EXPECT_EQ(MapController::Instance->czMap, nullptr);
  EXPECT_EQ(Logged("Click_btn_Home_2"), 1);
}

TEST_F(RunOverlayTest, ASkipThatGrantsNothingLeavesThePausePopUpUsableAndARewardSkips) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  // Lets the rewarded ad load before the pause, since the pop-up stops game time.
  vm.Run(5);
  Tap("PanelGamePlay/btnPause");
  vm.Run(0.5);
  QueueRewarded(sdk::ShowOutcome::RewardWithheld);
  Tap("PanelPause/btnSkipLevel");
  vm.Run(10);
  // The ad was shown but gave no reward, so the level stays and the pop-up remains open.
  EXPECT_EQ(CzLevel(), 1);
  ASSERT_TRUE(PanelPause::IsShow);
  Tap("PanelPause/btnClose");
  EXPECT_FALSE(PanelPause::IsShow) << "the pop-up takes touches again";
  vm.Run(3);  // the next rewarded ad loads while the game runs
  Tap("PanelGamePlay/btnPause");
  vm.Run(0.5);
  QueueRewarded(sdk::ShowOutcome::Complete);
  Tap("PanelPause/btnSkipLevel");
  vm.Run(10);
  EXPECT_EQ(CzLevel(), 2);
  EXPECT_FALSE(PanelPause::IsShow);
  // A level skipped for a reward counts as completed in the record, just as a won one does.
  EXPECT_GE(DataManager::Instance->SaveData.MaxMapCompleted, 1);
}

TEST_F(RunOverlayTest, TheHintHandsShowOnlyDuringTheTutorialAndHideWhatever) {
  StartGame();
  auto& overlay = UIManager::Instance->Get<PanelGamePlay>();
  overlay.ShowJumpHand();
  EXPECT_TRUE(Shown("PanelGamePlay/jumpHand"));
  EXPECT_EQ(Text("PanelGamePlay/txtTut"), "点击跳跃并按住右键移动");
  overlay.HideJumpHand();
  EXPECT_FALSE(Shown("PanelGamePlay/jumpHand"));
  // During the tutorial, hiding the jump hand changes the label to the next hint instead of
  // removing it.
  EXPECT_EQ(Text("PanelGamePlay/txtTut"), "按住即可前进") << "the label stays up";
  // From here on the tutorial counts as done: hiding a hand also removes the label, and asking for
  // a hand shows neither.
  GamePlay::Instance->IsTutorial(false);
  overlay.HideRightHand();
  EXPECT_FALSE(Shown("PanelGamePlay/rightHand")) << "hiding still hides";
  EXPECT_FALSE(Shown("PanelGamePlay/txtTut"));
  overlay.ShowRightHand();
  EXPECT_FALSE(Shown("PanelGamePlay/rightHand")) << "once the tutorial is done nothing shows";
  EXPECT_FALSE(Shown("PanelGamePlay/txtTut"));
}

}  // namespace
