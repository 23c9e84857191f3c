#include "platform/sdk/RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace sdk {
namespace {

std::optional<ConfigValue::Raw> Scalar(const nlohmann::json& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<int64_t>();
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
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
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    if (error) *error = "the answer is not JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    if (error) *error = "the answer is not a JSON object";
    return std::nullopt;
  }
  RemoteConfigDocument out;
  for (const auto& [key, value] : doc.items()) {
    if (auto raw = Scalar(value))
      out.values.emplace(key, *raw);
    else
      out.skippedKeys.push_back(key);
  }
  return out;
}

}  // namespace sdk
