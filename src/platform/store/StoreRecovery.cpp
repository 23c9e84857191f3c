/*
 * Opens the store and turns SQLite failures into a usable result. Damage leads to a second attempt
 * on a new file; a lock, another error or a failed move leads to a store in memory.
 */
#include "platform/store/StoreRecovery.h"

#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SqliteError.h"

namespace store {
namespace {
namespace fs = std::filesystem;

// `+=` appends without a separator, so save.db becomes save.db-wal, the name SQLite itself uses.
fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

std::unique_ptr<SaveStore> InMemory(const fs::path& file, const std::string& why) {
  engine::Log::Errorf("Save store: {} cannot be used ({}); progress is kept in memory only",
                      file.string(), why);
  return std::make_unique<SaveStore>(fs::path());
}

// The WAL belongs to the damaged file: replayed into a new one it would
// corrupt it, so it goes aside too. The shared-memory index holds nothing.
void MoveAsideFiles(const fs::path& file, std::error_code& ec) {
  // The database goes first: if this rename fails, its WAL is still beside it. An earlier .corrupt
  // file is replaced.
  fs::rename(file, WithSuffix(file, ".corrupt"), ec);
  if (ec) return;
  fs::path wal = WithSuffix(file, "-wal");
  if (fs::exists(wal, ec)) fs::rename(wal, WithSuffix(file, "-wal.corrupt"), ec);
  if (ec) return;
  // Removing a file that does not exist is not an error, so a missing index leaves `ec` clear.
  fs::remove(WithSuffix(file, "-shm"), ec);
}

}  // namespace

std::unique_ptr<SaveStore> OpenWithRecovery(const fs::path& file) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) return InMemory(file, ec.message());
  try {
    return std::make_unique<SaveStore>(file);
  } catch (const SqliteError& e) {
    if (e.IsLocked())
      return InMemory(file, std::string("another process has it locked: ") + e.what());
    // Only damage goes on to the move below; any other error leaves the file where it is.
    if (!e.IsDamage()) return InMemory(file, e.what());
    MoveAsideFiles(file, ec);
    if (ec)
      return InMemory(file, std::string(e.what()) + "; moving it aside failed: " + ec.message());
    try {
      auto fresh = std::make_unique<SaveStore>(file);
      engine::Log::Errorf("Save store: {} could not be read ({}); moved aside as {}, starting anew",
                          file.string(), e.what(), WithSuffix(file, ".corrupt").string());
      return fresh;
    } catch (const SqliteError& again) {
      // The damaged file stays aside even when the new one cannot be opened.
      return InMemory(file, again.what());
    }
  }
}

}  // namespace store
