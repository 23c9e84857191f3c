/*
 * Turns the values of one JSON object into typed settings and reports the ones that do not fit.
 * Every typed read goes through `Raw`, which notes the key as known before looking it up. The
 * check for unknown names compares against those notes, so it must come after all reads. The
 * object and the report are held by reference and have to outlive the reader.
 */
#include "platform/ui/Fields.h"

#include <cstdint>
#include <limits>

#include "platform/content/LoadReport.h"
#include "platform/ui/UiCodecs.h"

namespace ui {
namespace {
// Keeps messages short: text over 40 characters is cut to 37 plus three dots, which makes 40
// again.
std::string Got(const Fields::Json& j) {
  std::string s = j.dump();
  return "got " + (s.size() > 40 ? s.substr(0, 37) + "..." : s);
}
}  // namespace

Fields::Fields(const Json& object, content::LoadReport& problems, std::string element,
               std::string prefix)
    : object_(object),
      problems_(problems),
      element_(std::move(element)),
      prefix_(std::move(prefix)) {}

// Prefix "image" and key "color" are reported as "image.color"; without a prefix the key stands
// alone.
void Fields::Problem(const std::string& key, const std::string& text) {
  problems_.Element(element_, prefix_.empty() ? key : prefix_ + "." + key, text);
}

// The key is marked even when absent or of the wrong type, so a bad value is not reported a second
// time as unknown. The pointer refers into the caller's object.
const Fields::Json* Fields::Raw(const char* key) {
  used_.insert(key);
  auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

void Fields::Read(const char* key, bool& out) {
  const Json* j = Raw(key);
  if (!j) return;
  if (j->is_boolean())
    out = j->get<bool>();
  else
    Problem(key, "expected bool, " + Got(*j));
}

void Fields::Read(const char* key, int& out) {
  Read(key, out, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void Fields::Read(const char* key, int& out, int lo, int hi) {
  const Json* j = Raw(key);
  if (!j) return;
  // A number written with a fraction, even 3.0, is not an integer here and is refused.
  if (!j->is_number_integer()) return Problem(key, "expected int, " + Got(*j));
  // Beyond 64 bits signed, only an unsigned number: out of any int's range.
  bool huge = j->is_number_unsigned() &&
              j->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // Converting a huge unsigned value would wrap: 18446744073709551615 would become -1 and could
  // pass the range check. The 0 is only a placeholder, which is why `huge` is tested again below.
  int64_t v = huge ? 0 : j->get<int64_t>();
  // Compared in 64 bits before narrowing; 4294967297 cut to 32 bits first would look like 1.
  if (!huge && v >= lo && v <= hi)
    out = static_cast<int>(v);
  else
    Problem(key, "value out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
}

void Fields::Read(const char* key, float& out) {
  const Json* j = Raw(key);
  if (!j) return;
  // Whole numbers are accepted too, so 2 reads as 2.0.
  if (j->is_number())
    out = j->get<float>();
  else
    Problem(key, "expected float, " + Got(*j));
}

void Fields::Read(const char* key, std::string& out) {
  const Json* j = Raw(key);
  if (!j) return;
  if (j->is_string())
    out = j->get<std::string>();
  else
    Problem(key, "expected text, " + Got(*j));
}

void Fields::Read(const char* key, engine::Vec2& out) {
  const Json* j = Raw(key);
  if (!j) return;
  // A single number fills both axes: 2 gives (2, 2).
  if (j->is_number()) {
    out = {j->get<float>(), j->get<float>()};
  } else if (j->is_array() && j->size() == 2 && (*j)[0].is_number() && (*j)[1].is_number()) {
    out = {(*j)[0].get<float>(), (*j)[1].get<float>()};
  } else {
    Problem(key, "expected [x, y], " + Got(*j));
  }
}

void Fields::Read(const char* key, Color& out) {
  // `ReadColor` returns the problem as text, and an empty text means the value was read.
  if (const Json* j = Raw(key))
    if (std::string problem = ReadColor(*j, out); !problem.empty()) Problem(key, problem);
}

void Fields::Read(const char* key, tween::Ease& out) {
  if (const Json* j = Raw(key))
    if (std::string problem = ReadEase(*j, out); !problem.empty()) Problem(key, problem);
}

// Checks this object's own keys only, not those nested inside its values. A key tested just with
// `Has` still counts as unknown, since `Has` does not mark it.
void Fields::ReportUnknown() {
  for (auto it = object_.begin(); it != object_.end(); ++it)
    if (!used_.count(it.key())) Problem(it.key(), "unknown field");
}

}  // namespace ui
