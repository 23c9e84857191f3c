/*
 * Owns one SQLite connection and turns failures of opening, Execute and QueryText into
 * SqliteError.
 */
#include "platform/store/SqliteDatabase.h"

#include <sqlite3.h>

#include "platform/store/SqliteError.h"
#include "platform/store/SqliteStatement.h"

namespace store {

SqliteDatabase::SqliteDatabase(const std::string& path) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; it holds the message and must
    // still be closed.
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    // Keeps the primary code in the low byte: 270 becomes 14.
    throw SqliteError(rc & 0xff, message);
  }
  sqlite3_extended_result_codes(db_, 0);
  // Another instance of the game may hold the write lock for a moment.
  sqlite3_busy_timeout(db_, 2000);
}

SqliteDatabase::~SqliteDatabase() {
  // The v2 close waits for statements that are not yet finalized.
  sqlite3_close_v2(db_);
}

void SqliteDatabase::Execute(const char* sql) {
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Fail(rc, sql);
}

std::string SqliteDatabase::QueryText(const char* sql) {
  SqliteStatement statement(*this, sql);
  // Getting no row counts as a failure too, so the SQL must yield one.
  if (!statement.Step()) Fail(statement.lastCode(), sql);
  std::string text = statement.ColumnText(0);
  statement.Reset();
  return text;
}

std::string SqliteDatabase::LastError() const {
  return sqlite3_errmsg(db_);
}

void SqliteDatabase::Fail(int code, const std::string& what) const {
  throw SqliteError(code, what + ": " + LastError());
}

}  // namespace store
