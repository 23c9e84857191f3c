#include "services/RemoteVariableInfoSO.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <set>

#include "platform/content/LoadReport.h"
#include "platform/content/RecordReader.h"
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

// Gives empty text for an absent field and for one that is not text. A `TypeVariable` of 5
// therefore matches no type name and is reported as not a value type.
std::string TextField(const nlohmann::json& j, const char* field) {
  auto it = j.find(field);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void ReadValues(content::RecordReader& r, RemoteVariableInfo& info) {
  constexpr auto kOptional = content::RecordReader::Optional;
  constexpr double kHuge = 1e300;
  constexpr long long kLongest = std::numeric_limits<int64_t>::max();
  r.Text("Name", info.Name, kOptional, true);
  r.Bool("DefaultValueBoolean", info.DefaultValueBoolean, kOptional);
  r.Number("DefaultValueDouble", info.DefaultValueDouble, -kHuge, kHuge, kOptional);
  r.Int("DefaultValueLong", info.DefaultValueLong, -kLongest, kLongest, kOptional);
  r.Text("DefaultValueString", info.DefaultValueString, kOptional, true);
  r.Bool("ValueBoolean", info.ValueBoolean, kOptional);
  r.Number("ValueDouble", info.ValueDouble, -kHuge, kHuge, kOptional);
  r.Int("ValueLong", info.ValueLong, -kLongest, kLongest, kOptional);
  r.Text("ValueString", info.ValueString, kOptional, true);
}

// Reads the record `where` of `file` (labelled with its key when it names one).
std::optional<RemoteVariableInfo> ReadRecord(const nlohmann::json& j, const std::string& file,
                                             std::string where, std::vector<std::string>& errors) {
  if (j.is_object() && j.contains("Type") && j["Type"].is_string())
    where += " (" + j["Type"].get<std::string>() + ")";
  content::LoadReport report(file);
  RemoteVariableInfo info;
  {
    content::RecordReader r(j, where, report);
    std::string typeName, variableName;
    if (r.Text("Type", typeName)) {
      if (auto type = RemoteVaribleFromName(typeName))
        info.Type = *type;
      else
        r.Problem("Type", "not a remote key");
    }
    if (r.Text("TypeVariable", variableName)) {
      if (auto variable = VariableFromName(variableName)) {
        info.TypeVariable = *variable;
        if (!r.Has(DefaultFieldOf(*variable))) r.Problem(DefaultFieldOf(*variable), "missing");
      } else {
        r.Problem("TypeVariable", "not a value type");
      }
    }
    ReadValues(r, info);
  }
  errors.insert(errors.end(), report.errors().begin(), report.errors().end());
  if (!report.ok()) return std::nullopt;
  return info;
}

}  // namespace

std::shared_ptr<RemoteVariableInfoSO> RemoteVariableInfoSO::FromJson(
    const nlohmann::json& doc, const std::string& file, std::vector<std::string>& errors) {
  size_t before = errors.size();
  if (!doc.is_object() || !doc.contains(kArray) || !doc[kArray].is_array()) {
    errors.push_back(file + ": " + kArray + ": expected an array");
    return nullptr;
  }
  auto so = std::make_shared<RemoteVariableInfoSO>();
  std::set<EnumRemoteVarible> seen;
  const nlohmann::json& array = doc[kArray];
  for (size_t i = 0; i < array.size(); ++i) {
    std::string where = std::string(kArray) + "[" + std::to_string(i) + "]";
    auto info = ReadRecord(array[i], file, where, errors);
    auto key =
        array[i].is_object() ? RemoteVaribleFromName(TextField(array[i], "Type")) : std::nullopt;
    if (key && !seen.insert(*key).second)
      errors.push_back(file + ": " + where + " (" + std::string(RemoteVaribleName(*key)) +
                       "): Type: key occurs twice");
    else if (info)
      so->_remoteVariableInfos.push_back(std::move(*info));
  }
  for (EnumRemoteVarible key : AllRemoteVaribles())
    if (!seen.count(key))
      errors.push_back(file + ": " + kArray + ": key " + std::string(RemoteVaribleName(key)) +
                       " is missing");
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
