#pragma once

#include <stdexcept>
#include <string>

namespace store {

/// A failure reported by SQLite, with its primary result code.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  /// The primary SQLite result code (SQLITE_CORRUPT, SQLITE_NOTADB, ...).
  int code() const { return code_; }
  /// True when the file is damaged or is not a database at all.
  bool IsDamage() const;
  /// True when another connection holds the lock it needed.
  bool IsLocked() const;

 private:
  int code_;
};

}  // namespace store
