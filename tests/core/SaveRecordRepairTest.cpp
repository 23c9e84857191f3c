/*
 * Starts the data manager on stored progress records that are damaged, and checks that each ends
 * either repaired in place or replaced by a fresh record with the old one set aside.
 * StoreRecordText plants the text, OpenedStore then opens the same folder and loads it, and the
 * tests compare the loaded record, the stored one, the log and the .corrupt file. The helpers
 * share one current store, so each closes it before the next opens a folder. Two further tests run
 * the whole game on extreme values and check coin arithmetic in memory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <limits>

#include "GameProcess.h"
#include "Mutations.h"
#include "core/DataManager.h"
#include "core/EnumNames.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using store::SaveStore;

namespace {
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// Stores `text` as the progress record as it is, readable or not.
void StoreRecordText(const std::filesystem::path& dir, const std::string& text) {
  // SetRecord takes JSON, so it cannot store unreadable text. It only creates the row here, which
  // the UPDATE below then overwrites; the store is closed before a second connection opens the
  // file.
  SaveStore::Open(dir).SetRecord(DataManager::KEYDATA, nlohmann::json::object());
  SaveStore::CloseCurrent();
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(sqlite3_open((dir / SaveStore::kFileName).c_str(), &db), SQLITE_OK);
  sqlite3_stmt* update = nullptr;
  // The key is spelled out and has to stay equal to KEYDATA, as an UPDATE that matches no row also
  // ends in SQLITE_DONE.
  sqlite3_prepare_v2(db, "UPDATE save_values SET value = ?1 WHERE key = 'KEY_DATA_101'", -1,
                     &update, nullptr);
  // The length is passed explicitly, so a text with a zero byte inside is stored whole.
  sqlite3_bind_text(update, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
  sqlite3_finalize(update);
  sqlite3_close(db);
}

/// A start of the game on a folder whose record was stored beforehand.
struct OpenedStore {
  // The store is opened in the initializer, before the engine and the manager exist, so the
  // manager loads from this folder. The record is ready when the constructor returns, without a
  // frame being run.
  explicit OpenedStore(const std::filesystem::path& dir) : saves(SaveStore::Open(dir)) {
    manager = w.engine.CreateObject("DataManager")->AddComponent<DataManager>();
  }
  // This body runs before the members are destroyed, so the store closes while the engine still
  // exists.
  ~OpenedStore() { SaveStore::CloseCurrent(); }
  std::optional<nlohmann::json> Stored() const { return saves.GetRecord(DataManager::KEYDATA); }
  SaveStore& saves;
  enginetest::VirtualEngine w;
  DataManager* manager = nullptr;
};

// What every reader of the record relies on.
void ExpectUsable(const SaveData& d, const std::string& what) {
  EXPECT_GE(d.Level, 0) << what;
  // With -1 as the lowest value, the map after the best one is never below 0.
  EXPECT_GE(d.MaxMapCompleted, -1) << what;
  for (int32_t v : {d.Day, d.FreeDay, d.CountItemClaimed}) EXPECT_GE(v, 0) << what;
  // An empty name marks a number that is no known member of the enum.
  EXPECT_FALSE(CharacterTypeName(d.UsedCharacter).empty()) << what;
  EXPECT_FALSE(WheelTypeName(d.UsedWheel).empty()) << what;
  for (CharacterType t : d.CharacterData) EXPECT_FALSE(CharacterTypeName(t).empty()) << what;
  for (WheelType t : d.WheelData) EXPECT_FALSE(WheelTypeName(t).empty()) << what;
  for (int32_t map : d.MapDataSave) EXPECT_GE(map, 0) << what;
}

// A record some way into the game.
nlohmann::json PlayedRecord() {
  SaveData d;
  d.Coin = 1234;
  d.NamePlayer = "Rider";
  d.IsMusic = false;
  d.MapDataSave = {1, 2, 3};
  d.CharacterData = {CharacterType::AgentNoir, CharacterType::Fryer};
  d.WheelData = {WheelType::Origin, WheelType::bike_2};
  d.UsedCharacter = CharacterType::Fryer;
  d.UsedWheel = WheelType::bike_2;
  d.MaxMapCompleted = 3;
  d.Day = 1090;
  d.CountItemClaimed = 4;
  d.FreeDay = 1089;
  return d;
}

TEST(SaveRecordRepair, OutOfRangeAndWrongTypedValuesAreRepairedInOneLineAndTheRecordKept) {
  struct Case {
    const char* field;
    nlohmann::json stored;
    nlohmann::json repaired;  // null: kept as stored
  };
  // Numbers outside their range go to the nearest bound, while an unknown wheel becomes 0 and an
  // unknown character 3. A value of the wrong type gives way to a fixed one for its field. Lists
  // lose only their bad elements: {1, -5, 2.5, "x", 3} keeps {1, 3}. Coins may be negative, so -40
  // stays.
  const Case cases[] = {
      {"MaxMapCompleted", -2, -1},
      {"MaxMapCompleted", -7, -1},
      {"MaxMapCompleted", kIntMin, -1},
      // The map after the highest completed must still be a number.
      {"MaxMapCompleted", kIntMax, kIntMax - 1},
      {"MaxMapCompleted", kIntMax - 1, nullptr},
      {"MaxMapCompleted", 1e20, kIntMax - 1},
      {"UsedWheel", 99, 0},
      {"UsedWheel", 2.5, 0},
      {"UsedCharacter", -1, 3},
      {"Level", 1e20, kIntMax},
      {"Level", -3, 0},
      {"Coin", "lots", 0},
      {"Coin", 1e30, std::numeric_limits<int64_t>::max()},
      {"Coin", -40, nullptr},
      {"Day", nullptr, 0},
      {"IsSound", 5, true},
      {"NamePlayer", 7, ""},
      {"MapDataSave", nullptr, nlohmann::json::array()},
      {"MapDataSave", {1, -5, 2.5, "x", 3}, {1, 3}},
      {"WheelData", {1, 99}, {1}},
      {"CharacterData", "all", nlohmann::json::array()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.stored.dump());
    // A fresh folder for each case keeps an earlier case's files out of the check for the .corrupt
    // file.
    storetest::TempDir dir;
    nlohmann::json record = PlayedRecord();
    record[c.field] = c.stored;
    StoreRecordText(dir.path(), record.dump());
    // Capturing begins after the text is planted and before the manager loads it, so the counts
    // below cover the load alone.
    LogCapture log;
    OpenedStore start(dir.path());
    nlohmann::json expected = PlayedRecord();
    // Every other field must equal the played record, so a repair that touched a neighbour would
    // fail here.
    expected[c.field] = c.repaired.is_null() ? c.stored : c.repaired;
    EXPECT_EQ(nlohmann::json(start.manager->SaveData), expected);
    EXPECT_EQ(start.Stored(), expected) << "written back at once";
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), c.repaired.is_null() ? 0u : 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "KEY_DATA_101.corrupt"));
  }
}

TEST(SaveRecordRepair, DamagedRecordsEndRepairedOrSetAsideNeverUnusable) {
  storetest::TempDir dir;
  engine::Log::SetStderr(false);
  for (const gametest::Mutation& m : gametest::Mutate(PlayedRecord().dump(), 10, 300)) {
    gametest::HangGuard guard(m.what);
    // The folder is shared by all mutations. A file left by an earlier one would send this one
    // down the wrong branch below.
    std::filesystem::remove(dir / "KEY_DATA_101.corrupt");
    StoreRecordText(dir.path(), m.text);
    LogCapture log;
    OpenedStore start(dir.path());
    const SaveData& d = start.manager->SaveData;
    ExpectUsable(d, m.what);
    if (std::filesystem::exists(dir / "KEY_DATA_101.corrupt")) {
      // Setting a record aside means starting from a default one, with exactly one error logged.
      EXPECT_EQ(d, SaveData{}) << m.what;
      EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u) << m.what;
    } else {
      EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << m.what;
      // A mutation can leave the record valid, so no warning is as good as one; several would mean
      // the repair is not told in a single line.
      EXPECT_LE(log.Texts(LogLevel::Warning).size(), 1u) << m.what;
      EXPECT_EQ(start.Stored()->get<SaveData>(), d) << m.what << ": the store reads back otherwise";
    }
  }
  engine::Log::SetStderr(true);
}

TEST(SaveRecordRepair, TheGameStartsOnAHighestMapAtEitherEndOfItsRange) {
  // -7 and the minimum lie below the allowed -1, and the maximum would overflow when the next
  // map's number is computed.
  for (int32_t best : {-7, kIntMin, kIntMax}) {
    storetest::TempDir dir;
    nlohmann::json record = PlayedRecord();
    record["MaxMapCompleted"] = best;
    StoreRecordText(dir.path(), record.dump());
    {
      SaveStore& s = SaveStore::Open(dir.path());
      s.Set(SaveKeys::IsTutorial, false);
      // The store is closed here so that the game process opens the folder by itself.
      SaveStore::CloseCurrent();
    }
    gametest::GameRun run =
        gametest::RunGame("--headless --seconds 0.2 --data-dir '" + dir.path().string() + "'");
    EXPECT_EQ(run.code, 0) << best << "\n" << run.output;
    // 0.2 seconds give 12 frames at 60 a second, so the count shows that the game played its full
    // time.
    EXPECT_NE(run.output.find(R"("frames":12)"), std::string::npos) << best << "\n" << run.output;
  }
}

TEST(SaveRecordRepair, CoinsHoldAtTheEndsOfTheirRange) {
  SaveData d;
  d.Coin = std::numeric_limits<int64_t>::max() - 5;
  // Five below the top, adding 100 would overflow; the sum stops at the maximum instead. The
  // second half does the same at the bottom.
  d.UpdateCoin(100);
  EXPECT_EQ(d.Coin, std::numeric_limits<int64_t>::max());
  d.Coin = std::numeric_limits<int64_t>::lowest() + 5;
  d.UpdateCoin(-100);
  EXPECT_EQ(d.Coin, std::numeric_limits<int64_t>::lowest());
}

}  // namespace
