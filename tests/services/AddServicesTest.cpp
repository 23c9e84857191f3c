/*
 * Starts the whole set of services through `services::AddServices` on a virtual engine and checks
 * the values, log lines and stored data that result. `Run` plays one app start against a save
 * store on disk, so two calls in one test act as two launches sharing a cache. `ShippedConfigWith`
 * instead prepares a settings folder with one file replaced, for starts that meet bad
 * configuration. The store, `RemoteConfigControl` and `AdjustManager` are reached through static
 * members, so state outlives an engine and has to be reset or closed between starts.
 */
#include "core/SourceDir.h"
#include "services/AddServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/sdk/SdkRegistry.h"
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
    // The process id keeps test processes running side by side out of one another's folder.
    // Whatever an earlier process with the same id left behind is removed before the test begins.
    dataDir = fs::temp_directory_path() / ("services-run-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    // A static flag, so a fetch finished in an earlier test would otherwise still show here.
    RemoteConfigControl::IsFetchDone = false;
  }
  ~AddServicesTest() override {
    // `Run` closes the store itself, but not when one of its assertions returns early, and the
    // in-memory test never calls `Run`. Closing comes before the folder is deleted because the
    // store may have been opened there.
    store::SaveStore::CloseCurrent();
    fs::remove_all(dataDir);
    engine::Log::SetStderr(true);
  }
  /// The services' settings of `assetsDir`: the shipped config folder with
  /// `file` holding `text` instead.
  services::ServicesConfig ShippedConfigWith(const std::string& file, const std::string& text) {
    fs::path assets = dataDir / "assets";
    fs::create_directories(assets / "config");
    // The replaced file is left out of the copy and written afterwards. `copy_file` without
    // options fails on an existing target, so this helper can be called once per test.
    for (const auto& entry : fs::directory_iterator(fs::path(SourceDir()) / "assets/config"))
      if (entry.path().filename() != file)
        fs::copy_file(entry.path(), assets / "config" / entry.path().filename());
    std::ofstream(assets / "config" / file) << text;
    services::ServicesConfig config;
    config.assetsDir = assets.string();
    config.dataDir = dataDir.string();
    return config;
  }
  /// One run of the app with the given remote-config source, until its fetch ended.
  void Run(const std::string& source, const std::function<void()>& check) {
    store::SaveStore::Open(dataDir);
    enginetest::VirtualEngine vm;
    engine::LogCapture log;
    services::ServicesConfig config;
    config.dataDir = dataDir.string();
    config.remoteConfigSource = source;
    // A failed ASSERT leaves `Run` only, and the calling test goes on with its next statement.
    ASSERT_NE(services::AddServices(vm.engine, config), nullptr);
    ASSERT_TRUE(servicestest::PumpUntil(vm, [&] {
      return log.Contains("Fetch completed successfully!") ||
             log.Contains("Fetch failed for unknown reason");
    }));
    // The check runs while the engine is alive, as it reads the services through their `Instance`
    // pointers.
    check();
    // Copied out because the log capture ends with this function.
    warnings = log.Texts(engine::LogLevel::Warning);
    store::SaveStore::CloseCurrent();
  }
  fs::path dataDir;
  /// The warnings of the last run.
  std::vector<std::string> warnings;
};

TEST_F(AddServicesTest, AServedValueIsUsedAndCachedForTheNextRunWithoutTheServer) {
  {
    // The inner block ends the server's life before the second run, so that run can only find the
    // 2 of `level_show_rate` in what the first one stored.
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
  // Cleared by hand, since the first run set it to true and the second must be seen to leave it
  // false.
  RemoteConfigControl::IsFetchDone = false;
  Run("", [] {
    EXPECT_FALSE(RemoteConfigControl::IsFetchDone);
    EXPECT_EQ(RemoteConfigControl::Instance->GetValue(EnumRemoteVarible::level_show_rate).AsLong(),
              2);
  });
  // The analytics events are read back from the data folder after both runs, and a match from
  // either run is enough.
  std::ifstream in(dataDir / "events.jsonl");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(all.find(R"("kind":"user_property","name":"level","value":"1")"), std::string::npos);
  EXPECT_NE(all.find(R"("kind":"user_property","name":"days_played","value":"1")"),
            std::string::npos);
}

TEST_F(AddServicesTest, ABrokenDefaultsAssetIsReportedAndNoServicesAreMade) {
  services::ServicesConfig config =
      ShippedConfigWith("remote-defaults.json", R"({"_remoteVariableInfos": []})");
  enginetest::VirtualEngine vm;
  engine::LogCapture log;
  EXPECT_EQ(services::AddServices(vm.engine, config), nullptr);
  // The empty list lacks all 39 keys, and the reader reports one error per missing key instead of
  // stopping at the first.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 39u);
  EXPECT_TRUE(log.Contains(
      "remote-defaults.json: _remoteVariableInfos: key inter_ad_capping_time is missing"));
}

TEST_F(AddServicesTest, AnEmptyReminderListIsLoggedAndTheRemindersSkippedButTheServicesStart) {
  services::ServicesConfig config =
      ShippedConfigWith("notifications.json", R"({"_notiContents": []})");
  store::SaveStore::OpenInMemory();
  enginetest::VirtualEngine vm;
  engine::LogCapture log;
  ASSERT_NE(services::AddServices(vm.engine, config), nullptr);
  vm.Run(0.5);
  // The cause must be logged first, ahead of the failures to schedule that follow from it.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).front(),
            "notifications.json: _notiContents: the list is empty, so no reminders are scheduled");
  // The attempts are not cut short by the first failure: thirty of them are logged, and nothing
  // ends up scheduled.
  EXPECT_EQ(log.Count("Scheduling a reminder failed: no reminder texts"), 30);
  EXPECT_TRUE(sdk::SdkRegistry::Of(vm.engine).notifications()->Scheduled().empty());
  EXPECT_NE(RemoteConfigControl::Instance, nullptr) << "the other services run";
}

TEST_F(AddServicesTest, ANegativeCappingTimeIsHeldAtZeroWithAWarningAndCachedSo) {
  servicestest::LoopbackServer server(R"({"inter_ad_capping_time": -1})");
  Run(server.Url("/good"), [] {
    EXPECT_EQ(
        RemoteConfigControl::Instance->GetValue(EnumRemoteVarible::inter_ad_capping_time).AsLong(),
        0);
  });
  // Compared before the next `Run`, which overwrites `warnings`. The served -1 lies below the
  // range 0 to 86400 and is moved to its nearer end, 0.
  EXPECT_EQ(warnings,
            std::vector<std::string>{
                "Remote value -1 of inter_ad_capping_time is outside 0 to 86400; 0 is used"});
  // This run is given no server address, so the value comes from the device and must still be the
  // corrected 0.
  Run("", [] {
    EXPECT_EQ(
        RemoteConfigControl::Instance->GetValue(EnumRemoteVarible::inter_ad_capping_time).AsLong(),
        0);
  });
}

}  // namespace

namespace {

// A first start: the attribution's answer and, for an install through a
// campaign's link, the deferred deep link.
TEST(AddServicesAttribution, ADeepLinkedInstallIsNotOrganicAndAPlainOneIs) {
  engine::Log::SetStderr(false);
  // A fresh in-memory store in each pass makes both passes first starts, so the second install
  // knows nothing of the first.
  for (bool linked : {true, false}) {
    store::SaveStore::OpenInMemory();
    enginetest::VirtualEngine vm;
    engine::LogCapture log;
    services::ServicesConfig config;
    config.dataDir =
        (fs::temp_directory_path() / ("attribution-" + std::to_string(::getpid()))).string();
    if (linked) config.deepLink = "https://ragdoll.example/c?campaign=7";
    ASSERT_NE(services::AddServices(vm.engine, config), nullptr);
    vm.Run(0.5);
    EXPECT_TRUE(log.Contains("Attribution changed!"));
    // With a link, `linked` is true and the organic line must be absent; without one it must be
    // there.
    EXPECT_EQ(log.Contains("IsUserOrganicTrue"), !linked) << "linked " << linked;
    EXPECT_EQ(services::AdjustManager::IsUserOrganic(), !linked) << "linked " << linked;
    store::SaveStore::CloseCurrent();
    fs::remove_all(config.dataDir);
  }
  engine::Log::SetStderr(true);
}

}  // namespace
