#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace content {

/// One object of a settings file (ads.json, services.json, ...), read through
/// the list of its members as a component is read through its fields: each
/// read names a member and what it must hold, a wrong one is a problem with its
/// path ("ads.json: localSdk.fillRate: must be a number from 0 to 1"), and a
/// member no read named is one too ("unknown setting"), so a misspelt key is
/// never silently ignored. A member that is absent keeps the reader's value,
/// and is a problem too when the read says it is needed.
class SettingsObject {
 public:
  enum Need : bool { Optional = false, Needed = true };

  /// The whole document `root` of `file` (its name as problems give it).
  SettingsObject(std::string file, const nlohmann::json& root, std::vector<std::string>& errors);
  /// Member object `name` of `parent`; absent (or null, when not needed),
  /// there is nothing to read.
  SettingsObject(SettingsObject& parent, const std::string& name, Need need);
  ~SettingsObject();
  SettingsObject(const SettingsObject&) = delete;
  SettingsObject& operator=(const SettingsObject&) = delete;

  /// True when the object is there to read.
  bool present() const { return object_ != nullptr; }
  /// True when member `key` is there (it counts as named).
  bool Has(const char* key);

  void Text(const char* key, std::string& out, Need need, bool allowEmpty = false);
  void Flag(const char* key, bool& out, Need need);
  template <class T>
  void Number(const char* key, T& out, double min, double max, Need need) {
    const nlohmann::json* v = Find(key, need);
    if (!v) return;
    bool whole = !std::is_floating_point_v<T>;
    if (v->is_number() && (!whole || v->is_number_integer()) && v->get<double>() >= min &&
        v->get<double>() <= max)
      out = v->get<T>();
    else
      Fail(key, std::string("must be a ") + (whole ? "whole " : "") + "number from " + Format(min) +
                    " to " + Format(max));
  }
  void Texts(const char* key, std::vector<std::string>& out, Need need);
  /// An object of texts, by name.
  void TextMap(const char* key, std::map<std::string, std::string>& out, Need need);
  /// A text or null; absent or null leave `out` empty.
  void NullableText(const char* key, std::optional<std::string>& out);
  /// A whole number or null; absent or null leave `out` empty.
  void NullableWhole(const char* key, std::optional<int64_t>& out);
  /// One of the texts `names` lists, stored as its value.
  template <class E>
  void Choice(const char* key, const std::map<std::string, E>& names, E& out, Need need) {
    const nlohmann::json* v = Find(key, need);
    if (!v) return;
    auto it = v->is_string() ? names.find(v->get<std::string>()) : names.end();
    if (it != names.end()) return void(out = it->second);
    std::string list;
    for (const auto& [name, value] : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
    Fail(key, "must be one of " + list);
  }
  /// A list of the names `names` lists, their values or-ed together.
  void NameBits(const char* key, const std::map<std::string, int>& names, int& out, Need need);

  /// Records `problem` at member `key` (empty: the object itself).
  void Fail(const std::string& key, const std::string& problem);

 private:
  const nlohmann::json* Find(const char* key, Need need);
  static std::string Format(double v);

  std::string file_;
  std::string path_;  // "" for the document, else "a.b"
  std::vector<std::string>& errors_;
  const nlohmann::json* object_ = nullptr;
  std::set<std::string> named_;
};

}  // namespace content
