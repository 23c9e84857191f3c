#include <emscripten.h>

#include "platform/store/Persistence.h"

namespace store {

namespace {
// The page's script copies the data folder to IndexedDB, one copy at a time.
EM_JS(void, PersistOnPage, (), {
  if (Module.persistData) Module.persistData();
});
}  // namespace

void PersistWrites() {
  PersistOnPage();
}

}  // namespace store
