/*
 * Reads the three authored reward files (shop catalogue, daily rewards, lucky spin) into typed
 * records. Each loader takes the same path: ReadTop yields the top object, OnlyKeys flags stray
 * keys, List turns each array entry into a record, and then checks across records run. Problems
 * are gathered in the shared LoadReport rather than stopping the work, so one pass can list many
 * of them. Only the closing report.ok() decides between the records and nothing, so a loader needs
 * a report that holds no earlier problems.
 */
#include "rewards/RewardFiles.h"

#include <fmt/format.h>

#include <filesystem>

#include "core/EnumNames.h"
#include "core/SourceDir.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/JsonFile.h"
#include "platform/content/LoadReport.h"
#include "platform/content/RecordReader.h"
#include "platform/loader/AssetValidator.h"
#include "platform/ui/Sprite.h"
#include "rewards/RewardEnumNames.h"

namespace rewardfiles {
namespace {
using content::RecordReader;
using nlohmann::json;
// Upper limit shared by catalogue prices and prize values, so one change moves both.
constexpr int32_t kMaxCoins = 1'000'000;
constexpr size_t kWheelSlots = 8;

// The records under `key` of the file's top object, each read by `read`.
template <class T, class Read>
std::vector<T> List(const json& file, const char* key, content::LoadReport& report, Read read) {
  // The result holds only entries that are objects. When an entry is skipped, the later ones move
  // down one place, so checks made on the result count positions there and not in the file.
  std::vector<T> out;
  auto it = file.find(key);
  // A missing key and a value of the wrong kind both give an empty list plus one report line; the
  // caller's own count checks then add theirs.
  if (it == file.end() || !it->is_array()) {
    report.File(fmt::format("{}: expected a list of records, {}", key,
                            it == file.end() ? "missing" : content::Got(*it)));
    return out;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    // Names the record in every message about it, for example "wheels[2]" for the third vehicle.
    std::string where = fmt::format("{}[{}]", key, i);
    const json& j = (*it)[i];
    if (!j.is_object()) {
      report.File(fmt::format("{}: expected a record, {}", where, content::Got(j)));
      continue;
    }
    RecordReader r(j, where, report);
    out.push_back(read(r));
    // Must come after read, because Finish reports the keys that no read asked for; called
    // earlier, it would flag valid fields.
    r.Finish();
  }
  return out;
}

// Reports every top-level key other than `keys`.
void OnlyKeys(const json& file, std::initializer_list<const char*> keys,
              content::LoadReport& report) {
  // A named key, not a structured binding: the web compiler cannot capture those.
  for (const auto& item : file.items()) {
    const std::string& key = item.key();
    if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
      report.File(key + ": unknown field");
  }
}

// Every loader indexes the result by key, so a file whose top value is an array or a number is
// turned away here.
std::optional<json> ReadTop(const std::string& path, content::LoadReport& report) {
  auto file = content::ReadJsonFile(path, report);
  if (file && !file->is_object()) {
    report.File("expected an object, " + content::Got(*file));
    return std::nullopt;
  }
  return file;
}

// A picture every screen can name.
void ReadSprite(RecordReader& r, const char* key, std::string& out) {
  // Read into a local first, so that out keeps its previous value when the picture is unknown.
  std::string name;
  if (!r.Text(key, name)) return;
  if (!ui::Sprite::Find(name))
    r.Problem(key, "no picture named " + json(name).dump());
  else
    out = name;
}

// Reads a prize nested under key in the parent record. If the object is absent, the default reward
// is returned and the caller carries on, so the rest of the record is still checked.
ItemReward ReadReward(RecordReader& parent, const char* key) {
  ItemReward reward;
  RecordReader r(parent, key, RecordReader::Needed);
  if (!r.present()) return reward;
  r.Enum("type", reward.type, kRewardTypeNames);
  ReadSprite(r, "Icon", reward.Icon);
  r.Int("Value", reward.Value, 0, kMaxCoins);
  // Id is a vehicle's number plus 1, hence the upper bound equal to the number of vehicle names:
  // the vehicle with value 2 is written as Id 3. Zero names no vehicle and is accepted for the
  // other prize types.
  r.Int("Id", reward.Id, 0, static_cast<int32_t>(kWheelTypeNames.size()));
  // The range above admits 0 because Character and Wheel prizes may leave the value at 0; a Coin
  // prize has to pay something.
  if (reward.type == RewardType::Coin && reward.Value <= 0)
    r.Problem("Value", "a coin prize pays at least 1 coin");
  if (reward.type == RewardType::Wheel && reward.Id < 1)
    r.Problem("Id", "a vehicle prize names its vehicle's number plus 1");
  r.Finish();
  return reward;
}
}  // namespace

std::string Folder() {
  return SourceDir() + "/assets/rewards";
}

std::string PathOf(const std::string& name) {
  return Folder() + "/" + name;
}

std::optional<Catalogue> LoadCatalogue(const std::string& path, content::LoadReport& report) {
  auto file = ReadTop(path, report);
  if (!file) return std::nullopt;
  OnlyKeys(*file, {"characters", "wheels"}, report);
  Catalogue c;
  c.characters = List<CharacterDataSo>(*file, "characters", report, [](RecordReader& r) {
    CharacterDataSo d;
    r.Enum("Type", d.Type, kCharacterTypeNames);
    r.Int("Price", d.Price, 0, kMaxCoins);
    ReadSprite(r, "Icon", d.Icon);
    r.Bool("IsDefault", d.IsDefault);
    return d;
  });
  c.wheels = List<WheelDataSo>(*file, "wheels", report, [](RecordReader& r) {
    WheelDataSo d;
    r.Enum("Type", d.Type, kWheelTypeNames);
    r.Enum("acquisitionType", d.acquisitionType, kAcquisitionTypeNames);
    r.Int("Price", d.Price, 0, kMaxCoins);
    ReadSprite(r, "Icon", d.Icon);
    r.Bool("IsDefault", d.IsDefault);
    return d;
  });
  // Compares each skin with those before it, so every repeated pair gives a line: a type listed
  // three times is reported three times (1 + 2).
  for (size_t i = 0; i < c.characters.size(); ++i)
    for (size_t k = 0; k < i; ++k)
      if (c.characters[k].Type == c.characters[i].Type)
        report.File(fmt::format("characters[{}]: Type: {} is listed twice", i,
                                CharacterTypeName(c.characters[i].Type)));
  // Together with the duplicate check, the right count means that each known skin is present
  // exactly once.
  if (c.characters.size() != kCharacterTypeNames.size())
    report.File(fmt::format("characters: expected {} skins, got {}", kCharacterTypeNames.size(),
                            c.characters.size()));
  // A vehicle's position must equal its WheelType value, since ShopControl converts between the
  // two by a plain cast. The clamp keeps the name lookup in range for surplus records: with 6
  // names, record 7 looks up name 5.
  for (size_t i = 0; i < c.wheels.size(); ++i)
    if (static_cast<size_t>(c.wheels[i].Type) != i)
      report.File(fmt::format("wheels[{}]: Type: expected {} (vehicles in their order)", i,
                              kWheelTypeNames[std::min(i, kWheelTypeNames.size() - 1)]));
  if (c.wheels.size() != kWheelTypeNames.size())
    report.File(fmt::format("wheels: expected {} vehicles, got {}", kWheelTypeNames.size(),
                            c.wheels.size()));
  // A new save equips these two without listing them as owned.
  for (const CharacterDataSo& d : c.characters)
    if (d.Type == CharacterType::AgentNoir && !d.IsDefault)
      report.File("characters: AgentNoir: IsDefault: the skin of a new save must be owned");
  // The emptiness test comes first because front() on an empty vector is undefined.
  if (!c.wheels.empty() && !c.wheels.front().IsDefault)
    report.File("wheels[0]: IsDefault: the vehicle of a new save must be owned");
  if (!report.ok()) return std::nullopt;
  return c;
}

std::optional<DailyRewardData> LoadDailyReward(const std::string& path,
                                               content::LoadReport& report) {
  auto file = ReadTop(path, report);
  if (!file) return std::nullopt;
  OnlyKeys(*file, {"Datas"}, report);
  DailyRewardData data;
  // Counts records read, not the Ids found, so one slip gives one message: Ids 1, 3, 3 report only
  // the second record, as the third is expected to be 3.
  int32_t next = 1;
  data.Datas = List<DailyRewardItemData>(*file, "Datas", report, [&](RecordReader& r) {
    DailyRewardItemData d;
    // An Id that Int rejects skips the order test, so it is not reported a second time.
    if (r.Int("Id", d.Id, 1, 366) && d.Id != next)
      r.Problem("Id", fmt::format("expected day {} (days in order)", next));
    ++next;
    d.Reward = ReadReward(r, "Reward");
    return d;
  });
  if (data.Datas.empty()) report.File("Datas: expected at least one day");
  if (!report.ok()) return std::nullopt;
  return data;
}

std::optional<LuckySpinData> LoadLuckySpin(const std::string& path, content::LoadReport& report) {
  auto file = ReadTop(path, report);
  if (!file) return std::nullopt;
  OnlyKeys(*file, {"Datas"}, report);
  LuckySpinData data;
  data.Datas = List<LuckySpinItemData>(*file, "Datas", report, [](RecordReader& r) {
    LuckySpinItemData d;
    d.Reward = ReadReward(r, "Reward");
    // A relative weight: the slots need not add up to 100, and a weight of 0 is allowed as long as
    // the total below is positive.
    r.Number("Percent", d.Percent, 0, 1e6);
    // Only a vehicle prize can be owned already and need a replacement.
    if (d.Reward.type == RewardType::Wheel || r.Has("ItemRewardReplace"))
      d.ItemRewardReplace = ReadReward(r, "ItemRewardReplace");
    // A replacement vehicle could itself be owned already and would need a replacement in turn.
    if (d.ItemRewardReplace.type == RewardType::Wheel)
      r.Problem("ItemRewardReplace", "a replacement prize cannot be a vehicle");
    return d;
  });
  if (data.Datas.size() != kWheelSlots)
    report.File(fmt::format("Datas: expected {} slots, got {}", kWheelSlots, data.Datas.size()));
  float total = 0;
  for (const LuckySpinItemData& d : data.Datas) total += d.Percent;
  if (total <= 0) report.File("Datas: the weights add up to 0");
  if (!report.ok()) return std::nullopt;
  return data;
}

// These specialisations let FieldCodec in the header choose a loader from the record type alone,
// so a screen field of type Catalogue reaches LoadCatalogue.
template <>
std::optional<Catalogue> Load(const std::string& path, content::LoadReport& report) {
  return LoadCatalogue(path, report);
}

template <>
std::optional<DailyRewardData> Load(const std::string& path, content::LoadReport& report) {
  return LoadDailyReward(path, report);
}

template <>
std::optional<LuckySpinData> Load(const std::string& path, content::LoadReport& report) {
  return LoadLuckySpin(path, report);
}

// Runs the same loaders as the game and drops their results, since only the report matters here.
// The choice rests on the file name without its folder, so a new reward file needs a branch here
// or it is reported.
void AddToValidator() {
  content::AssetValidator::AddCheck(
      "rewards", [](const std::string& path, content::TemplateLibrary&, content::LoadReport& r) {
        std::string name = std::filesystem::path(path).filename().string();
        if (name == "catalogue.json")
          LoadCatalogue(path, r);
        else if (name == "daily-reward.json")
          LoadDailyReward(path, r);
        else if (name == "lucky-spin.json")
          LoadLuckySpin(path, r);
        else
          r.File("not a reward file the game reads");
      });
}

}  // namespace rewardfiles
