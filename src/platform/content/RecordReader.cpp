/*
 * Each typed read goes through Take, which marks the key as used, finds the value and reports it
 * when it is needed but absent. The read then checks the value and writes `out` only if the whole
 * of it is good; otherwise Problem files a line with the path. Nested readers share the parent's
 * report and point into the same JSON, so the document must outlive them. Finish compares the
 * record's keys with the used ones, so all reads must come before it.
 */
#include "platform/content/RecordReader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

#include "platform/content/LoadReport.h"

namespace content {

using nlohmann::json;

// Keeps a pointer to `record`, not a copy. For anything but an object record_ stays null, and
// later reads then return false without a line of their own, so one wrong record gives one problem
// instead of one per field.
RecordReader::RecordReader(const json& record, std::string where, LoadReport& report)
    : where_(std::move(where)), report_(report) {
  if (record.is_object())
    record_ = &record;
  else
    Problem("", "expected an object, " + Got(record));
}

// Looking the key up through the parent marks it as used there, which keeps the parent's Finish
// from calling it unknown. Paths grow with dots: a parent at "prize" and key "icon" give
// "prize.icon".
RecordReader::RecordReader(RecordReader& parent, const char* key, Need need)
    : where_(parent.where_.empty() ? key : parent.where_ + "." + key), report_(parent.report_) {
  const json* j = parent.Take(key, "an object", need);
  // A null in an optional field counts as absent, while a null in a needed one is reported. The
  // problem is filed on the parent, so it reads as one of the parent's fields.
  if (j && j->is_object())
    record_ = j;
  else if (j && !(j->is_null() && !need))
    parent.Problem(key, "expected an object, " + Got(*j));
}

bool RecordReader::Has(const char* key) {
  // Marked even when the field is absent, so asking about a field is enough to make it known to
  // Finish.
  used_.insert(key);
  return record_ && record_->contains(key);
}

bool RecordReader::Bool(const char* key, bool& out, Need need) {
  const json* j = Take(key, "bool", need);
  if (!j) return false;
  if (!j->is_boolean()) return Problem(key, "expected bool, " + Got(*j));
  out = j->get<bool>();
  return true;
}

bool RecordReader::Text(const char* key, std::string& out, Need need, bool allowEmpty) {
  const json* j = Take(key, "text", need);
  if (!j) return false;
  // The type test must come first, because get_ref throws on a value that is not a string.
  if (!j->is_string() || (!allowEmpty && j->get_ref<const std::string&>().empty()))
    return Problem(
        key, std::string(allowEmpty ? "expected text, " : "expected a non-empty text, ") + Got(*j));
  out = j->get<std::string>();
  return true;
}

bool RecordReader::Texts(const char* key, std::vector<std::string>& out, Need need) {
  const json* j = Take(key, "a list of texts", need);
  if (!j) return false;
  // Collected aside so that a bad item leaves `out` as it was: ["a", 3] is a problem and does not
  // store "a". An empty list is accepted and empties `out`.
  std::vector<std::string> read;
  bool ok = j->is_array();
  for (size_t i = 0; ok && i < j->size(); ++i) {
    const json& item = (*j)[i];
    ok = item.is_string() && !item.get_ref<const std::string&>().empty();
    if (ok) read.push_back(item.get<std::string>());
  }
  if (!ok) return Problem(key, "expected a list of non-empty texts, " + Got(*j));
  out = std::move(read);
  return true;
}

bool RecordReader::TextMap(const char* key, std::map<std::string, std::string>& out, Need need) {
  const json* j = Take(key, "a record of texts", need);
  if (!j) return false;
  std::map<std::string, std::string> read;
  bool ok = j->is_object();
  if (ok)
    for (const auto& item : j->items()) {
      // Once one value is not a text, `ok` stays false and the rest are passed over. Empty texts
      // are accepted here, unlike in Texts.
      ok = ok && item.value().is_string();
      if (ok) read[item.key()] = item.value().get<std::string>();
    }
  if (!ok) return Problem(key, "expected a record of texts, " + Got(*j));
  out = std::move(read);
  return true;
}

void RecordReader::NullableText(const char* key, std::optional<std::string>& out) {
  const json* j = Take(key, "text or null", Optional);
  // Both cases return before `out` is written, so a value it already holds stays.
  if (!j || j->is_null()) return;
  if (j->is_string())
    out = j->get<std::string>();
  else
    Problem(key, "expected text or null, " + Got(*j));
}

void RecordReader::NullableInt(const char* key, std::optional<int64_t>& out) {
  const json* j = Take(key, "int or null", Optional);
  if (!j || j->is_null()) return;
  if (j->is_number_integer())
    out = j->get<int64_t>();
  else
    Problem(key, "expected int or null, " + Got(*j));
}

bool RecordReader::NameBits(const char* key, const std::map<std::string, int>& names, int& out,
                            Need need) {
  const json* j = Take(key, "a list of names", need);
  if (!j) return false;
  if (!j->is_array()) return Problem(key, "expected a list of names, " + Got(*j));
  int bits = 0;
  for (const json& item : *j) {
    // An item that is not a text is treated as an unknown name, so one check below covers both.
    auto it = item.is_string() ? names.find(item.get<std::string>()) : names.end();
    if (it == names.end()) return Problem(key, "unknown name " + item.dump());
    // With names worth 1 and 4 the result is 5. Repeating a name changes nothing, and an empty
    // list gives 0.
    bits |= it->second;
  }
  out = bits;
  return true;
}

void RecordReader::Finish() {
  // The flag keeps the destructor from reporting the same fields again after an explicit call.
  if (finished_ || !record_) return;
  finished_ = true;
  // A named key, not a structured binding: the web compiler cannot capture those.
  for (const auto& item : record_->items())
    if (!used_.contains(item.key())) Problem(item.key(), "unknown field");
}

bool RecordReader::Problem(const std::string& key, const std::string& text) {
  // The path and the field are joined by a colon: where_ "prize" and key "icon" give "prize: icon:
  // ...". If both are empty the text stands alone.
  std::string at = where_.empty() ? key : key.empty() ? where_ : where_ + ": " + key;
  report_.File(at.empty() ? text : at + ": " + text);
  return false;
}

const json* RecordReader::Take(const char* key, const char* kind, Need need) {
  used_.insert(key);
  if (!record_) return nullptr;
  auto it = record_->find(key);
  // Points into the caller's JSON, so it must not be kept past a change to that document.
  if (it != record_->end()) return &*it;
  if (need) Problem(key, fmt::format("missing (expected {})", kind));
  return nullptr;
}

std::string RecordReader::RangeText(double min, double max) {
  return fmt::format("expected {} to {}", min, max);
}

std::string RecordReader::OneOf(const std::vector<std::string_view>& names) {
  return fmt::format("expected one of {}", fmt::join(names, ", "));
}

}  // namespace content
