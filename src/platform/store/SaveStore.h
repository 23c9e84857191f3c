#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/DateTime.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteStatement.h"
#include "platform/store/TypedKey.h"

namespace store {

/// The save store: typed values (bool, 32/64-bit integer, double, text, local
/// date-time, whole JSON records) under text keys, in one SQLite file in WAL
/// mode. Every write is a single statement, so SQLite commits it as one
/// transaction: a crash keeps either the old or the new value, never half.
/// Reading an absent key gives the caller's default; reading a key that holds
/// another kind of value gives the default too, with a warning.
class SaveStore {
 public:
  static constexpr const char* kFileName = "save.db";

  /// Opens `dataDir`/save.db, creating both when missing, and makes it the
  /// current store. A file that is damaged or not a database is moved aside as
  /// save.db.corrupt and a new one started, with one error line. When the file
  /// cannot be used at all (another process has it locked, its tables are not
  /// this store's, it is a folder), the game runs on an in-memory store (error
  /// line) and the file is left untouched.
  static SaveStore& Open(const std::filesystem::path& dataDir);
  /// True when the current store is the one `Open(dataDir)` made, on its file
  /// or in memory in its place.
  static bool IsOpenFor(const std::filesystem::path& dataDir);
  /// Makes a fresh in-memory store current (tests, runs without a data folder).
  static SaveStore& OpenInMemory();
  /// The current store; a fresh in-memory one when none is open.
  static SaveStore& Current();
  /// Closes the current store.
  static void CloseCurrent();

  /// Opens the database at `file` (an empty path: in memory) without any
  /// recovery; throws `SqliteError` when it cannot be used.
  explicit SaveStore(const std::filesystem::path& file);

  /// The database file; empty when in memory.
  const std::filesystem::path& file() const { return file_; }
  /// The database itself, for platform services that keep tables of their
  /// own. The store owns it: the reference expires when the store closes, so
  /// lock it for each use and keep nothing made on it beyond that use.
  std::weak_ptr<SqliteDatabase> database() const { return db_; }

  /// True when `key` holds a value of any kind.
  bool HasKey(std::string_view key) const;
  /// Removes `key`; false when the write failed.
  bool DeleteKey(std::string_view key);

  /// Each getter gives `whenAbsent` when the key is absent or holds another
  /// kind of value (or, for `GetInt`, a number beyond 32 bits).
  bool GetBool(std::string_view key, bool whenAbsent) const;
  int32_t GetInt(std::string_view key, int32_t whenAbsent) const;
  int64_t GetLong(std::string_view key, int64_t whenAbsent) const;
  double GetDouble(std::string_view key, double whenAbsent) const;
  std::string GetString(std::string_view key, std::string_view whenAbsent) const;
  engine::DateTime GetDateTime(std::string_view key, const engine::DateTime& whenAbsent) const;
  /// The record under `key`; nullopt when absent, not a record, or not JSON.
  std::optional<nlohmann::json> GetRecord(std::string_view key) const;

  /// Each setter stores at once and returns false (with an error line) when
  /// the write failed.
  bool SetBool(std::string_view key, bool value);
  bool SetInt(std::string_view key, int32_t value);
  bool SetLong(std::string_view key, int64_t value);
  bool SetDouble(std::string_view key, double value);
  bool SetString(std::string_view key, std::string_view value);
  bool SetDateTime(std::string_view key, const engine::DateTime& value);
  /// Stores `record` as JSON text (invalid UTF-8 in strings is replaced).
  bool SetRecord(std::string_view key, const nlohmann::json& record);

  /// Typed-key shorthands: read with the key's own default, or write.
  bool Get(const TypedKey<bool>& key) const { return GetBool(key.name, key.whenAbsent); }
  /// A stored number outside the key's range reads as the nearest end of it,
  /// with a warning.
  int32_t Get(const TypedKey<int32_t>& key) const;
  int64_t Get(const TypedKey<int64_t>& key) const;
  double Get(const TypedKey<double>& key) const { return GetDouble(key.name, key.whenAbsent); }
  bool Set(const TypedKey<bool>& key, bool value) { return SetBool(key.name, value); }
  bool Set(const TypedKey<int32_t>& key, int32_t value) { return SetInt(key.name, value); }
  bool Set(const TypedKey<int64_t>& key, int64_t value) { return SetLong(key.name, value); }
  bool Set(const TypedKey<double>& key, double value) { return SetDouble(key.name, value); }

  /// Moves a value that could not be decoded out of the way: copies its stored
  /// text to "<key>.corrupt" beside the database, then removes the key.
  /// Returns the copy's path; empty (and the key kept) when the store is in
  /// memory or the copy could not be written.
  std::filesystem::path MoveAside(std::string_view key);

 private:
  enum class Kind { Bool, Integer, Double, Text, DateTime, Record };
  struct Stored {
    Kind kind = Kind::Text;
    int64_t integer = 0;
    double real = 0.0;
    std::string text;
    bool isNull = false;
  };

  static std::shared_ptr<SqliteDatabase> Prepare(const std::filesystem::path& file);
  static void MovePlayerPrefsIn(SqliteDatabase& db);
  static const char* KindName(Kind kind);
  std::optional<Stored> Find(std::string_view key, Kind wanted) const;
  std::optional<Stored> FindAny(std::string_view key) const;
  std::optional<Stored> Read(std::string_view key, bool& failed) const;
  template <class V>
  bool Write(std::string_view key, Kind kind, V value);
  bool Finish(SqliteStatement& statement, std::string_view key);

  std::filesystem::path file_;
  std::shared_ptr<SqliteDatabase> db_;
  mutable SqliteStatement select_;
  // What each key held when last read (nullopt: absent). Screens ask for
  // flags every frame; this file has no writer but this store, and a write
  // drops its key from here.
  mutable std::map<std::string, std::optional<Stored>, std::less<>> read_;
  SqliteStatement upsert_;
  SqliteStatement delete_;
};

}  // namespace store
