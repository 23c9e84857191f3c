#pragma once

#include <string>

namespace services {

/// One authored reminder text.
struct NotiContent {
  std::string Tittle;
  std::string Des;
};

}  // namespace services
