/*
 * Turns the authored JSON table into typed records and accepts it only as a whole. `Load` parses
 * the file and hands the document to `FromJson`, which reads the records one by one and then
 * checks that the set of keys is complete. Problems are collected in the caller's error list
 * without stopping at the first, so one run shows as many as possible. Success is judged by
 * whether that list grew, so every check has to add a line when it fails.
 */
#include "services/RemoteVariableInfoSO.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "platform/engine/JsonText.h"

namespace services {
namespace {

using EnumVariable = RemoteVariableInfo::EnumVariable;
constexpr const char* kArray = "_remoteVariableInfos";

std::optional<EnumVariable> VariableFromName(const std::string& name) {
  if (name == "BooleanValue") return EnumVariable::BooleanValue;
  if (name == "DoubleValue") return EnumVariable::DoubleValue;
  if (name == "LongValue") return EnumVariable::LongValue;
  if (name == "StringValue") return EnumVariable::StringValue;
  return std::nullopt;
}

// Names the one default field that a record of type `v` must carry. The other default fields may
// be present but are not required.
const char* DefaultFieldOf(EnumVariable v) {
  switch (v) {
    case EnumVariable::BooleanValue:
      return "DefaultValueBoolean";
    case EnumVariable::DoubleValue:
      return "DefaultValueDouble";
    case EnumVariable::LongValue:
      return "DefaultValueLong";
    case EnumVariable::StringValue:
      return "DefaultValueString";
  }
  return "";
}

/// Reads one record's fields, noting each problem through `fail`.
class RecordReader {
 public:
  // Only a reference to the record is kept, so the JSON must outlive the reader.
  RecordReader(const nlohmann::json& j,
               std::function<void(const std::string&, const std::string&)> fail)
      : j_(j), fail_(std::move(fail)) {}

  template <class T>
  void Read(const char* field, T& out, bool (nlohmann::json::*is)() const noexcept,
            const char* expected) {
    auto it = j_.find(field);
    // An absent field is no error here: `out` keeps its initial value. Required fields are checked
    // in `ReadRecord`.
    if (it == j_.end()) return;
    // The type is tested before `get`, because the JSON library would otherwise convert between
    // number kinds or throw on a mismatch.
    if (!((*it).*is)())
      fail_(field, std::string("expected ") + expected);
    else
      out = it->get<T>();
  }

 private:
  const nlohmann::json& j_;
  std::function<void(const std::string&, const std::string&)> fail_;
};

// Gives empty text for an absent field and for one that is not text. A `TypeVariable` of 5
// therefore matches no type name and is reported as not a value type.
std::string TextField(const nlohmann::json& j, const char* field) {
  auto it = j.find(field);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A field added to the record must be listed here as well as read in `ReadValues`, or `ReadRecord`
// rejects it as unknown.
const std::set<std::string>& KnownFields() {
  static const std::set<std::string> fields = {"Name",
                                               "Type",
                                               "TypeVariable",
                                               "DefaultValueBoolean",
                                               "DefaultValueDouble",
                                               "DefaultValueLong",
                                               "DefaultValueString",
                                               "ValueBoolean",
                                               "ValueDouble",
                                               "ValueLong",
                                               "ValueString"};
  return fields;
}

void ReadValues(RecordReader& r, RemoteVariableInfo& info) {
  using J = nlohmann::json;
  r.Read("Name", info.Name, &J::is_string, "a text");
  r.Read("DefaultValueBoolean", info.DefaultValueBoolean, &J::is_boolean, "true or false");
  // Whole numbers are accepted for a double, so 3 reads as 3.0.
  r.Read("DefaultValueDouble", info.DefaultValueDouble, &J::is_number, "a number");
  // A number written with a fraction is refused, so 30.0 is an error where 30 is not.
  r.Read("DefaultValueLong", info.DefaultValueLong, &J::is_number_integer, "an integer");
  r.Read("DefaultValueString", info.DefaultValueString, &J::is_string, "a text");
  r.Read("ValueBoolean", info.ValueBoolean, &J::is_boolean, "true or false");
  r.Read("ValueDouble", info.ValueDouble, &J::is_number, "a number");
  r.Read("ValueLong", info.ValueLong, &J::is_number_integer, "an integer");
  r.Read("ValueString", info.ValueString, &J::is_string, "a text");
}

std::optional<RemoteVariableInfo> ReadRecord(const nlohmann::json& j, const std::string& where,
                                             std::vector<std::string>& errors) {
  // The label gains the key only when `Type` is text, so error lines can name the record even if
  // that key turns out to be unknown.
  std::string label = where;
  if (j.is_object() && j.contains("Type") && j["Type"].is_string())
    label += " (" + j["Type"].get<std::string>() + ")";
  // Remembers the count because `errors` may already hold lines from earlier records; only growth
  // past this point rejects this one.
  size_t before = errors.size();
  auto fail = [&](const std::string& field, const std::string& problem) {
    errors.push_back(label + ": " + field + ": " + problem);
  };
  // Must come before the field loop and the lookups below, which rely on `j` being an object.
  if (!j.is_object()) {
    fail("record", "expected an object");
    return std::nullopt;
  }
  RemoteVariableInfo info;
  for (const auto& [key, value] : j.items())
    if (!KnownFields().count(key)) fail(key, "unknown field");
  std::string typeName = TextField(j, "Type");
  if (auto type = RemoteVaribleFromName(typeName))
    info.Type = *type;
  else
    fail("Type", j.contains("Type") ? "not a remote key" : "missing");
  std::string variableName = TextField(j, "TypeVariable");
  if (auto variable = VariableFromName(variableName)) {
    info.TypeVariable = *variable;
    // The default is required only for the type in use: a `LongValue` record without
    // `DefaultValueLong` fails, but it may omit `DefaultValueString`.
    if (!j.contains(DefaultFieldOf(*variable))) fail(DefaultFieldOf(*variable), "missing");
  } else {
    fail("TypeVariable", j.contains("TypeVariable") ? "not a value type" : "missing");
  }
  RecordReader reader(j, fail);
  ReadValues(reader, info);
  if (errors.size() != before) return std::nullopt;
  return info;
}

}  // namespace

std::shared_ptr<RemoteVariableInfoSO> RemoteVariableInfoSO::FromJson(
    const nlohmann::json& doc, const std::string& file, std::vector<std::string>& errors) {
  size_t before = errors.size();
  // The order of the tests matters: indexing a constant JSON object with an absent key is
  // undefined, so `contains` has to come first.
  if (!doc.is_object() || !doc.contains(kArray) || !doc[kArray].is_array()) {
    errors.push_back(file + ": " + kArray + ": expected an array");
    return nullptr;
  }
  auto so = std::make_shared<RemoteVariableInfoSO>();
  std::set<EnumRemoteVarible> seen;
  const nlohmann::json& array = doc[kArray];
  for (size_t i = 0; i < array.size(); ++i) {
    std::string where = file + ": " + kArray + "[" + std::to_string(i) + "]";
    auto info = ReadRecord(array[i], where, errors);
    // The key is read again from the JSON, since a rejected record returns nothing. A record with
    // a valid key but a bad default still counts as seen, and is not also reported as missing
    // below.
    auto key =
        array[i].is_object() ? RemoteVaribleFromName(TextField(array[i], "Type")) : std::nullopt;
    // A repeated key is reported and its record dropped, even when the earlier one was rejected
    // for another reason.
    if (key && !seen.insert(*key).second)
      errors.push_back(where + " (" + std::string(RemoteVaribleName(*key)) +
                       "): Type: key occurs twice");
    else if (info)
      so->_remoteVariableInfos.push_back(std::move(*info));
  }
  for (EnumRemoteVarible key : AllRemoteVaribles())
    if (!seen.count(key))
      errors.push_back(file + ": " + kArray + ": key " + std::string(RemoteVaribleName(key)) +
                       " is missing");
  // One bad record discards the whole table, so a caller never gets a partial one.
  return errors.size() == before ? so : nullptr;
}

std::shared_ptr<RemoteVariableInfoSO> RemoteVariableInfoSO::Load(const std::string& path,
                                                                 std::vector<std::string>& errors) {
  // Error lines carry the bare file name, without its folders.
  std::string file = std::filesystem::path(path).filename().string();
  std::string problem;
  std::optional<nlohmann::json> doc = engine::ReadJsonFileText(path, problem);
  if (!doc) {
    errors.push_back(file + ": " + problem);
    return nullptr;
  }
  return FromJson(*doc, file, errors);
}

}  // namespace services
