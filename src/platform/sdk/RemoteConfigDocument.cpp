/*
 * Parses the served text, requires an object at the root and sorts its members into typed values
 * and skipped keys.
 */
#include "platform/sdk/RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/engine/JsonText.h"

namespace sdk {
namespace {

std::optional<ConfigValue::Raw> Scalar(const nlohmann::json& v) {
  if (v.is_boolean()) return v.get<bool>();
  // is_number_integer is also true for unsigned values, so those are left to the range check
  // below.
  if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<int64_t>();
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    // 9223372036854775807 still fits int64_t; 9223372036854775808 does not and becomes a double.
    if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      return static_cast<int64_t>(u);
    return static_cast<double>(u);
  }
  if (v.is_number_float()) return v.get<double>();
  if (v.is_string()) return v.get<std::string>();
  return std::nullopt;
}

}  // namespace

std::optional<RemoteConfigDocument> RemoteConfigDocument::Parse(const std::string& text,
                                                                std::string* error) {
  std::string problem;
  std::optional<nlohmann::json> parsed = engine::ParseJsonText(text, problem);
  if (!parsed) {
    if (error) *error = "the answer is not JSON: " + problem;
    return std::nullopt;
  }
  const nlohmann::json& doc = *parsed;
  if (!doc.is_object()) {
    if (error) *error = "the answer is not a JSON object";
    return std::nullopt;
  }
  RemoteConfigDocument out;
  // A null, array or nested object costs only its own key; the rest of the document is still used.
  for (const auto& [key, value] : doc.items()) {
    if (auto raw = Scalar(value))
      out.values.emplace(key, *raw);
    else
      out.skippedKeys.push_back(key);
  }
  return out;
}

}  // namespace sdk
