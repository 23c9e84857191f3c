#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace store {

class SqliteDatabase;

/// A prepared statement, compiled once and reused. Values only ever reach SQL
/// through `Bind`, never by building SQL text.
class SqliteStatement {
 public:
  /// Compiles `sql`; throws `SqliteError` when it does not compile.
  SqliteStatement(SqliteDatabase& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  /// Binds parameter `index` (1-based).
  void Bind(int index, std::string_view text);
  void Bind(int index, int64_t value);
  void Bind(int index, double value);
  void BindNull(int index);
  /// Runs one step: true when a row is ready to read. False when done or on
  /// error; `lastCode()` tells which (SQLITE_DONE on success).
  bool Step();
  int lastCode() const { return lastCode_; }
  /// SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
  int ColumnType(int column) const;
  int64_t ColumnInt64(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;
  /// Ends the run and clears the bindings so the statement can run again;
  /// call it after every use so no read stays open.
  void Reset();

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int lastCode_ = 0;
};

}  // namespace store
