/*
 * Checks the coin label that counts up to the saved total. SaveData::UpdateCoin adds to the total
 * and sets off the count, which runs for one second of scaled time; a closed counter takes the
 * total over when it is enabled. The tests step the clock by hand and read the label's text part
 * of the way through.
 */
#include "ui/UICoin.h"

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "ui/UiRig.h"

namespace {

/// A closed screen with a coin counter; the rig's click clip is its count sound.
struct CounterScene : uitest::UiRig {
  // The screen is switched off before it joins the world, so the counter starts out closed and a
  // test decides when it is first enabled.
  CounterScene() {
    auto root = NewRoot();
    screen = Element(*root, "Screen", {270, 480}, {540, 960});
    engine::GameObject* label = Element(*screen, "Coins", {100, 40});
    text = label->AddComponent<ui::Text>();
    coin = label->AddComponent<UICoin>();
    coin->txtCoin = text;
    coin->clipAddCoin = &click;
    screen->SetActive(false);
    w.engine.AddToWorld(std::move(root));
    w.Frame();
  }
  SaveData& save() { return DataManager::Instance->SaveData; }
  void Open() {
    screen->SetActive(true);
    w.Frame();
  }

  engine::GameObject* screen = nullptr;
  ui::Text* text = nullptr;
  UICoin* coin = nullptr;
};

TEST(UICoin, AClosedCounterJumpsToTheTotalWhenItsScreenOpens) {
  CounterScene s;
  s.save().UpdateCoin(120);
  s.screen->SetActive(true);
  // Read before any frame has run, so the jump must happen in the enabling itself.
  EXPECT_EQ(s.text->text, "120") << "at once, on enabling";
  s.w.Run(1.5);
  EXPECT_EQ(s.text->text, "120");
  EXPECT_EQ(s.ClickSounds(), 0);
}

TEST(UICoin, CountsOverOneScaledSecondWithOneSoundAndStopsWhileTimeIsFrozen) {
  CounterScene s;
  s.Open();
  s.save().UpdateCoin(100);
  EXPECT_EQ(s.ClickSounds(), 1);
  s.w.Run(0.5);
  int halfway = std::stoi(s.text->text);
  // Halfway is 50; the wide range allows for frame steps.
  EXPECT_GT(halfway, 30);
  EXPECT_LT(halfway, 70);
  engine::Time::SetTimeScale(0);
  s.w.Run(2);
  EXPECT_EQ(std::stoi(s.text->text), halfway);
  engine::Time::SetTimeScale(1);
  // Half a second of counting was left when time froze, so 0.6 s completes it.
  s.w.Run(0.6);
  EXPECT_EQ(s.text->text, "100");
  EXPECT_EQ(s.coin->currentCoins, 100);
}

TEST(UICoin, AnUnchangedTotalCountsSilently) {
  CounterScene s;
  s.Open();
  // Raises the event without changing the total, so the count goes from 0 to 0 and must not play
  // its sound.
  UICoin::UpdateCoin.Raise();
  s.w.Run(1.2);
  EXPECT_EQ(s.text->text, "0");
  EXPECT_EQ(s.ClickSounds(), 0);
}

TEST(UICoin, OverlappingCountsStartFromTheShownNumberAndEndOnTheNewestTotal) {
  CounterScene s;
  s.Open();
  s.save().UpdateCoin(100);
  s.w.Run(0.5);
  int shown = std::stoi(s.text->text);
  // The first count runs from 0 to 1 s. This one starts at 0.5 s from about 50 and ends on 200 at
  // 1.5 s.
  s.save().UpdateCoin(100);
  s.w.Frame();
  EXPECT_GE(std::stoi(s.text->text), shown) << "the second count starts where the label is";
  s.w.Run(0.6);
  int later = std::stoi(s.text->text);
  // At about 1.1 s the second count is 0.6 of the way from 50 to 200, near 140.
  EXPECT_GT(later, 100) << "the first count has written its end; the second goes on over it";
  EXPECT_LT(later, 200);
  s.w.Run(0.5);
  EXPECT_EQ(s.text->text, "200");
}

// Half of 5 is 2.5 and shows 2, half of 7 is 3.5 and shows 4, and -2.5 shows -2. Rounding halves
// away from zero would give 3, 4 and -3.
TEST(UICoin, HalfwayValuesRoundToTheEvenNeighbour) {
  struct Case {
    int total;
    const char* half;
  };
  for (Case c : {Case{5, "2"}, Case{7, "4"}, Case{-5, "-2"}}) {
    // A new scene for each case makes the count start from 0 again.
    CounterScene s;
    s.Open();
    s.w.Frame(0);  // the count's first step reads this frame's time: none
    s.save().UpdateCoin(c.total);
    // Frames of a quarter second: the count is exactly halfway after two.
    s.w.Frame(0.25);
    s.w.Frame(0.25);
    EXPECT_EQ(s.text->text, c.half) << c.total;
  }
}

}  // namespace
