#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/FieldCodec.h"

namespace content {

class LoadReport;

/// Reads one authored record (a JSON object: a settings file, a catalogue
/// entry, a prize) through the list of its fields, as a component is read
/// through its field list: each read names a field and what it must hold, a
/// wrong one is a line of `report` with its path (`file: where: field:
/// problem`), and a field no read named is one too ("unknown field"), so a
/// misspelt key is never silently ignored. An absent field keeps the reader's
/// value, and is a problem too when the read needs it. Each read answers
/// whether it took a value.
class RecordReader {
 public:
  enum Need : bool { Optional = false, Needed = true };

  /// `record`, named `where` in the report's lines ("" for the file's top).
  RecordReader(const nlohmann::json& record, std::string where, LoadReport& report);
  /// The record in field `key` of `parent`; absent (or null, when not
  /// needed), there is nothing to read.
  RecordReader(RecordReader& parent, const char* key, Need need);
  ~RecordReader() { Finish(); }
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  /// True when there is a record to read.
  bool present() const { return record_ != nullptr; }
  /// True when field `key` is there (it counts as read).
  bool Has(const char* key);

  bool Bool(const char* key, bool& out, Need need = Needed);
  bool Text(const char* key, std::string& out, Need need = Needed, bool allowEmpty = false);
  /// A whole number from `min` to `max`.
  template <std::integral T>
  bool Int(const char* key, T& out, long long min, long long max, Need need = Needed) {
    const nlohmann::json* j = Take(key, "int", need);
    if (!j) return false;
    if (!j->is_number_integer()) return Problem(key, "expected int, " + Got(*j));
    long long v = j->is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                                j->get<unsigned long long>(), 1ULL << 62))
                                          : j->get<long long>();
    if (v < min || v > max) return Problem(key, RangeText(min, max) + ", " + Got(*j));
    out = static_cast<T>(v);
    return true;
  }
  /// A number from `min` to `max`.
  template <std::floating_point T>
  bool Number(const char* key, T& out, double min, double max, Need need = Needed) {
    const nlohmann::json* j = Take(key, "number", need);
    if (!j) return false;
    if (!j->is_number()) return Problem(key, "expected number, " + Got(*j));
    double v = j->get<double>();
    if (!(v >= min && v <= max)) return Problem(key, RangeText(min, max) + ", " + Got(*j));
    out = static_cast<T>(v);
    return true;
  }
  /// A list of non-empty texts.
  bool Texts(const char* key, std::vector<std::string>& out, Need need = Needed);
  /// A record of texts, by name.
  bool TextMap(const char* key, std::map<std::string, std::string>& out, Need need = Needed);
  /// A text or null; absent or null leave `out` empty.
  void NullableText(const char* key, std::optional<std::string>& out);
  /// A whole number or null; absent or null leave `out` empty.
  void NullableInt(const char* key, std::optional<int64_t>& out);
  /// One of the names `names` lists, stored as its value.
  template <class E>
  bool Choice(const char* key, const std::map<std::string, E>& names, E& out, Need need = Needed) {
    const nlohmann::json* j = Take(key, "a name", need);
    if (!j) return false;
    auto it = j->is_string() ? names.find(j->get<std::string>()) : names.end();
    if (it == names.end()) {
      std::vector<std::string_view> known;
      for (const auto& [name, value] : names) known.push_back(name);
      return Problem(key, OneOf(known) + ", " + Got(*j));
    }
    out = it->second;
    return true;
  }
  /// An enumerator by name; `names` in value order.
  template <class E, size_t N>
  bool Enum(const char* key, E& out, const std::array<std::string_view, N>& names) {
    const nlohmann::json* j = Take(key, "a name", Needed);
    if (!j) return false;
    for (size_t i = 0; i < N; ++i)
      if (j->is_string() && j->get<std::string>() == names[i]) {
        out = static_cast<E>(i);
        return true;
      }
    return Problem(key, OneOf({names.begin(), names.end()}) + ", " + Got(*j));
  }
  /// A list of the names `names` lists, their values or-ed together.
  bool NameBits(const char* key, const std::map<std::string, int>& names, int& out,
                Need need = Needed);

  /// Reports the fields no read named; once (the destructor calls it too).
  void Finish();
  /// A problem of field `key` (empty: the record itself); returns false.
  bool Problem(const std::string& key, const std::string& text);
  const std::string& where() const { return where_; }
  LoadReport& report() const { return report_; }

 private:
  const nlohmann::json* Take(const char* key, const char* kind, Need need);
  static std::string RangeText(double min, double max);
  static std::string OneOf(const std::vector<std::string_view>& names);

  const nlohmann::json* record_ = nullptr;
  std::string where_;
  LoadReport& report_;
  std::set<std::string> used_;
  bool finished_ = false;
};

}  // namespace content
