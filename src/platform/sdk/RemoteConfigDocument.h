#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/ConfigValue.h"

namespace sdk {

/// The served remote-config document: one JSON object from key name to a bool,
/// number or text.
class RemoteConfigDocument {
 public:
  std::map<std::string, ConfigValue::Raw> values;
  /// Keys whose value was not a bool, number or text; left out of `values`.
  std::vector<std::string> skippedKeys;

  /// Reads `text`; nothing (and `error` set) when it is not a JSON object.
  static std::optional<RemoteConfigDocument> Parse(const std::string& text, std::string* error);
};

}  // namespace sdk
