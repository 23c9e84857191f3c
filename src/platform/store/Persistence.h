#pragma once

namespace store {

/// Called after every write the store commits. On the desktop SQLite has made
/// it durable already; in the browser the files live in memory, and this
/// starts copying them to IndexedDB.
void PersistWrites();

}  // namespace store
