/*
 * Drops boxes into a finish line, onto a hanging panel and through a bonus coin, then checks that
 * each reacts once and only to what should set it off. The finish tests share a scene that counts
 * the win event and looks up passed maps in the save record. Repeated or simultaneous touches are
 * used throughout, since a double win, sound or credit is the main thing to rule out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/MapBase.h"
#include "level/LevelGame.h"
#include "level/goals/CoinBounsItem.h"
#include "level/goals/FinishPos.h"
#include "level/hazards/Edge.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/WorldText.h"

namespace {

struct FinishScene : leveltest::LevelGame {
  FinishScene() {
    engine::GameObject* mapRoot = w.engine.CreateObject("Map");
    map = mapRoot->AddComponent<MapBase>();
    map->Index = 4;
    engine::GameObject* line = Trigger("Finish", {0, 0}, {4, 4});
    // The parent has to be set before FinishPos is added: the first test expects `map` to be
    // filled in without a step having run.
    line->transform().SetParent(&mapRoot->transform());
    finish = line->AddComponent<FinishPos>();
    FinishPos::ActionWin.Subscribe(this, [this] { ++wins; });
  }
  // ActionWin belongs to the class, not to this finish, so it outlives the scene; without this
  // call a later win would run a lambda holding a destroyed `this`.
  ~FinishScene() { FinishPos::ActionWin.Unsubscribe(this); }
  bool Passed(int number) const {
    const auto& passed = DataManager::Instance->SaveData.MapDataSave;
    return std::find(passed.begin(), passed.end(), number) != passed.end();
  }
  MapBase* map = nullptr;
  FinishPos* finish = nullptr;
  int wins = 0;
};

TEST(FinishPos, ALoosePartNeverWinsAndTheFinishStaysArmed) {
  FinishScene s;
  EXPECT_EQ(s.finish->map, s.map);  // the enclosing map when none is set
  s.Falling("LooseHead", {0, 1});
  s.Run(0.5);
  EXPECT_FALSE(s.finish->isEnded);
  s.FallingDriver({1, 1});
  s.Run(0.5);
  EXPECT_TRUE(s.finish->isEnded);
  EXPECT_EQ(s.wins, 1);
}

TEST(FinishPos, TheDriveWinsOnceAndTheResultComesOneRealSecondLaterEvenWhenTimeStops) {
  FinishScene s;
  engine::LogCapture log;
  s.FallingDriver({0, 1});
  s.FallingDriver({1, 1});  // a second drive in the same step: one win
  s.Step();
  ASSERT_EQ(s.wins, 1);
  EXPECT_FALSE(s.gamePlay->IsPlaying);
  EXPECT_TRUE(s.Passed(5));  // Index + 1
  // Until the result screen exists, asking it to record the win and to open
  // are each logged.
  EXPECT_EQ(log.Count("PanelWinLose not register"), 1);
  engine::Time::SetTimeScale(0.0f);
  // Counted from the winning step, 48 steps of 0.02 s reach 0.96 s and 3 more reach 1.02 s, so the
  // second request must fall between them. Scaled time stands still meanwhile, which shows that
  // the wait ignores it.
  s.Run(0.96);
  EXPECT_EQ(log.Count("PanelWinLose not register"), 1);
  s.Run(0.06);
  EXPECT_EQ(log.Count("PanelWinLose not register"), 2);
  EXPECT_EQ(s.wins, 1);
}

TEST(FinishPos, ADeadRiderSpendsTheFinishWithoutAWin) {
  FinishScene s;
  s.rider->Die();
  s.FallingDriver({0, 1});
  s.Run(0.5);
  EXPECT_TRUE(s.finish->isEnded);
  EXPECT_EQ(s.wins, 0);
  EXPECT_FALSE(s.Passed(5));
  s.FallingDriver({1, 1});  // the rider cannot come back for it
  s.Run(2.0);
  EXPECT_EQ(s.wins, 0);
}

TEST(Edge, TheFirstBlowReleasesThePanelWithOneSwingSound) {
  leveltest::LevelGame s;
  audio::AudioClip swing{"swing", {}, 2.0};
  physics::Rigidbody2D* door = nullptr;
  engine::GameObject* panel = s.Box("Door", {0, 0}, {1, 4}, &door);
  door->SetBodyType(physics::RigidbodyType2D::Kinematic);
  auto* edge = panel->AddComponent<Edge>();
  edge->doorRb = door;
  edge->sfx_ClipSwing = &swing;
  s.Run(0.5);
  EXPECT_EQ(door->bodyType(), physics::RigidbodyType2D::Kinematic);  // hangs still
  s.Falling("Crate", {0, 2.6f});
  s.Run(0.3);
  EXPECT_EQ(door->bodyType(), physics::RigidbodyType2D::Dynamic);
  // The clip lasts 2 s and the last check comes at most 1.3 s after the blow, so this voice is
  // still playing then and another swing would make the count 2.
  EXPECT_EQ(s.Sounding(swing), 1);
  s.Falling("Crate2", {0.3f, 5});
  s.Run(1.0);
  EXPECT_EQ(s.Sounding(swing), 1);  // later blows are silent
}

TEST(CoinBounsItem, CreditsItsValueOnceThenRisesShowsItsAmountAndGoes) {
  leveltest::LevelGame s;
  s.gamePlay->CoinBouns = 5;
  engine::GameObject* coin = s.Trigger("Coin", {0, 0}, {2, 2});
  coin->SetActive(false);  // wakes with its fields set, as a loaded map's objects do
  engine::GameObject* icon = s.w.engine.CreateObject("Icon", &coin->transform());
  engine::GameObject* label = s.w.engine.CreateObject("Label", &coin->transform());
  auto* text = label->AddComponent<render::WorldText>();
  label->SetActive(false);
  auto* item = coin->AddComponent<CoinBounsItem>();
  item->icon = &icon->transform();
  item->textValue = text;
  item->box = coin->GetComponent<physics::Collider2D>();
  item->Value = 15;
  // A plank listed as passing through falls across the coin first.
  engine::GameObject* plank = s.Falling("Plank", {0, 1.5f});
  item->collider2Ds.push_back(plank->GetComponent<physics::Collider2D>());
  coin->SetActive(true);

  s.Run(1.0);
  // The coin's zone ends at y -1 and the plank is 1 high, so below -2 it has passed through
  // completely without claiming the coin.
  EXPECT_LT(plank->transform().position().y, -2.0f);
  EXPECT_FALSE(item->IsClaimed);
  s.Falling("Wheel", {0, 0.5f});
  s.Falling("Head", {0.5f, 0.5f});  // two touches in one step
  s.Step();
  // 5 + 15 = 20; crediting both touches would give 35.
  EXPECT_EQ(s.gamePlay->CoinBouns, 20);
  s.Run(0.16);
  EXPECT_FALSE(label->activeSelf());
  s.Run(0.1);  // the label appears 0.2 s after the touch, fading in
  EXPECT_TRUE(label->activeSelf());
  EXPECT_LT(text->alpha, 1.0f);
  // Brings the time since the touch to about 0.56 s, after the checks at 0.16 and 0.26 s. By then
  // the coin is inactive, but its children keep the local heights their rise ended at.
  s.Run(0.3);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_NEAR(icon->transform().localPosition().y, 3.0f, 0.01f);
  EXPECT_NEAR(label->transform().localPosition().y, 4.0f, 0.01f);
  EXPECT_EQ(s.gamePlay->CoinBouns, 20);
}

}  // namespace
