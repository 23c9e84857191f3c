/*
 * Checks when batched writes become visible outside the store. The store writes inside a batch
 * while a second, read-only connection to the same file counts rows, so the count moves only on a
 * commit. The store has to be open before that connection, which asks it for the file.
 */
#include "platform/store/WriteBatch.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>

#include "platform/store/SaveStore.h"
#include "platform/store/TempDir.h"

namespace {

// What another connection to the same file sees: committed values only.
class Onlooker {
 public:
  explicit Onlooker(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  }
  ~Onlooker() { sqlite3_close(db_); }
  Onlooker(const Onlooker&) = delete;
  Onlooker& operator=(const Onlooker&) = delete;
  int Values() const {
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db_, "SELECT count(*) FROM save_values", -1, &count, nullptr);
    // A query that fails gives -1, which can't pass for an empty table's 0.
    int n = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    // A statement left open would make sqlite3_close refuse and keep the connection.
    sqlite3_finalize(count);
    return n;
  }

 private:
  sqlite3* db_ = nullptr;
};

class WriteBatchTest : public ::testing::Test {
 protected:
  void TearDown() override { store::SaveStore::CloseCurrent(); }
  storetest::TempDir dir;
  store::SaveStore& saves = store::SaveStore::Open(dir.path());
  Onlooker onlooker{saves.file()};
};

TEST_F(WriteBatchTest, WritesJoinOneTransactionCommittedWhenTheOutermostBatchEnds) {
  std::optional<store::WriteBatch> outer(saves);
  saves.SetInt("a", 1);
  {
    store::WriteBatch inner(saves);
    saves.SetString("b", "two");
    saves.DeleteKey("a");
    saves.SetBool("c", true);
  }
  EXPECT_EQ(onlooker.Values(), 0) << "an inner batch leaves the commit to the outer one";
  EXPECT_EQ(saves.GetString("b", ""), "two") << "the store reads its own writes";
  outer.reset();
  // b and c remain; a was set and deleted within the batch.
  EXPECT_EQ(onlooker.Values(), 2);
  saves.SetInt("d", 4);
  EXPECT_EQ(onlooker.Values(), 3) << "after the batch each write commits at once";
}

}  // namespace
