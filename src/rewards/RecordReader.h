#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <set>
#include <string>
#include <string_view>

namespace content {
class LoadReport;
}

/// Reads the fields of one authored record (a JSON object), reporting each
/// problem as `file: where: field: problem`. Every field is required; keys no
/// read asked for are reported by `Finish`.
class RecordReader {
 public:
  RecordReader(const nlohmann::json& object, std::string where, content::LoadReport& report);

  bool Bool(const char* key, bool& out);
  bool Int(const char* key, int32_t& out, int32_t min, int32_t max);
  /// A finite number not below 0.
  bool Weight(const char* key, float& out);
  /// A picture every screen can name.
  bool Sprite(const char* key, std::string& out);
  /// An enumerator by name; `names` in value order.
  template <class E, size_t N>
  bool Enum(const char* key, E& out, const std::array<std::string_view, N>& names) {
    const nlohmann::json* j = Take(key, "a name");
    if (!j) return false;
    for (size_t i = 0; i < N; ++i)
      if (j->is_string() && j->get<std::string>() == names[i]) {
        out = static_cast<E>(i);
        return true;
      }
    std::string known;
    for (std::string_view n : names) known += (known.empty() ? "" : ", ") + std::string(n);
    return Problem(key, "expected one of " + known + ", got " + j->dump());
  }
  /// The object at `key`, or null (reported) when absent or not an object.
  const nlohmann::json* Object(const char* key);
  /// Reports keys no read asked for.
  void Finish();
  bool Problem(const std::string& key, const std::string& text);
  bool Has(const char* key) const { return object_.contains(key); }
  const std::string& where() const { return where_; }
  content::LoadReport& report() const { return report_; }

 private:
  const nlohmann::json* Take(const char* key, const char* kind);

  const nlohmann::json& object_;
  std::string where_;
  content::LoadReport& report_;
  std::set<std::string> used_;
};
