/*
 * Runs the local analytics and attribution SDKs against an event log in a temporary folder and
 * checks the lines it writes. Both share one log, so their events land in one file in the order of
 * the calls, stamped by a clock the test sets by hand. Other cases check that an identifier lasts
 * within its folder and is answered on the engine's main queue, and that batches of events reach
 * an upload server.
 */
#include "platform/sdk/EventLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/EngineFixture.h"
#include "platform/sdk/EventUploader.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalAttribution.h"
#include "platform/sdk/PersistentId.h"
#include "services/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;

class EventLogTest : public ::testing::Test {
 protected:
  EventLogTest() {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("events-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The clock reads `now` at each call, so a test can move time between events. It holds `this`,
    // so the log must not ask for the time once the fixture is gone.
    log = std::make_shared<sdk::EventLog>((dir / "events.jsonl").string(), [this] { return now; });
  }
  ~EventLogTest() override { fs::remove_all(dir); }
  std::vector<std::string> Lines() const {
    std::ifstream in(dir / "events.jsonl");
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  fs::path dir;
  double now = 12.5;
  std::shared_ptr<sdk::EventLog> log;
  enginetest::VirtualEngine vm;
};

TEST_F(EventLogTest, EveryKindIsOneJsonLineWithItsFieldsInOrder) {
  sdk::LocalAnalytics analytics(log, vm.engine.mainQueue(), "instance");
  sdk::LocalAttribution attribution(log, vm.engine.mainQueue(), "device-1");
  analytics.LogEvent("level_start", {{"level", "1"}, {"play_mode", "Normal"}});
  // Events from here on carry "t":13.0, while the one already written keeps 12.5.
  now = 13.0;
  // Parameter types survive in the JSON: 0.012345 is written as a number and "-1" as a quoted
  // string.
  analytics.LogEvent("ad_revenue_sdk", {{"value", 0.012345}, {"level", "-1"}});
  analytics.LogEvent("Click_shop", {});
  analytics.SetUserProperty("days_played", "2");
  attribution.TrackEvent("k3m9qa");
  // With network, ad unit and placement left empty, their keys are absent from the line; the next
  // call fills them in.
  attribution.TrackAdRevenue({"admob_sdk", 0.012345, "USD", {}, {}, {}});
  attribution.TrackAdRevenue({"applovin_max_sdk", 0.5, "USD", "NetX", "unit-7", "Home"});
  EXPECT_EQ(
      Lines(),
      (std::vector<std::string>{
          R"({"t":12.5,"kind":"event","name":"level_start","params":[["level","1"],["play_mode","Normal"]]})",
          R"({"t":13.0,"kind":"event","name":"ad_revenue_sdk","params":[["value",0.012345],["level","-1"]]})",
          R"({"t":13.0,"kind":"event","name":"Click_shop","params":[]})",
          R"({"t":13.0,"kind":"user_property","name":"days_played","value":"2"})",
          R"({"t":13.0,"kind":"attribution_event","token":"k3m9qa"})",
          R"({"t":13.0,"kind":"attribution_revenue","source":"admob_sdk","revenue":0.012345,"currency":"USD"})",
          R"({"t":13.0,"kind":"attribution_revenue","source":"applovin_max_sdk","revenue":0.5,"currency":"USD","network":"NetX","ad_unit":"unit-7","placement":"Home"})",
      }));
}

TEST_F(EventLogTest, TheDeviceIdentifierIsKeptPerDataFolderAndAnsweredOnTheMainThread) {
  std::string id = sdk::PersistentId(dir.string(), "attribution_device_id");
  EXPECT_EQ(id.size(), 32u);
  // Asking again with the same folder and name must give the first identifier, not a fresh one.
  EXPECT_EQ(sdk::PersistentId(dir.string(), "attribution_device_id"), id);
  sdk::LocalAttribution attribution(log, vm.engine.mainQueue(), id);
  std::string answered;
  attribution.GetAdid([&](const std::string& a) { answered = a; });
  // The answer waits in the main queue, so nothing has arrived when GetAdid returns; the next
  // frame delivers it.
  EXPECT_EQ(answered, "");
  vm.Frame();
  EXPECT_EQ(answered, id);
}

TEST_F(EventLogTest, FullBatchesAreUploadedAsJsonLines) {
  servicestest::LoopbackServer server;
  log->SetUploader(std::make_unique<sdk::EventUploader>(
      sdk::EventUploader::Settings{server.Url("/upload"), 2, 500, 500}, vm.engine.mainQueue()));
  sdk::LocalAnalytics analytics(log, vm.engine.mainQueue(), "instance");
  analytics.LogEvent("a", {});
  analytics.LogEvent("b", {});
  analytics.LogEvent("c", {});
  // The upload completes only as the engine is pumped. The check is fatal because reading the
  // first upload of an empty list would be invalid.
  ASSERT_TRUE(servicestest::PumpUntil(vm, [&] { return !server.Uploads().empty(); }));
  // The first upload holds a and b without c, and every line ends in a newline, the last one
  // included.
  EXPECT_EQ(server.Uploads()[0], R"({"t":12.5,"kind":"event","name":"a","params":[]})"
                                 "\n"
                                 R"({"t":12.5,"kind":"event","name":"b","params":[]})"
                                 "\n");
}

}  // namespace
