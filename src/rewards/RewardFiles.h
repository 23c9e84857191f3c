#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/FieldCodec.h"
#include "platform/content/LoadReport.h"
#include "rewards/CharacterDataSo.h"
#include "rewards/DailyRewardData.h"
#include "rewards/LuckySpinData.h"
#include "rewards/WheelDataSo.h"

/// The shop's catalogue: every skin, and every vehicle in `WheelType` order.
struct Catalogue {
  std::vector<CharacterDataSo> characters;
  std::vector<WheelDataSo> wheels;
};

/// Loads the authored reward records under assets/rewards. A file with any
/// problem gives nothing; each problem is one `file: record: field: problem`
/// line in `report`.
namespace rewardfiles {

/// The folder the game's reward files live in.
std::string Folder();
/// `name` ("catalogue.json") inside `Folder()`.
std::string PathOf(const std::string& name);

/// Four skins, each once, `AgentNoir` owned from the start; six vehicles in
/// `WheelType` order, `Origin` owned from the start.
std::optional<Catalogue> LoadCatalogue(const std::string& path, content::LoadReport& report);
/// Days numbered 1, 2, 3 ... in order.
std::optional<DailyRewardData> LoadDailyReward(const std::string& path,
                                               content::LoadReport& report);
/// Eight slots (the wheel's 45-degree sectors) with a positive total weight.
std::optional<LuckySpinData> LoadLuckySpin(const std::string& path, content::LoadReport& report);

/// Makes `--validate-assets` check the files under assets/rewards by name.
void AddToValidator();

/// The record types a reward file holds.
template <class T>
concept RewardRecords = std::same_as<T, Catalogue> || std::same_as<T, DailyRewardData> ||
    std::same_as<T, LuckySpinData>;

/// The loader of the records T.
template <RewardRecords T>
std::optional<T> Load(const std::string& path, content::LoadReport& report);

}  // namespace rewardfiles

namespace content {

/// A screen's field naming a reward file (relative to the asset folder)
/// holds the records read from it; a file with problems is the field's problem.
template <rewardfiles::RewardRecords T>
struct FieldCodec<T> {
  static std::string TypeName() { return "reward file"; }
  static std::string Read(const nlohmann::json& j, T& out, FieldContext& ctx) {
    if (!j.is_string()) return "expected a reward file, " + Got(j);
    std::string full = ctx.AssetPath(j.get<std::string>());
    if (full.empty()) return "the path leaves the asset folder, " + Got(j);
    LoadReport report(full);
    std::optional<T> records = rewardfiles::Load<T>(full, report);
    if (!records) return report.errors().empty() ? "cannot be read" : report.errors().front();
    out = std::move(*records);
    return {};
  }
};

}  // namespace content
