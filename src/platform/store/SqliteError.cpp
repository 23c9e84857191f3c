/*
 * Equality tests on the primary code decide whether recovery may replace the file.
 */
#include "platform/store/SqliteError.h"

#include <sqlite3.h>

namespace store {

bool SqliteError::IsDamage() const {
  return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB;
}

bool SqliteError::IsLocked() const {
  return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED;
}

}  // namespace store
