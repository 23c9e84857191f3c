/*
 * Holds one process-wide level source and asks it afresh on each Number call.
 */
#include "services/CurrentLevel.h"

namespace services {
namespace {
// Built on first use, so SetSource works even during static initialisation.
CurrentLevel::Source& Slot() {
  static CurrentLevel::Source source;
  return source;
}
}  // namespace

int CurrentLevel::Number() {
  if (!Slot()) return -1;
  std::optional<int> level = Slot()();
  // A 0-based 4 is reported as 5; an empty optional gives -1.
  return level ? *level + 1 : -1;
}

void CurrentLevel::SetSource(Source source) {
  Slot() = std::move(source);
}

}  // namespace services
