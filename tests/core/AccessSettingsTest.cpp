/*
 * Checks the four access settings through their static getters and setters, which work on
 * whichever save store is current. The tests open that store on a temporary folder owned by the
 * fixture; closing it and opening the same folder again stands in for a restart of the game.
 */
#include "core/AccessSettings.h"

#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempDir.h"

namespace {

using store::SaveStore;

class AccessSettingsTest : public ::testing::Test {
 protected:
  // Runs before `dir` is destroyed, so the store is closed while its folder still exists.
  void TearDown() override { SaveStore::CloseCurrent(); }
  storetest::TempDir dir;
};

TEST_F(AccessSettingsTest, AFreshSaveShakesAtMediumSizeRightHandedWithFullEffects) {
  SaveStore::Open(dir.path());
  EXPECT_TRUE(AccessSettings::ScreenShake());
  EXPECT_EQ(AccessSettings::Size(), ControlSize::Medium);
  EXPECT_FALSE(AccessSettings::LeftHanded());
  EXPECT_FALSE(AccessSettings::ReducedEffects());
}

TEST_F(AccessSettingsTest, EveryChoiceSurvivesARestartAndEachChangeIsAnnounced) {
  int changes = 0;
  AccessSettings::Changed.Subscribe(this, [&] { ++changes; });
  SaveStore::Open(dir.path());
  AccessSettings::SetScreenShake(false);
  AccessSettings::SetSize(ControlSize::Large);
  AccessSettings::SetLeftHanded(true);
  AccessSettings::SetReducedEffects(true);
  // The callback refers to the local `changes`, so it has to go before this function returns.
  AccessSettings::Changed.Unsubscribe(this);
  EXPECT_EQ(changes, 4);
  SaveStore::CloseCurrent();

  SaveStore::Open(dir.path());
  EXPECT_FALSE(AccessSettings::ScreenShake());
  EXPECT_EQ(AccessSettings::Size(), ControlSize::Large);
  EXPECT_TRUE(AccessSettings::LeftHanded());
  EXPECT_TRUE(AccessSettings::ReducedEffects());
}

TEST_F(AccessSettingsTest, AStoredSizeOutsideTheThreeIsHeldAtTheNearestOne) {
  struct Case {
    int32_t stored;
    ControlSize read;
  };
  SaveStore& s = SaveStore::Open(dir.path());
  // Stored sizes run from 0 to 2, so -4 is read as Small and 99 as Large.
  for (Case c : {Case{-4, ControlSize::Small}, Case{0, ControlSize::Small},
                 Case{2, ControlSize::Large}, Case{99, ControlSize::Large}}) {
    s.SetInt(SaveKeys::ControlSize.name, c.stored);
    EXPECT_EQ(AccessSettings::Size(), c.read) << c.stored;
  }
  s.SetString(SaveKeys::ControlSize.name, "huge");
  EXPECT_EQ(AccessSettings::Size(), ControlSize::Medium) << "a value of another kind";
}

}  // namespace
