/*
 * Checks when the player's record is created, loaded, written and replaced, and how the record
 * itself counts maps and coins. A GameStart opens a store on a folder and runs a DataManager for
 * one frame; building a second one on the same folder acts as a restart. Tests change the
 * manager's copy in memory, then compare it with Stored(), which reads the store's copy. Only one
 * store is current at a time, so a test closes it before opening the folder again.
 */
#include "core/DataManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempDir.h"
#include "ui/UICoin.h"

using engine::LogCapture;
using engine::LogLevel;
using store::SaveStore;

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it has
// to stay in the namespace of SaveData, outside the unnamed one below.
void PrintTo(const SaveData& d, std::ostream* os) {
  *os << nlohmann::json(d).dump();
}

namespace {

/// A game start on a data folder: a store and an engine with a DataManager.
struct GameStart {
  // The initializer opens the store before the body adds the manager that uses it. Once the frame
  // has run, the record exists in the store, which Stored() relies on.
  explicit GameStart(const std::filesystem::path& dir) : saves(SaveStore::Open(dir)) {
    manager = w.engine.CreateObject("DataManager")->AddComponent<DataManager>();
    w.Frame();
  }
  ~GameStart() { SaveStore::CloseCurrent(); }
  // Dereferences the result without a check, so the record must already have been written.
  SaveData Stored() const { return saves.GetRecord(DataManager::KEYDATA)->get<SaveData>(); }

  SaveStore& saves;
  enginetest::VirtualEngine w;
  DataManager* manager = nullptr;
};

TEST(DataManager, FirstStartWritesEveryDefaultAndARestartReadsItBack) {
  storetest::TempDir dir;
  {
    // The inner scope closes the store and destroys the engine before the second start opens the
    // same folder.
    GameStart game(dir.path());
    EXPECT_EQ(DataManager::Instance, game.manager);
    nlohmann::json raw = *game.saves.GetRecord("KEY_DATA_101");
    EXPECT_EQ(raw["Coin"], 0);
    EXPECT_EQ(raw["UsedCharacter"], 3);
    EXPECT_EQ(raw["UsedWheel"], 0);
    EXPECT_EQ(raw["MaxMapCompleted"], -1);
    EXPECT_EQ(raw["NamePlayer"], "");
    for (const char* flag : {"IsHaptic", "IsMusic", "IsSound"}) EXPECT_EQ(raw[flag], true);
    for (const char* list : {"MapDataSave", "CharacterData", "WheelData"})
      EXPECT_EQ(raw[list], nlohmann::json::array());
    // Pins the number of fields, so adding one to the record means changing this count too.
    EXPECT_EQ(raw.size(), 16u);
    EXPECT_EQ(game.Stored(), SaveData{});
  }
  GameStart again(dir.path());
  EXPECT_EQ(again.manager->SaveData, SaveData{});
}

struct Moment {
  const char* name;
  void (*send)(engine::Engine&);
  bool writes;
};

class SaveMoment : public ::testing::TestWithParam<Moment> {};

TEST_P(SaveMoment, TheFramesEndPauseFocusLossAndQuitWriteAChangedRecord) {
  storetest::TempDir dir;
  GameStart game(dir.path());
  game.manager->SaveData.IsSound = false;
  game.manager->SaveData.SetPassMap(7);
  GetParam().send(game.w.engine);
  // A default record is what the first start stored, so it is the expected value when the event
  // writes nothing.
  SaveData expected;
  if (GetParam().writes) expected = game.manager->SaveData;
  EXPECT_EQ(game.Stored(), expected);
}

// The last case sends no event at all: a change made since the last frame is lost if the process
// dies before a write.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveMoment,
    ::testing::Values(
        Moment{"Pause", [](engine::Engine& e) { e.SendApplicationPause(true); }, true},
        Moment{"FocusLoss", [](engine::Engine& e) { e.SendApplicationFocus(false); }, true},
        Moment{"Quit", [](engine::Engine& e) { e.SendApplicationQuit(); }, true},
        Moment{"FrameEnd", [](engine::Engine& e) { e.Tick(); }, true},
        Moment{"Resume", [](engine::Engine& e) { e.SendApplicationPause(false); }, false},
        Moment{"FocusGain", [](engine::Engine& e) { e.SendApplicationFocus(true); }, false},
        Moment{"KilledWithinTheFrame", [](engine::Engine&) {}, false}),
    [](const auto& p) { return p.param.name; });

TEST(SaveData, SetPassMapKeepsEachMapOnceAndTheHighestIndex) {
  SaveData d;
  d.SetPassMap(4);
  d.SetPassMap(4);
  EXPECT_EQ(d.MapDataSave, std::vector<int32_t>{4});
  EXPECT_EQ(d.MaxMapCompleted, 4);
  // A lower map joins the end of the list, so the order is that of passing and not of index, while
  // the maximum stays at 4.
  d.SetPassMap(2);
  EXPECT_EQ(d.MapDataSave, (std::vector<int32_t>{4, 2}));
  EXPECT_EQ(d.MaxMapCompleted, 4);
  d.SetPassMap(0);
  EXPECT_EQ(d.MaxMapCompleted, 4);
}

TEST(SaveData, UpdateCoinAddsASignedAmountAndTellsTheCounterOnce) {
  SaveData d;
  d.Coin = 60;
  // 60 - 100 gives -40: the balance is not held at zero.
  d.UpdateCoin(-100);
  EXPECT_EQ(d.Coin, -40);
  int told = 0;
  // Subscribed after the first update, so only the second is counted. The address of told is the
  // key for unsubscribing, which must happen before told goes out of scope, as the event is
  // static.
  UICoin::UpdateCoin.Subscribe(&told, [&told] { ++told; });
  d.Coin = 4'000'000'000LL;
  // The sum of 6,000,000,000 does not fit in 32 bits, so the balance needs a wider type.
  d.UpdateCoin(2'000'000'000);
  UICoin::UpdateCoin.Unsubscribe(&told);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(d.Coin, 6'000'000'000LL);
}

struct BadRecord {
  const char* name;
  void (*store)(SaveStore&);
};

class UnreadableRecord : public ::testing::TestWithParam<BadRecord> {};

TEST_P(UnreadableRecord, IsKeptAsideAndANewRecordIsWrittenWithOneErrorLine) {
  storetest::TempDir dir;
  // The bad value is planted and the store closed first, so the manager meets it as data left by
  // an earlier run.
  GetParam().store(SaveStore::Open(dir.path()));
  SaveStore::CloseCurrent();
  LogCapture log;
  GameStart game(dir.path());
  EXPECT_EQ(game.manager->SaveData, SaveData{});
  EXPECT_EQ(game.Stored(), SaveData{});
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  std::ifstream aside(dir / "KEY_DATA_101.corrupt");
  ASSERT_TRUE(aside) << "no copy kept";
  std::stringstream text;
  text << aside.rdbuf();
  EXPECT_FALSE(text.str().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableRecord,
                         ::testing::Values(BadRecord{"NotAnObject",
                                                     [](SaveStore& s) {
                                                       // Becomes a JSON array, which is valid JSON but has
                                                       // no named fields.
                                                       s.SetRecord("KEY_DATA_101", {1, 2, 3});
                                                     }},
                                           BadRecord{"NotARecord",
                                                     [](SaveStore& s) {
                                                       // Stores plain text under the record's key, and the
                                                       // text is JSON cut off after the colon.
                                                       s.SetString("KEY_DATA_101", "{\"Coin\":");
                                                     }}),
                         [](const auto& p) { return p.param.name; });

TEST(DataManager, ARecordFromAnOlderBuildKeepsItsFieldsAndDefaultsTheRest) {
  storetest::TempDir dir;
  // Of the two fields, Coin is kept, Unknown is ignored, and everything absent takes its default,
  // so no error resets the record.
  SaveStore::Open(dir.path()).SetRecord("KEY_DATA_101", {{"Coin", 12}, {"Unknown", 1}});
  SaveStore::CloseCurrent();
  GameStart game(dir.path());
  SaveData expected;
  expected.Coin = 12;
  EXPECT_EQ(game.manager->SaveData, expected);
}

}  // namespace
