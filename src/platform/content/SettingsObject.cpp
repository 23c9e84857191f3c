/*
 * Each read asks Find for a member, which notes the name and reports a needed one that is absent,
 * then checks the value and either stores it or calls Fail. Problems are appended to the caller's
 * list and reading goes on, so one pass can collect several. Nested objects share the file name
 * and the list and extend the path. Unknown members are found in the destructor, so the list is
 * complete only after the readers are gone, and the list and the JSON must both outlive them.
 */
#include "platform/content/SettingsObject.h"

#include <utility>

namespace content {

using nlohmann::json;

// If `root` is not an object, object_ stays null and the reads that follow add nothing, so this is
// the only problem they leave.
SettingsObject::SettingsObject(std::string file, const json& root, std::vector<std::string>& errors)
    : file_(std::move(file)), errors_(errors) {
  if (root.is_object())
    object_ = &root;
  else
    Fail("", "must be a JSON object");
}

SettingsObject::SettingsObject(SettingsObject& parent, const std::string& name, Need need)
    : file_(parent.file_),
      path_(parent.path_.empty() ? name : parent.path_ + "." + name),
      errors_(parent.errors_) {
  const json* v = parent.Find(name.c_str(), need);
  // path_ already ends in `name` here, so Fail gets an empty key. A null member is let through
  // only when it is optional.
  if (v && v->is_object())
    object_ = v;
  else if (v && !(v->is_null() && !need))
    Fail("", "must be an object");
}

SettingsObject::~SettingsObject() {
  // With no object there are no members to compare; its absence or wrong type was dealt with in
  // the constructor.
  if (!object_) return;
  for (const auto& [key, value] : object_->items())
    if (!named_.contains(key)) Fail(key, "unknown setting");
}

bool SettingsObject::Has(const char* key) {
  named_.insert(key);
  return object_ && object_->contains(key);
}

void SettingsObject::Text(const char* key, std::string& out, Need need, bool allowEmpty) {
  const json* v = Find(key, need);
  if (!v) return;
  // The type is tested before the length because get_ref throws on a value that is not a string.
  if (v->is_string() && (allowEmpty || !v->get_ref<const std::string&>().empty()))
    out = v->get<std::string>();
  else
    Fail(key, allowEmpty ? "must be a text" : "must be a non-empty text");
}

void SettingsObject::Flag(const char* key, bool& out, Need need) {
  const json* v = Find(key, need);
  if (!v) return;
  if (v->is_boolean())
    out = v->get<bool>();
  else
    Fail(key, "must be true or false");
}

void SettingsObject::Texts(const char* key, std::vector<std::string>& out, Need need) {
  const json* v = Find(key, need);
  if (!v) return;
  // Filled aside and moved over at the end, so a list with one bad item leaves the caller's
  // default whole.
  std::vector<std::string> read;
  bool ok = v->is_array();
  for (size_t i = 0; ok && i < v->size(); ++i) {
    const json& item = (*v)[i];
    ok = item.is_string() && !item.get_ref<const std::string&>().empty();
    if (ok) read.push_back(item.get<std::string>());
  }
  if (ok)
    out = std::move(read);
  else
    Fail(key, "must be a list of non-empty texts");
}

void SettingsObject::TextMap(const char* key, std::map<std::string, std::string>& out, Need need) {
  const json* v = Find(key, need);
  if (!v) return;
  std::map<std::string, std::string> read;
  bool ok = v->is_object();
  if (ok)
    for (const auto& [name, value] : v->items()) {
      // `ok` never turns true again, so nothing more is stored after the first value that is not a
      // text.
      if (!value.is_string()) ok = false;
      if (ok) read[name] = value.get<std::string>();
    }
  if (ok)
    out = std::move(read);
  else
    Fail(key, "must be an object of texts");
}

void SettingsObject::NullableText(const char* key, std::optional<std::string>& out) {
  const json* v = Find(key, Optional);
  // Absent and null are treated alike: `out` is not written and no problem is added.
  if (!v || v->is_null()) return;
  if (v->is_string())
    out = v->get<std::string>();
  else
    Fail(key, "must be a text or null");
}

void SettingsObject::NullableWhole(const char* key, std::optional<int64_t>& out) {
  const json* v = Find(key, Optional);
  if (!v || v->is_null()) return;
  if (v->is_number_integer())
    out = v->get<int64_t>();
  else
    Fail(key, "must be a whole number or null");
}

void SettingsObject::NameBits(const char* key, const std::map<std::string, int>& names, int& out,
                              Need need) {
  const json* v = Find(key, need);
  if (!v) return;
  if (!v->is_array()) return Fail(key, "must be a list of names");
  int bits = 0;
  for (const json& item : *v) {
    auto it = item.is_string() ? names.find(item.get<std::string>()) : names.end();
    if (it == names.end()) return Fail(key, "unknown name " + item.dump());
    // Values are or-ed, so names worth 2 and 4 give 6 and a repeated name has no further effect.
    bits |= it->second;
  }
  // Reached only when every name was known; an unknown one returns earlier with `out` unchanged.
  out = bits;
}

void SettingsObject::Fail(const std::string& key, const std::string& problem) {
  // Joined with dots: path "localSdk" and key "fillRate" give "localSdk.fillRate". With both empty
  // the line is only the file and the problem.
  std::string where = path_.empty() ? key : key.empty() ? path_ : path_ + "." + key;
  errors_.push_back(file_ + ": " + (where.empty() ? "" : where + ": ") + problem);
}

const json* SettingsObject::Find(const char* key, Need need) {
  // Noted before the lookup, so the destructor sees every name asked for, whether or not a value
  // was found.
  named_.insert(key);
  if (!object_) return nullptr;
  auto it = object_->find(key);
  if (it != object_->end()) return &*it;
  if (need) Fail(key, "missing");
  return nullptr;
}

std::string SettingsObject::Format(double v) {
  // std::to_string writes six decimals, which are trimmed: 0.5 goes from "0.500000" to "0.5", and
  // 10 from "10.000000" to "10." and then "10". The point stops the trimming, so zeros before it
  // are kept.
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace content
