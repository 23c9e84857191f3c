#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Vec2.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Color.h"

namespace content {
class LoadReport;
}

namespace ui {

/// Reads the settings of one part of an element (its image, its text, a
/// component) from a JSON object, reporting wrong types, bad values and
/// unknown names to the file's report. Absent keys leave the field as it is.
class Fields {
 public:
  using Json = nlohmann::json;
  /// `prefix` names the part in problems ("image", "components.ButtonBase").
  Fields(const Json& object, content::LoadReport& problems, std::string element,
         std::string prefix);

  bool Has(const char* key) const { return object_.contains(key); }
  /// The raw value of `key` (marks it used); null when absent.
  const Json* Raw(const char* key);
  void Read(const char* key, bool& out);
  void Read(const char* key, int& out);
  /// A whole number in [lo, hi]; another is refused ("value out of range [lo, hi]").
  void Read(const char* key, int& out, int lo, int hi);
  void Read(const char* key, float& out);
  void Read(const char* key, std::string& out);
  void Read(const char* key, engine::Vec2& out);
  void Read(const char* key, Color& out);
  /// An easing curve by its name ("OutQuad", "InBack", ...).
  void Read(const char* key, tween::Ease& out);
  /// An enumeration by name, from a table of (name, value).
  template <class E>
  void ReadEnum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    const Json* j = Raw(key);
    if (!j) return;
    if (j->is_string())
      for (auto& [n, v] : names)
        if (*j == n) {
          out = v;
          return;
        }
    std::string known;
    for (auto& [n, v] : names) known += (known.empty() ? "" : ", ") + std::string(n);
    Problem(key, "expected one of " + known + ", got " + j->dump());
  }
  /// Reports every key that no Read asked for.
  void ReportUnknown();
  void Problem(const std::string& key, const std::string& text);
  content::LoadReport& problems() { return problems_; }
  const std::string& element() const { return element_; }

 private:
  const Json& object_;
  content::LoadReport& problems_;
  std::string element_;
  std::string prefix_;
  std::set<std::string> used_;
};

}  // namespace ui
