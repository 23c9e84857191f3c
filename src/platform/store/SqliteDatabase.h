#pragma once

#include <string>

struct sqlite3;

namespace store {

/// One SQLite connection. Every failure while opening or setting up throws
/// `SqliteError`.
class SqliteDatabase {
 public:
  /// Opens or creates the file at `path` (":memory:" for a private in-memory
  /// database).
  explicit SqliteDatabase(const std::string& path);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  /// Runs fixed SQL without parameters (schema, pragmas); throws on error.
  void Execute(const char* sql);
  /// The first column of the first row of fixed SQL (a pragma's answer).
  std::string QueryText(const char* sql);
  /// The message of the last failed call on this connection.
  std::string LastError() const;
  sqlite3* handle() const { return db_; }

 private:
  [[noreturn]] void Fail(int code, const std::string& what) const;
  sqlite3* db_ = nullptr;
};

}  // namespace store
