/*
 * Runs `ServicesSettings::Load` on a temporary copy of two shipped settings files, one of them
 * altered per case. A bad value must make the load fail with exactly one error that gives file,
 * path and reason; the harmless changes must still load.
 */
#include "services/ServicesConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/SourceDir.h"
#include "platform/store/TempDir.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// One case: the file to alter, the edit to its parsed JSON, and the error expected.
struct Mutation {
  const char* file;
  std::function<void(json&)> change;
  const char* error;  // nullptr: the settings still load
};

// Each case changes one shipped settings file and names the one line the
// reader must give, or none.
TEST(ServicesSettings, EachBadSettingIsNamedWithItsPathAndAGoodOneLoads) {
  // The last two cases are the ones that load: `localAnswer` may be null, and the whole `tracking`
  // section may be absent.
  const std::vector<Mutation> cases = {
      {"services.json", [](json& d) { d["tracking"]["timeOutMs"] = 5; },
       "services.json: tracking: timeOutMs: unknown field"},
      {"services.json", [](json& d) { d["remoteConfig"]["timeoutMs"] = "10 s"; },
       "services.json: remoteConfig: timeoutMs: expected int, got \"10 s\""},
      {"services.json", [](json& d) { d["eventUpload"]["batchSize"] = 0; },
       "services.json: eventUpload: batchSize: expected 1 to 10000, got 0"},
      {"services.json", [](json& d) { d["notifications"]["permission"] = "maybe"; },
       "services.json: notifications: permission: expected one of denied, granted, pending, got "
       "\"maybe\""},
      {"services.json", [](json& d) { d["device"] = 3; },
       "services.json: device: expected an object, got 3"},
      {"services.json", [](json& d) { d["device"]["installReferrer"]["click_ts"] = 1.5; },
       "services.json: device.installReferrer: click_ts: expected int or null, got 1.5"},
      {"services.json", [](json& d) { d = json::array(); },
       "services.json: expected an object, got []"},
      {"attribution.json",
       [](json& d) {
         // The doubled braces build an object with one member, whose value is a number where a
         // text is required.
         d["tokens"] = {{"adjIntersDisplayed", 4}};
       },
       "attribution.json: tokens: expected a record of texts, got {\"adjIntersDisplayed\":4}"},
      {"attribution.json", [](json& d) { d["localAnswer"] = json(); }, nullptr},
      {"services.json", [](json& d) { d.erase("tracking"); }, nullptr},
  };
  for (const Mutation& m : cases) {
    storetest::TempDir dir;
    fs::create_directories(dir.path() / "config");
    // Both files are written for each case, so an error can only stem from the edit and not from a
    // file that isn't there.
    for (const char* f : {"services.json", "attribution.json"}) {
      std::ifstream in(fs::path(SourceDir()) / "assets/config" / f);
      json doc = json::parse(in);
      if (std::string(f) == m.file) m.change(doc);
      std::ofstream(dir.path() / "config" / f) << doc.dump();
    }
    services::ServicesConfig config;
    config.assetsDir = dir.path().string();
    std::vector<std::string> errors;
    auto settings = services::ServicesSettings::Load(config, errors);
    if (m.error) {
      EXPECT_FALSE(settings) << m.error;
      // Comparing the whole list also rules out follow-up errors from the same mistake.
      EXPECT_EQ(errors, std::vector<std::string>{m.error});
    } else {
      // `front()` on an empty list would be undefined, hence the test in the message.
      EXPECT_TRUE(settings) << (errors.empty() ? "" : errors.front());
    }
  }
}

}  // namespace
