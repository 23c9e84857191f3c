/*
 * Keeps a best run as one JSON object: the replay's own fields with the rider's poses added under
 * "ghost". Loading needs both parts and gives no partial result. Errors gain context on the way
 * up, first the "ghost" key and then the file's path.
 */
#include "app/BestRun.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "core/BestTimes.h"
#include "platform/engine/JsonText.h"

namespace app {
namespace {
// 16 shifted left by 20 bits is 16,777,216 bytes.
constexpr size_t kMostBytes = 16u << 20;
}

std::string BestRun::RunsDirIn(const std::string& dataDir) {
  return dataDir + "/runs";
}

std::string BestRun::PathOf(const std::string& runsDir, int map) {
  return runsDir + "/" + BestTimes::MapName(map) + ".json";
}

std::optional<BestRun> BestRun::FromText(const std::string& text, std::string& error) {
  std::optional<nlohmann::json> j = engine::ParseJsonText(text, error);
  if (!j) return std::nullopt;
  std::optional<Replay> replay = Replay::FromJson(*j, error);
  if (!replay) return std::nullopt;
  if (!j->contains("ghost")) {
    error = "\"ghost\": missing; a best run keeps its rider's poses";
    return std::nullopt;
  }
  std::optional<GhostRun> ghost = GhostRun::FromJson((*j)["ghost"], error);
  if (!ghost) {
    error = "\"ghost\": " + error;
    return std::nullopt;
  }
  return BestRun{std::move(*replay), std::move(*ghost)};
}

std::optional<BestRun> BestRun::Load(const std::string& path, std::string& error) {
  std::optional<std::string> text = engine::ReadRegularFile(path, error, kMostBytes);
  // When the read fails, its error is kept and gets the path prefix below.
  std::optional<BestRun> run = text ? FromText(*text, error) : std::nullopt;
  if (!run) error = path + ": " + error;
  return run;
}

bool BestRun::Save(const std::string& path, std::string& error) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The result is not examined here: if the folder is missing, opening the temporary file fails
  // and reports it.
  fs::create_directories(fs::path(path).parent_path(), ec);
  nlohmann::json j = replay.ToJson();
  j["ghost"] = ghost.ToJson();
  std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << j.dump() << "\n";
    // Pushes buffered text out before the test, so a failed write shows in the stream's state. The
    // enclosing block then closes the file before it is renamed.
    out.flush();
    if (!out) {
      error = temp + ": cannot be written";
      return false;
    }
  }
  // The temporary file lies in the same folder, so the rename stays within one file system.
  fs::rename(temp, path, ec);
  if (ec) error = path + ": " + ec.message();
  return !ec;
}

}  // namespace app
