#include "platform/store/Persistence.h"

namespace store {

void PersistWrites() {}

}  // namespace store
