/*
 * Keeps 32-bit integers in their own SQLite table through three prepared statements that are
 * reused for the object's life. Reads bind, step and reset select_, while both kinds of write go
 * through Run.
 */
#include "platform/store/PlayerPrefs.h"

#include <sqlite3.h>

#include <optional>

#include "platform/engine/Log.h"
#include "platform/store/Persistence.h"
#include "platform/store/SqliteDatabase.h"

namespace store {

// WithTable runs in the first initializer, because the statements after it can't be prepared until
// the table exists.
PlayerPrefs::PlayerPrefs(SqliteDatabase& db)
    : db_(WithTable(db)),
      select_(db_, "SELECT value FROM player_prefs WHERE key = ?1"),
      upsert_(db_, "REPLACE INTO player_prefs(key, value) VALUES(?1, ?2)"),
      delete_(db_, "DELETE FROM player_prefs WHERE key = ?1") {}

SqliteDatabase& PlayerPrefs::WithTable(SqliteDatabase& db) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS player_prefs("
      "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID");
  return db;
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t whenAbsent) const {
  select_.Bind(1, key);
  std::optional<int64_t> value;
  if (select_.Step()) value = select_.ColumnInt64(0);
  select_.Reset();
  return value ? static_cast<int32_t>(*value) : whenAbsent;
}

bool PlayerPrefs::HasKey(std::string_view key) const {
  select_.Bind(1, key);
  bool found = select_.Step();
  select_.Reset();
  return found;
}

bool PlayerPrefs::SetInt(std::string_view key, int32_t value) {
  // Only the value is bound here; Run binds the key as parameter 1.
  upsert_.Bind(2, int64_t{value});
  return Run(upsert_, key);
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
  return Run(delete_, key);
}

bool PlayerPrefs::Run(SqliteStatement& statement, std::string_view key) {
  statement.Bind(1, key);
  statement.Step();
  // A write yields no row, so success shows in the last code. Deleting an absent key also ends in
  // SQLITE_DONE and returns true.
  bool ok = statement.lastCode() == SQLITE_DONE;
  if (!ok) engine::Log::Errorf("Player prefs: writing \"{}\" failed: {}", key, db_.LastError());
  statement.Reset();
  if (ok) PersistWrites();
  return ok;
}

}  // namespace store
