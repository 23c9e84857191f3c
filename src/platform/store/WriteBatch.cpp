/*
 * Holds one transaction open for the object's lifetime, so statements run on the same connection
 * commit together.
 */
#include "platform/store/WriteBatch.h"

#include <sqlite3.h>

#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SqliteError.h"

namespace store {

WriteBatch::WriteBatch(SaveStore& store) : db_(store.database()) {
  std::shared_ptr<SqliteDatabase> db = db_.lock();
  // Autocommit is off inside a transaction, so an outer one is left to its owner.
  if (!db || !sqlite3_get_autocommit(db->handle())) return;
  try {
    db->Execute("BEGIN IMMEDIATE");
    began_ = true;
  } catch (const SqliteError& e) {
    // Each write then commits on its own, as without a batch.
    engine::Log::Warningf("save store: writes are not batched: {}", e.what());
  }
}

WriteBatch::~WriteBatch() {
  std::shared_ptr<SqliteDatabase> db = db_.lock();
  // SQLite rolls back by itself on some errors; autocommit is then on and there is nothing to
  // commit.
  if (!began_ || !db || sqlite3_get_autocommit(db->handle())) return;
  try {
    db->Execute("COMMIT");
  } catch (const SqliteError& e) {
    engine::Log::Errorf("save store: a batch of writes could not be committed: {}", e.what());
  }
}

}  // namespace store
