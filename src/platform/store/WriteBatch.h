#pragma once

#include <memory>

namespace store {

class SaveStore;
class SqliteDatabase;

/// Writes to a store made together: every write to the store's database
/// while the batch lives (values, preferences, the services' own tables)
/// joins one transaction, committed with one flush when the batch ends. A
/// batch begun inside another transaction leaves it to that one. The batch
/// must end before its store closes, which would drop what it holds.
class WriteBatch {
 public:
  explicit WriteBatch(SaveStore& store);
  ~WriteBatch();
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;

 private:
  std::weak_ptr<SqliteDatabase> db_;
  bool began_ = false;
};

}  // namespace store
