#include "core/SourceDir.h"
#include "services/AddServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "Mutations.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"
#include "services/AdjustManager.h"
#include "services/LoopbackServer.h"
#include "services/RemoteConfigControl.h"

using services::EnumRemoteVarible;
using services::RemoteConfigControl;

namespace {

namespace fs = std::filesystem;

class AddServicesTest : public ::testing::Test {
 protected:
  AddServicesTest() {
    engine::Log::SetStderr(false);
    dataDir = fs::temp_directory_path() / ("services-run-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    RemoteConfigControl::IsFetchDone = false;
  }
  ~AddServicesTest() override {
    store::SaveStore::CloseCurrent();
    fs::remove_all(dataDir);
    engine::Log::SetStderr(true);
  }
  /// One run of the app with the given remote-config source, until its fetch ended.
  void Run(const std::string& source, const std::function<void()>& check) {
    store::SaveStore::Open(dataDir);
    enginetest::VirtualEngine vm;
    engine::LogCapture log;
    services::ServicesConfig config;
    config.dataDir = dataDir.string();
    config.remoteConfigSource = source;
    ASSERT_NE(services::AddServices(vm.engine, config), nullptr);
    ASSERT_TRUE(servicestest::PumpUntil(vm, [&] {
      return log.Contains("Fetch completed successfully!") ||
             log.Contains("Fetch failed for unknown reason");
    }));
    check();
    warnings = log.Texts(engine::LogLevel::Warning);
    store::SaveStore::CloseCurrent();
  }
  fs::path dataDir;
  /// The warnings of the last run.
  std::vector<std::string> warnings;
};

TEST_F(AddServicesTest, AServedValueIsUsedAndCachedForTheNextRunWithoutTheServer) {
  {
    servicestest::LoopbackServer server(R"({"inter_ad_capping_time": 45, "level_show_rate": 2})");
    Run(server.Url("/good"), [] {
      ASSERT_NE(RemoteConfigControl::Instance, nullptr);
      EXPECT_TRUE(RemoteConfigControl::IsFetchDone);
      EXPECT_EQ(RemoteConfigControl::Instance->GetValue(EnumRemoteVarible::inter_ad_capping_time)
                    .AsLong(),
                45);
      ASSERT_NE(services::AdjustManager::Instance, nullptr);
      EXPECT_EQ(services::AdjustManager::Instance->INTER_CALL_SHOW(), "m2v7jn");
    });
  }
  RemoteConfigControl::IsFetchDone = false;
  Run("", [] {
    EXPECT_FALSE(RemoteConfigControl::IsFetchDone);
    EXPECT_EQ(RemoteConfigControl::Instance->GetValue(EnumRemoteVarible::level_show_rate).AsLong(),
              2);
  });
  std::ifstream in(dataDir / "events.jsonl");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(all.find(R"("kind":"user_property","name":"level","value":"1")"), std::string::npos);
  EXPECT_NE(all.find(R"("kind":"user_property","name":"days_played","value":"1")"),
            std::string::npos);
}

TEST_F(AddServicesTest, ABrokenDefaultsAssetIsReportedAndNoServicesAreMade) {
  fs::path assets = dataDir / "assets";
  fs::create_directories(assets / "config");
  for (const char* f : {"services.json", "attribution.json", "notifications.json"})
    fs::copy_file(fs::path(SourceDir()) / "assets/config" / f, assets / "config" / f);
  std::ofstream(assets / "config/remote-defaults.json") << R"({"_remoteVariableInfos": []})";
  enginetest::VirtualEngine vm;
  engine::LogCapture log;
  services::ServicesConfig config;
  config.assetsDir = assets.string();
  config.dataDir = dataDir.string();
  EXPECT_EQ(services::AddServices(vm.engine, config), nullptr);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 39u);
  EXPECT_TRUE(log.Contains(
      "remote-defaults.json: _remoteVariableInfos: key inter_ad_capping_time is missing"));
}

// The document a server would serve: every remote key with its authored default.
std::string ServedDocument() {
  nlohmann::json defaults = nlohmann::json::parse(
      gametest::FileText(SourceDir() + "/assets/config/remote-defaults.json"));
  nlohmann::json served = nlohmann::json::object();
  for (const nlohmann::json& info : defaults["_remoteVariableInfos"]) {
    std::string type = info["TypeVariable"];
    served[info["Type"].get<std::string>()] =
        info["DefaultValue" + type.substr(0, type.size() - std::string("Value").size())];
  }
  return served.dump();
}

// Every number a reader gets: a time in seconds up to a day, or a level from 0.
void ExpectSensibleNumbers(const std::string& what) {
  for (EnumRemoteVarible key : services::AllRemoteVaribles()) {
    services::RemoteValue v = RemoteConfigControl::Instance->GetValue(key);
    if (!v.HasValue() || !std::holds_alternative<int64_t>(*v.value())) continue;
    int64_t highest = key == EnumRemoteVarible::level_show_rate ? INT32_MAX : 86'400;
    EXPECT_GE(v.AsLong(), 0) << what << ": " << services::RemoteVaribleName(key);
    EXPECT_LE(v.AsLong(), highest) << what << ": " << services::RemoteVaribleName(key);
  }
}

TEST_F(AddServicesTest, DamagedServedDocumentsApplyWithinRangeOrKeepTheValues) {
  std::vector<gametest::Mutation> cases = gametest::Mutate(ServedDocument(), 12, 200);
  cases.insert(cases.begin(),
               {{"capping -1", R"({"inter_ad_capping_time": -1})"},
                {"capping lowest", R"({"open_ad_capping_time": -9223372036854775808})"},
                {"refresh 0", R"({"time_refresh_banner": 0})"},
                {"level 1e30", R"({"level_show_rate": 1e30})"}});
  fs::path served = fs::temp_directory_path() / ("served-" + std::to_string(::getpid()) + ".json");
  for (const gametest::Mutation& m : cases) {
    gametest::HangGuard guard(m.what);
    std::ofstream(served, std::ios::trunc) << m.text;
    Run(served.string(), [&] { ExpectSensibleNumbers(m.what); });
  }
  fs::remove(served);
}

TEST_F(AddServicesTest, ANegativeCappingTimeIsHeldAtZeroWithAWarningAndCachedSo) {
  servicestest::LoopbackServer server(R"({"inter_ad_capping_time": -1})");
  Run(server.Url("/good"), [] {
    EXPECT_EQ(
        RemoteConfigControl::Instance->GetValue(EnumRemoteVarible::inter_ad_capping_time).AsLong(),
        0);
  });
  EXPECT_EQ(warnings,
            std::vector<std::string>{
                "Remote value -1 of inter_ad_capping_time is outside 0 to 86400; 0 is used"});
  Run("", [] {
    EXPECT_EQ(
        RemoteConfigControl::Instance->GetValue(EnumRemoteVarible::inter_ad_capping_time).AsLong(),
        0);
  });
}

}  // namespace
