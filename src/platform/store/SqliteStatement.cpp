/*
 * Wraps one compiled SQLite statement: bind values, step, read the columns of the current row,
 * then reset for the next run. A compile error throws, while a failed step shows only in
 * lastCode_.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteError.h"

namespace store {

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) {
  int rc = sqlite3_prepare_v3(db.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (rc != SQLITE_OK) throw SqliteError(rc, std::string(sql) + ": " + db.LastError());
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

void SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the viewed text may go away once this call
  // returns.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::Bind(int index, int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
}

void SqliteStatement::Bind(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
}

void SqliteStatement::BindNull(int index) {
  sqlite3_bind_null(stmt_, index);
}

bool SqliteStatement::Step() {
  lastCode_ = sqlite3_step(stmt_);
  return lastCode_ == SQLITE_ROW;
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(stmt_, column);
}

int64_t SqliteStatement::ColumnInt64(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // Asked for after the text, since converting the value to text can change its byte count.
  int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bound values; without this, a parameter left unbound in the next run
  // would reuse the old one.
  sqlite3_clear_bindings(stmt_);
}

}  // namespace store
