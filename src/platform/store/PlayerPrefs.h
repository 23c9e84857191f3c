#pragma once

#include <cstdint>
#include <string_view>

#include "platform/store/SqliteStatement.h"

namespace store {

class SqliteDatabase;

/// The engine's small player-preferences store: 32-bit integers under text
/// keys, in a table of its own beside the save store's values. Each write is
/// one transaction.
class PlayerPrefs {
 public:
  /// Creates the table when missing; throws `SqliteError` on failure.
  explicit PlayerPrefs(SqliteDatabase& db);

  /// The value under `key`, or `whenAbsent` when there is none.
  int32_t GetInt(std::string_view key, int32_t whenAbsent) const;
  /// Stores `value`; false (and an error line) when the write failed.
  bool SetInt(std::string_view key, int32_t value);
  /// True when `key` holds a value.
  bool HasKey(std::string_view key) const;
  /// Removes `key`; false when the write failed.
  bool DeleteKey(std::string_view key);

 private:
  static SqliteDatabase& WithTable(SqliteDatabase& db);
  bool Run(SqliteStatement& statement, std::string_view key);

  SqliteDatabase& db_;
  mutable SqliteStatement select_;
  SqliteStatement upsert_;
  SqliteStatement delete_;
};

}  // namespace store
