/*
 * Checks one JSON object field by field and collects the problems instead of stopping at the
 * first. The typed readers go through Take, which notes the key as asked for, and write `out` only
 * on success, so a failed read leaves the caller's default. Finish compares the object's keys with
 * those noted, so it must come after the last read.
 */
#include "rewards/RecordReader.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/content/FieldCodec.h"
#include "platform/content/LoadReport.h"
#include "platform/ui/Sprite.h"

RecordReader::RecordReader(const nlohmann::json& object, std::string where,
                           content::LoadReport& report)
    : object_(object), where_(std::move(where)), report_(report) {}

// Returns false in every case, so a reader can report and fail in one return statement.
bool RecordReader::Problem(const std::string& key, const std::string& text) {
  report_.File(fmt::format("{}: {}: {}", where_, key, text));
  return false;
}

// The key is noted before the lookup, so a field of the wrong type is not reported again as
// unknown. The pointer returned leads into the caller's JSON, which must outlive it.
const nlohmann::json* RecordReader::Take(const char* key, const char* kind) {
  used_.insert(key);
  auto it = object_.find(key);
  if (it == object_.end()) {
    Problem(key, fmt::format("missing (expected {})", kind));
    return nullptr;
  }
  return &*it;
}

bool RecordReader::Bool(const char* key, bool& out) {
  const nlohmann::json* j = Take(key, "bool");
  if (!j) return false;
  if (!j->is_boolean()) return Problem(key, "expected bool, " + content::Got(*j));
  out = j->get<bool>();
  return true;
}

bool RecordReader::Int(const char* key, int32_t& out, int32_t min, int32_t max) {
  const nlohmann::json* j = Take(key, "int");
  if (!j) return false;
  if (!j->is_number_integer()) return Problem(key, "expected int, " + content::Got(*j));
  // A huge unsigned value would turn negative in a plain cast. Capping it at 2^40 keeps it
  // positive and above any int32_t limit, so 2^64 - 1 becomes 1099511627776 and fails the range
  // check.
  long long v = j->is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                              j->get<unsigned long long>(), 1ULL << 40))
                                        : j->get<long long>();
  if (v < min || v > max)
    return Problem(key, fmt::format("expected {} to {}, {}", min, max, content::Got(*j)));
  out = static_cast<int32_t>(v);
  return true;
}

bool RecordReader::Weight(const char* key, float& out) {
  const nlohmann::json* j = Take(key, "number");
  if (!j) return false;
  if (!j->is_number()) return Problem(key, "expected number, " + content::Got(*j));
  double v = j->get<double>();
  if (!std::isfinite(v) || v < 0 || v > 1e6)
    return Problem(key, "expected a weight from 0 to 1000000, " + content::Got(*j));
  out = static_cast<float>(v);
  return true;
}

bool RecordReader::Sprite(const char* key, std::string& out) {
  const nlohmann::json* j = Take(key, "a picture name");
  if (!j) return false;
  if (!j->is_string()) return Problem(key, "expected a picture name, " + content::Got(*j));
  if (!ui::Sprite::Find(j->get<std::string>()))
    return Problem(key, "no picture named " + j->dump());
  out = j->get<std::string>();
  return true;
}

const nlohmann::json* RecordReader::Object(const char* key) {
  const nlohmann::json* j = Take(key, "an object");
  if (j && !j->is_object()) {
    Problem(key, "expected an object, " + content::Got(*j));
    return nullptr;
  }
  return j;
}

void RecordReader::Finish() {
  for (const auto& [key, value] : object_.items())
    if (!used_.count(key)) Problem(key, "unknown field");
}
