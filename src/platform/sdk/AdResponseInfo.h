#pragma once

#include <string>

namespace sdk {

/// The direct ad network's response information of a loaded ad.
struct AdResponseInfo {
  std::string text;  // printable form
  std::string loadedAdSourceId;
  std::string loadedAdSourceName;
};

}  // namespace sdk
