/*
 * Tests the key-value save store on real files in temporary folders: what survives a reopen, how
 * an older layout is taken over, and what happens when the file is damaged or can't be used. The
 * store is a single current instance, so tests open it for a folder, close it to get at the file
 * or force a fresh read, and close it again at the end. Damaged files are moved aside and
 * replaced, whereas unusable ones stay untouched and progress goes to memory. LogCapture counts
 * the lines each case may log.
 */
#include "platform/store/SaveStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "Mutations.h"
#include "platform/engine/Log.h"
#include "platform/store/DateTimeText.h"
#include "platform/store/TempDir.h"

using engine::DateTime;
using engine::LogCapture;
using engine::LogLevel;
using store::SaveStore;

namespace {

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file when
// this returns.
void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

class SaveStoreFile : public ::testing::Test {
 protected:
  // Runs before dir is destroyed, so the store lets go of its file while the folder is still
  // there.
  void TearDown() override { SaveStore::CloseCurrent(); }
  // Closing first matters: values already read are answered from memory, and only a new store has
  // to fetch them from the file. References from before the call must not be used afterwards.
  SaveStore& Reopen() {
    SaveStore::CloseCurrent();
    return SaveStore::Open(dir.path());
  }
  storetest::TempDir dir;
};

TEST_F(SaveStoreFile, EveryKindSurvivesReopenAndAbsentKeysGiveTheDefault) {
  // A leap day with an offset of -150 minutes, that is -02:30, covers negative offsets that aren't
  // whole hours.
  const DateTime when{2024, 2, 29, 23, 59, 58, 125, -150};
  // Nine billion doesn't fit in 32 bits, so the record must keep 64-bit integers.
  const nlohmann::json record = {{"Coin", 9'000'000'000LL}, {"NamePlayer", "教程"}};
  {
    SaveStore& s = SaveStore::Open(dir.path());
    EXPECT_TRUE(s.SetBool("b", true));
    s.SetInt("i", -7);
    s.SetLong("l", -9'000'000'000LL);
    s.SetDouble("d", 0.1);
    s.SetString("s", "two\nlines 小时");
    s.SetDateTime("t", when);
    s.SetRecord("r", record);
  }
  SaveStore& s = Reopen();
  EXPECT_TRUE(s.GetBool("b", false));
  EXPECT_EQ(s.GetInt("i", 0), -7);
  EXPECT_EQ(s.GetLong("l", 0), -9'000'000'000LL);
  // Compared exactly: 0.1 has no exact binary form, so a rounded trip through text would show.
  EXPECT_EQ(s.GetDouble("d", 0), 0.1);
  EXPECT_EQ(s.GetString("s", ""), "two\nlines 小时");
  DateTime t = s.GetDateTime("t", {});
  // The wall time and the offset are compared separately, so both must have been stored.
  EXPECT_TRUE(t.SameWallTime(when));
  EXPECT_EQ(t.utcOffsetMinutes, -150);
  EXPECT_EQ(s.GetRecord("r"), record);

  EXPECT_FALSE(s.HasKey("missing"));
  EXPECT_TRUE(s.GetBool("missing", true));
  EXPECT_EQ(s.GetInt("missing", 5), 5);
  EXPECT_EQ(s.GetString("missing", "x"), "x");
  EXPECT_FALSE(s.GetRecord("missing"));
}

// A save of the version that kept install tracking's flags in a table of
// their own: they read under the same keys, a key both tables held keeps the
// typed value, the old table is gone, and a second opening changes nothing.
TEST_F(SaveStoreFile, AnOlderSavesSeparateIntegersJoinTheValuesUnderTheirKeys) {
  {
    // Built with plain SQL in a block of its own, so this connection is closed before the store
    // opens the file.
    store::SqliteDatabase old((dir.path() / "save.db").string());
    old.Execute(
        "CREATE TABLE save_values(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) "
        "WITHOUT ROWID");
    old.Execute(
        "CREATE TABLE player_prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
        "WITHOUT ROWID");
    old.Execute("INSERT INTO save_values VALUES('Coin', 'integer', 120), ('both', 'text', 'kept')");
    old.Execute(
        "INSERT INTO player_prefs VALUES('Brightfold_FirstOpen', -2), ('Brightfold_TrackedMMP', 1), ('both', 5)");
  }
  // The first round does the move from the old table; the second opens a file that no longer has
  // one.
  for (int opening = 0; opening < 2; ++opening) {
    SaveStore& s = Reopen();
    // The default 99 differs from the stored values, so a lost key can't pass for a found one.
    EXPECT_EQ(s.GetInt("Brightfold_FirstOpen", 99), -2) << opening;
    EXPECT_EQ(s.GetInt("Brightfold_TrackedMMP", 99), 1) << opening;
    EXPECT_EQ(s.GetString("both", ""), "kept") << opening;
    EXPECT_EQ(s.GetInt("Coin", 0), 120) << opening;
  }
  // Releases the file so the table list can be read directly through a separate connection.
  SaveStore::CloseCurrent();
  store::SqliteDatabase reopened((dir.path() / "save.db").string());
  EXPECT_EQ(reopened.QueryText("SELECT count(*) FROM sqlite_master WHERE name = 'player_prefs'"),
            "0");
}

// Values once read are answered from memory: every change after a read,
// absent keys included, must show in the next read, and survive a reopen.
TEST_F(SaveStoreFile, AReadAfterAChangeSeesTheChange) {
  SaveStore& s = SaveStore::Open(dir.path());
  // Reading the absent key first gives the store a chance to remember the absence, which the write
  // below must override.
  EXPECT_TRUE(s.GetBool("flag", true)) << "absent";
  s.SetBool("flag", false);
  EXPECT_FALSE(s.GetBool("flag", true));
  s.SetString("flag", "now text");
  EXPECT_TRUE(s.GetBool("flag", true)) << "another kind reads as the default";
  EXPECT_EQ(s.GetString("flag", ""), "now text");
  s.DeleteKey("flag");
  EXPECT_FALSE(s.HasKey("flag"));
  s.SetRecord("r", {{"a", 1}});
  ASSERT_TRUE(s.GetRecord("r"));
  s.SetRecord("r", {{"a", 2}});
  EXPECT_EQ((*s.GetRecord("r"))["a"], 2);
  // Reopening ends the store behind s, so from here on only the new one is used.
  EXPECT_EQ((*Reopen().GetRecord("r"))["a"], 2);
  EXPECT_FALSE(SaveStore::Current().HasKey("flag"));
}

TEST_F(SaveStoreFile, WrongKindOrOversizedReadGivesTheDefaultWithAWarning) {
  SaveStore& s = SaveStore::Open(dir.path());
  s.SetString("text", "1");
  // 2 to the power of 40 fits in a long but not in an int.
  s.SetLong("big", 1LL << 40);
  LogCapture log;
  EXPECT_EQ(s.GetInt("text", 3), 3);
  EXPECT_EQ(s.GetInt("big", 4), 4);
  EXPECT_EQ(s.GetLong("big", 0), 1LL << 40);
  EXPECT_FALSE(s.GetRecord("text"));
  // One warning for each of the three refused reads; the fitting GetLong adds none.
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 3u);
}

TEST_F(SaveStoreFile, KeysAreDataNeverSql) {
  SaveStore& s = SaveStore::Open(dir.path());
  // Pasted into a statement's text, this key would close the quoted literal and drop the table;
  // the second key shows that the table is still there.
  const std::string nasty = "x'); DROP TABLE save_values; --";
  s.SetInt(nasty, 1);
  s.SetInt("other", 2);
  EXPECT_EQ(Reopen().GetInt(nasty, 0), 1);
  EXPECT_EQ(SaveStore::Current().GetInt("other", 0), 2);
  EXPECT_TRUE(SaveStore::Current().DeleteKey(nasty));
  EXPECT_FALSE(SaveStore::Current().HasKey(nasty));
}

// make receives the bytes of a valid save file and returns the damaged bytes to put in its place.
struct Damage {
  const char* name;
  std::function<std::string(const std::string& validDb)> make;
};

class DamagedFile : public ::testing::TestWithParam<Damage> {
 protected:
  void TearDown() override { SaveStore::CloseCurrent(); }
  storetest::TempDir dir;
};

TEST_P(DamagedFile, IsMovedAsideAndANewStoreStartsWithOneErrorLine) {
  SaveStore::Open(dir.path()).SetRecord("KEY_DATA_101", {{"Coin", 5}});
  // Padding makes the file grow well past its first page, so that cutting it in half or zeroing
  // from byte 4096 hits stored data.
  for (int i = 0; i < 200; ++i) SaveStore::Current().SetString("pad" + std::to_string(i), "x");
  SaveStore::CloseCurrent();
  // Read only after the store has closed, so the file is complete and no longer in use. The 60
  // bytes of the HeaderOnly case end inside SQLite's 100-byte header.
  std::string damaged = GetParam().make(gametest::FileText(dir / "save.db"));
  WriteFile(dir / "save.db", damaged);

  LogCapture log;
  SaveStore& s = SaveStore::Open(dir.path());
  EXPECT_FALSE(s.HasKey("KEY_DATA_101"));
  EXPECT_TRUE(s.SetInt("after", 1));
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts(LogLevel::Error)[0].find("save.db.corrupt"), std::string::npos);
  // The moved file must hold the damaged bytes unchanged, so that nothing is lost by starting
  // anew.
  EXPECT_EQ(gametest::FileText(dir / "save.db.corrupt"), damaged);
  EXPECT_EQ(SaveStore::Open(dir.path()).GetInt("after", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        Damage{"Garbage", [](const std::string&) { return std::string(5000, '\x5a'); }},
        Damage{"Truncated", [](const std::string& db) { return db.substr(0, db.size() / 2); }},
        Damage{"HeaderOnly", [](const std::string& db) { return db.substr(0, 60); }},
        Damage{"PagesZeroed",
               [](const std::string& db) {
                 std::string out = db;
                 // The first 4096 bytes stay as they are, so the file still begins like a valid
                 // database.
                 std::fill(out.begin() + 4096, out.end(), '\0');
                 return out;
               }}),
    [](const auto& p) { return p.param.name; });

TEST(SaveStoreUnusable, AFolderThatCannotHoldTheFileGivesAMemoryStoreAndLeavesItAlone) {
  storetest::TempDir dir;
  WriteFile(dir / "blocker", "not a folder");
  LogCapture log;
  // The path given as the folder is an ordinary file, so no save file can be created under it.
  SaveStore& s = SaveStore::Open(dir / "blocker");
  // An empty path marks a store that lives in memory.
  EXPECT_TRUE(s.file().empty());
  EXPECT_TRUE(s.SetInt("k", 1));
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_EQ(gametest::FileText(dir / "blocker"), "not a folder");
  SaveStore::CloseCurrent();
}

// Another process's connection that holds the write lock while alive.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    // BEGIN IMMEDIATE takes the write lock at once, without any write, and the transaction stays
    // open until the connection closes.
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  ~WriteLock() { sqlite3_close(db_); }
  // A copy would close the same handle twice.
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

TEST(SaveStoreUnusable, AFileThatCannotBeUsedIsLeftAloneForAMemoryStoreThatStaysOpenForItsFolder) {
  // why is the text expected in the parentheses of the error line; locked asks for a WriteLock to
  // be held while the store opens.
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
    const char* why;
    bool locked = false;
  };
  const Case cases[] = {
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); },
       "unable to open database file"},
      {"another game's tables",
       [](const auto& file) {
         // A valid SQLite file whose table has the expected name but other columns, so the failure
         // comes from the store's own query.
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE save_values(a, b)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       "SELECT kind, value FROM save_values WHERE key = ?1: no such column: kind"},
      {"locked by another process",
       [](const auto& file) {
         // Leaves a good save file behind, closed again, so the only lock on it is the one taken
         // below.
         SaveStore::Open(file.parent_path()).SetInt("k", 7);
         SaveStore::CloseCurrent();
       },
       "another process has it locked: BEGIN IMMEDIATE: database is locked", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storetest::TempDir dir;
    std::filesystem::path file = dir / SaveStore::kFileName;
    c.make(file);
    std::optional<WriteLock> lock;
    // Taken after make, which needs the file unlocked to create it.
    if (c.locked) lock.emplace(file);
    LogCapture log;
    SaveStore& s = SaveStore::Open(dir.path());
    EXPECT_TRUE(s.file().empty()) << "in memory";
    EXPECT_TRUE(s.SetInt("k", 1));
    // The locked file holds 7 under this key, so reading 1 shows that the value comes from memory.
    EXPECT_EQ(s.GetInt("k", 0), 1);
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Texts(LogLevel::Error)[0], "Save store: " + file.string() + " cannot be used (" +
                                                 c.why + "); progress is kept in memory only")
        << log.Texts(LogLevel::Error)[0];
    EXPECT_TRUE(SaveStore::IsOpenFor(dir.path())) << "opening the folder again keeps it";
    EXPECT_FALSE(SaveStore::IsOpenFor(dir / "other"));
    // Moving aside is for damaged files only; these may belong to someone else or be in use.
    EXPECT_FALSE(std::filesystem::exists(dir / "save.db.corrupt"));
    // Lets go of the file before the folder is cleaned up.
    lock.reset();
    SaveStore::CloseCurrent();
    EXPECT_FALSE(SaveStore::IsOpenFor(dir.path()));
  }
}

TEST(DateTimeText, ParsesOnlyItsOwnExactForm) {
  // An offset of 330 minutes is 5 * 60 + 30, written +05:30, and 7 milliseconds are padded to
  // .007.
  const DateTime t{2025, 12, 31, 0, 0, 0, 7, 330};
  EXPECT_EQ(store::FormatDateTime(t), "2025-12-31 00:00:00.007+05:30");
  ASSERT_TRUE(store::ParseDateTime("2025-12-31 00:00:00.007+05:30"));
  EXPECT_EQ(store::ParseDateTime("2025-12-31 00:00:00.007+05:30")->utcOffsetMinutes, 330);
  // Each text breaks one rule: empty, no fraction or offset, 30 February, hour 24, a trailing
  // character, and a wrong sign before the offset.
  for (const char* bad :
       {"", "2025-12-31 00:00:00", "2025-02-30 00:00:00.000+00:00", "2025-12-31 24:00:00.000+00:00",
        "2025-12-31 00:00:00.000+00:00x", "2025-12-31 00:00:00.000*00:00"})
    EXPECT_FALSE(store::ParseDateTime(bad)) << bad;
}

}  // namespace
