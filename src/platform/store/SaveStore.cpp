/*
 * Keeps typed values in one SQLite table, with a kind name beside each value so that a read of the
 * wrong kind is noticed. One slot holds the current store, and opening another closes the old one
 * first. Getters look in a cache of past reads and, on a miss, run the select statement; setters
 * go through `Write` to `Finish`, which drops the cached key and runs the statement. Even const
 * getters change the cache and step a shared statement, with no lock, so calls on one store must
 * not overlap between threads.
 */
#include "platform/store/SaveStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>

#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/store/DateTimeText.h"
#include "platform/store/Persistence.h"
#include "platform/store/SqliteError.h"
#include "platform/store/StoreRecovery.h"

namespace store {
namespace {

struct Current {
  std::unique_ptr<SaveStore> store;
  // The folder `Open` was given; empty for a store made in memory on purpose.
  std::filesystem::path dataDir;
};

// A function-local static is built on first use, so the slot is ready whatever the order of static
// initialisation.
Current& CurrentSlot() {
  static Current current;
  return current;
}

// Keeps a key usable as a file name: no separators, no "..".
std::string SafeFileName(std::string_view key) {
  std::string name;
  // The byte is unsigned because `std::isalnum` is undefined for negative values. Bytes from 0x80
  // up pass, which keeps UTF-8 letters whole; "a/b.c" becomes "a_b_c".
  for (unsigned char c : key)
    name += (std::isalnum(c) || c == '_' || c == '-' || c >= 0x80) ? static_cast<char>(c) : '_';
  return name;
}

}  // namespace

SaveStore& SaveStore::Open(const std::filesystem::path& dataDir) {
  // The store it replaces closes first: it may hold the same file.
  CloseCurrent();
  CurrentSlot() = {OpenWithRecovery(dataDir / kFileName), dataDir};
  return *CurrentSlot().store;
}

// A store made in memory on purpose has an empty `dataDir`, so an empty argument must not match
// it. Paths compare by their text: two spellings of one folder differ.
bool SaveStore::IsOpenFor(const std::filesystem::path& dataDir) {
  return CurrentSlot().store && !dataDir.empty() && CurrentSlot().dataDir == dataDir;
}

SaveStore& SaveStore::OpenInMemory() {
  CloseCurrent();
  // `CloseCurrent` has already emptied `dataDir`, so setting the store alone is enough.
  CurrentSlot().store = std::make_unique<SaveStore>(std::filesystem::path());
  return *CurrentSlot().store;
}

SaveStore& SaveStore::Current() {
  if (!CurrentSlot().store) return OpenInMemory();
  return *CurrentSlot().store;
}

void SaveStore::CloseCurrent() {
  CurrentSlot() = {};
}

// Member order matters. `Prepare` must have made the table before the statements compile against
// it, and since `db_` is declared before them they are destroyed before the store lets go of the
// connection.
SaveStore::SaveStore(const std::filesystem::path& file)
    : file_(file),
      db_(Prepare(file)),
      select_(*db_, "SELECT kind, value FROM save_values WHERE key = ?1"),
      upsert_(*db_, "REPLACE INTO save_values(key, kind, value) VALUES(?1, ?2, ?3)"),
      delete_(*db_, "DELETE FROM save_values WHERE key = ?1") {}

std::shared_ptr<SqliteDatabase> SaveStore::Prepare(const std::filesystem::path& file) {
  auto db = std::make_shared<SqliteDatabase>(file.empty() ? ":memory:" : file.string());
  db->QueryText("PRAGMA journal_mode=WAL");
  // A save happens on pause and quit only; it may as well survive a power cut.
  db->Execute("PRAGMA synchronous=FULL");
  // A sound file answers with the single row "ok"; otherwise the first row describes a problem.
  // Throwing it as SQLITE_CORRUPT makes `IsDamage` true, which is what lets `OpenWithRecovery`
  // replace the file.
  std::string check = db->QueryText("PRAGMA quick_check");
  if (check != "ok") {
    std::replace(check.begin(), check.end(), '\n', ' ');
    throw SqliteError(SQLITE_CORRUPT, "quick_check: " + check);
  }
  // Taking the write lock once tells at the start whether another process
  // holds it, rather than at the first save.
  db->Execute("BEGIN IMMEDIATE");
  // `value` has no declared type, so SQLite keeps integers, reals and text as they were bound. If
  // a step before COMMIT throws, the open transaction is never committed, so the new table and the
  // moved rows arrive together or not at all.
  db->Execute(
      "CREATE TABLE IF NOT EXISTS save_values("
      "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID");
  MovePlayerPrefsIn(*db);
  db->Execute("COMMIT");
  return db;
}

// Earlier versions kept a second table of integers (install tracking's
// flags); its values join the others under the same keys, and a value the
// store already holds under one of them stays.
void SaveStore::MovePlayerPrefsIn(SqliteDatabase& db) {
  if (db.QueryText("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                   "name = 'player_prefs'") == "0")
    return;
  // `Execute` takes no parameters, so the kind is joined into the SQL; it comes from the fixed
  // names in `KindName`, not from stored data.
  std::string move =
      std::string("INSERT OR IGNORE INTO save_values(key, kind, value) SELECT key, '") +
      KindName(Kind::Integer) + "', value FROM player_prefs";
  db.Execute(move.c_str());
  db.Execute("DROP TABLE player_prefs");
}

// These names are written to the `kind` column and matched again in `Read`. Changing one would
// leave existing rows unrecognised, and they would then read as Text.
const char* SaveStore::KindName(Kind kind) {
  switch (kind) {
    case Kind::Bool:
      return "bool";
    case Kind::Integer:
      return "integer";
    case Kind::Double:
      return "double";
    case Kind::Text:
      return "text";
    case Kind::DateTime:
      return "datetime";
    case Kind::Record:
      return "record";
  }
  return "?";
}

// A cached nullopt is an answer too: after one read finds a key absent, later reads skip the
// database until a write to that key.
std::optional<SaveStore::Stored> SaveStore::FindAny(std::string_view key) const {
  if (auto known = read_.find(key); known != read_.end()) return known->second;
  bool failed = false;
  std::optional<Stored> found = Read(key, failed);
  if (!failed) read_.emplace(std::string(key), found);  // a failed read is tried again
  return found;
}

// Absence and an error both return nullopt, so `failed` tells them apart. It is only ever set to
// true here; the caller must start it at false.
std::optional<SaveStore::Stored> SaveStore::Read(std::string_view key, bool& failed) const {
  select_.Bind(1, key);
  std::optional<Stored> found;
  if (select_.Step()) {
    std::string kind = select_.ColumnText(0);
    Stored s;
    for (Kind k :
         {Kind::Bool, Kind::Integer, Kind::Double, Kind::Text, Kind::DateTime, Kind::Record})
      if (kind == KindName(k)) s.kind = k;
    // The type is asked for before the value is read, because SQLite leaves it undefined once a
    // column read has converted the value. All three forms are then taken, and the getter picks
    // the one for its kind.
    s.isNull = select_.ColumnType(1) == SQLITE_NULL;
    s.integer = select_.ColumnInt64(1);
    s.real = select_.ColumnDouble(1);
    s.text = select_.ColumnText(1);
    found = std::move(s);
  } else if (select_.lastCode() != SQLITE_DONE) {
    failed = true;
    engine::Log::Errorf("Save store: reading \"{}\" failed: {}", key, db_->LastError());
  }
  select_.Reset();
  return found;
}

// A NULL value counts as absent without a warning; a value of another kind warns first.
std::optional<SaveStore::Stored> SaveStore::Find(std::string_view key, Kind wanted) const {
  std::optional<Stored> s = FindAny(key);
  if (!s || s->isNull) return std::nullopt;
  if (s->kind == wanted) return s;
  engine::Log::Warningf("Save store: \"{}\" holds a {} value, not a {}", key, KindName(s->kind),
                        KindName(wanted));
  return std::nullopt;
}

// Goes by the row alone, so a key of any kind, or one holding NULL, counts even where a getter
// would give its default.
bool SaveStore::HasKey(std::string_view key) const {
  return FindAny(key).has_value();
}

bool SaveStore::GetBool(std::string_view key, bool whenAbsent) const {
  auto s = Find(key, Kind::Bool);
  return s ? s->integer != 0 : whenAbsent;
}

// `SetInt` and `SetLong` share one kind, so a wider number can turn up here: 3000000000 stored by
// `SetLong` gives `whenAbsent`, while `GetLong` returns it.
int32_t SaveStore::GetInt(std::string_view key, int32_t whenAbsent) const {
  auto s = Find(key, Kind::Integer);
  if (!s) return whenAbsent;
  if (s->integer < std::numeric_limits<int32_t>::min() ||
      s->integer > std::numeric_limits<int32_t>::max()) {
    engine::Log::Warningf("Save store: \"{}\" holds {}, too large for a 32-bit value", key,
                          s->integer);
    return whenAbsent;
  }
  return static_cast<int32_t>(s->integer);
}

int64_t SaveStore::GetLong(std::string_view key, int64_t whenAbsent) const {
  auto s = Find(key, Kind::Integer);
  return s ? s->integer : whenAbsent;
}

double SaveStore::GetDouble(std::string_view key, double whenAbsent) const {
  auto s = Find(key, Kind::Double);
  return s ? s->real : whenAbsent;
}

std::string SaveStore::GetString(std::string_view key, std::string_view whenAbsent) const {
  auto s = Find(key, Kind::Text);
  // Moving the text out is harmless to the cache, since `s` is this call's own copy.
  return s ? std::move(s->text) : std::string(whenAbsent);
}

engine::DateTime SaveStore::GetDateTime(std::string_view key,
                                        const engine::DateTime& whenAbsent) const {
  auto s = Find(key, Kind::DateTime);
  if (!s) return whenAbsent;
  if (auto parsed = ParseDateTime(s->text)) return *parsed;
  engine::Log::Warningf("Save store: \"{}\" holds an unreadable date \"{}\"", key, s->text);
  return whenAbsent;
}

namespace {
// Changes what the caller sees, not the stored row: with a range of 1 to 10, a stored 25 reads as
// 10. The key's default passes through here as well, so it should lie in the range, and `lowest`
// must not exceed `highest`.
template <class T>
T InRange(const TypedKey<T>& key, T stored) {
  T kept = std::clamp(stored, key.lowest, key.highest);
  if (kept != stored)
    engine::Log::Warningf("Save store: \"{}\" holds {}, outside {} to {}; it reads as {}", key.name,
                          stored, key.lowest, key.highest, kept);
  return kept;
}
}  // namespace

int32_t SaveStore::Get(const TypedKey<int32_t>& key) const {
  return InRange(key, GetInt(key.name, key.whenAbsent));
}

int64_t SaveStore::Get(const TypedKey<int64_t>& key) const {
  return InRange(key, GetLong(key.name, key.whenAbsent));
}

std::optional<nlohmann::json> SaveStore::GetRecord(std::string_view key) const {
  auto s = Find(key, Kind::Record);
  if (!s) return std::nullopt;
  std::string unreadable;
  return engine::ParseJsonText(s->text, unreadable);
}

bool SaveStore::SetBool(std::string_view key, bool value) {
  // The widening picks the int64_t overload of `Bind`; a plain bool or int32_t would be ambiguous
  // between int64_t and double.
  return Write(key, Kind::Bool, int64_t{value});
}

bool SaveStore::SetInt(std::string_view key, int32_t value) {
  return Write(key, Kind::Integer, int64_t{value});
}

bool SaveStore::SetLong(std::string_view key, int64_t value) {
  return Write(key, Kind::Integer, value);
}

bool SaveStore::SetDouble(std::string_view key, double value) {
  return Write(key, Kind::Double, value);
}

bool SaveStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, Kind::Text, value);
}

bool SaveStore::SetDateTime(std::string_view key, const engine::DateTime& value) {
  // The formatted temporary lives until the end of this full expression, so the view stays valid
  // throughout `Write`.
  return Write(key, Kind::DateTime, std::string_view(FormatDateTime(value)));
}

bool SaveStore::SetRecord(std::string_view key, const nlohmann::json& record) {
  // The replace handler matters because the library's default one throws on invalid UTF-8.
  std::string text = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return Write(key, Kind::Record, std::string_view(text));
}

// Binds the kind and value; `Finish` binds the key, which is ?1 in both the upsert and the delete.
template <class V>
bool SaveStore::Write(std::string_view key, Kind kind, V value) {
  upsert_.Bind(2, std::string_view(KindName(kind)));
  upsert_.Bind(3, value);
  return Finish(upsert_, key);
}

// Deleting an absent key also returns true, as a DELETE that matches no row still ends in
// SQLITE_DONE.
bool SaveStore::DeleteKey(std::string_view key) {
  return Finish(delete_, key);
}

bool SaveStore::Finish(SqliteStatement& statement, std::string_view key) {
  // Dropped before the outcome is known, so the next read asks the database whether the write
  // succeeded or not.
  if (auto known = read_.find(key); known != read_.end()) read_.erase(known);
  statement.Bind(1, key);
  statement.Step();
  // `Step` returns false both on success and on error for a write, so the code decides.
  bool ok = statement.lastCode() == SQLITE_DONE;
  if (!ok) engine::Log::Errorf("Save store: writing \"{}\" failed: {}", key, db_->LastError());
  statement.Reset();
  if (ok) PersistWrites();
  return ok;
}

std::filesystem::path SaveStore::MoveAside(std::string_view key) {
  auto s = FindAny(key);
  if (!s || file_.empty()) return {};
  std::filesystem::path copy = file_.parent_path() / (SafeFileName(key) + ".corrupt");
  std::ofstream out(copy, std::ios::binary | std::ios::trunc);
  out << s->text;
  // Closing flushes the buffer, so a late write error shows in `out` before the key, the only
  // other copy, is deleted.
  out.close();
  if (!out || !DeleteKey(key)) return {};
  return copy;
}

}  // namespace store
