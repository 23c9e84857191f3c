/*
 * Checks a remote config client from fetch to typed read, against a loopback HTTP server and local
 * files. A fetch only stores an answer; values change once it is activated, and until then the
 * defaults set beforehand are served. Outcomes arrive through the engine's main queue, so the
 * tests pump the virtual engine until the callback has run. Broken sources must leave the defaults
 * in force and log one line each, and the last test covers how single values convert between
 * types.
 */
#include "platform/sdk/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"
#include "services/LoopbackServer.h"

using sdk::FetchTaskOutcome;
using sdk::LastFetchStatus;

namespace {
// 4 << 20 is 4,194,304 bytes, large enough that only the cases with a cap of 65536 can fail on
// size.
constexpr size_t kCap = size_t{4} << 20;

class LocalRemoteConfigTest : public ::testing::Test {
 protected:
  // The failing fetches log on purpose, so stderr output is off while a test of this fixture runs
  // and is switched back on afterwards.
  LocalRemoteConfigTest() { engine::Log::SetStderr(false); }
  ~LocalRemoteConfigTest() override { engine::Log::SetStderr(true); }

  /// Fetches once from `source` with a 100 ms limit; the outcome, if it came.
  std::optional<FetchTaskOutcome> FetchFrom(const std::string& source,
                                            size_t maxBytes = size_t{4} << 20) {
    // Replaces any config from an earlier call, so each fetch starts with no remote values and a
    // fresh fetch status.
    config.emplace(sdk::RemoteConfigSettings{source, 100, 100, maxBytes}, vm.engine.mainQueue(),
                   vm.date);
    config->SetDefaultsAsync({{"inter_ad_capping_time", int64_t{30}}});
    std::optional<FetchTaskOutcome> outcome;
    config->FetchAsync(0.0, [&](FetchTaskOutcome o) { outcome = o; });
    // The outcome comes through the engine's queue, so the engine has to be pumped here; an empty
    // result means that no outcome came.
    servicestest::PumpUntil(vm, [&] { return outcome.has_value(); });
    return outcome;
  }
  // Activates first, then reads, so it shows what the game would see after the last fetch, whether
  // that succeeded or not.
  std::optional<int64_t> CappingTime() {
    config->ActivateAsync();
    return config->GetValue("inter_ad_capping_time").LongValue();
  }

  // The config uses this engine's queue and date, so it is declared last and destroyed first.
  enginetest::VirtualEngine vm;
  servicestest::LoopbackServer server;
  std::optional<sdk::LocalRemoteConfig> config;
};

TEST_F(LocalRemoteConfigTest, AGoodAnswerIsFetchedAndReadAfterActivation) {
  ASSERT_EQ(FetchFrom(server.Url("/good")), FetchTaskOutcome::Completed);
  EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(config->GetValue("inter_ad_capping_time").LongValue(), 30) << "not active yet";
  EXPECT_EQ(CappingTime(), 45);
  EXPECT_EQ(config->GetValue("inter_ad_capping_time").source(), sdk::ConfigValue::Source::Remote);
  // A key with neither a default nor a remote value reports the static source.
  EXPECT_EQ(config->GetValue("unknown_key").source(), sdk::ConfigValue::Source::Static);
}

TEST_F(LocalRemoteConfigTest, ABrokenSourceFailsTheFetchAndKeepsTheDefaults) {
  storetest::TempDir temp;
  const std::filesystem::path& dir = temp.path();
  std::string file = (dir / "no-such-remote.json").string();
  // A pipe with no writer: opening it to read would wait for one for good.
  std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string big = (dir / "big.json").string();
  // Valid JSON of a little over 200,000 bytes, so only the 65536 cap can make it fail. The
  // temporary stream closes at the end of the statement, before anything reads the file.
  std::ofstream(big) << R"({"OPEN_AD_UNIT_ID": ")" << std::string(200'000, 'x') << R"("})";
  // Each case holds the source, the byte cap and the start of the expected log line; some lines
  // stop early because the rest is detail from a parser or the system.
  const std::vector<std::tuple<std::string, size_t, std::string>> cases = {
      {server.Url("/error"), kCap, "Remote config fetch failed: HTTP status 500"},
      {server.Url("/garbage"), kCap, "Remote config fetch failed: the answer is not JSON: "},
      {server.Url("/slow"), kCap, "Remote config fetch failed: Operation timed out"},
      {server.Url("/endless"), 65536,
       "Remote config fetch failed: the answer is longer than 65536 bytes"},
      {"http://127.0.0.1:1/down", kCap, "Remote config fetch failed: "},
      {"", kCap, "Remote config fetch failed: no remote config source is configured"},
      {file, kCap, "Remote config fetch failed: " + file + " cannot be read: "},
      {fifo, kCap, "Remote config fetch failed: " + fifo + " is not a regular file"},
      {big, 65536, "Remote config fetch failed: " + big + " holds more than 65536 bytes"},
  };
  for (const auto& [source, cap, line] : cases) {
    // A new capture for each case keeps the count of one line from including earlier failures.
    engine::LogCapture log;
    ASSERT_EQ(FetchFrom(source, cap), FetchTaskOutcome::Faulted) << source;
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config->Info().lastFetchFailureReason, sdk::FetchFailureReason::Error);
    // Activating after a failed fetch must change nothing, so the default of 30 stays.
    EXPECT_EQ(CappingTime(), 30) << source;
    ASSERT_EQ(log.Texts().size(), 1u) << source;
    // rfind with position 0 can match only at the start of the text, which makes this a prefix
    // test.
    EXPECT_EQ(log.Texts()[0].rfind(line, 0), 0u) << log.Texts()[0];
  }
}

TEST_F(LocalRemoteConfigTest, AServiceGoneWhileAFetchWaitsReturnsAtOnceAndPostsNothing) {
  std::optional<FetchTaskOutcome> outcome;
  {
    // With limits of 60,000 ms the request is still waiting when the block ends and the service is
    // destroyed.
    sdk::LocalRemoteConfig slow(sdk::RemoteConfigSettings{server.Url("/slow"), 60'000, 60'000},
                                vm.engine.mainQueue(), vm.date);
    slow.FetchAsync(0.0, [&](FetchTaskOutcome o) { outcome = o; });
  }
  // Gives a wrongly posted callback the chance to run; outcome is declared outside the block so
  // that such a call would be noticed.
  vm.Run(0.5);
  EXPECT_FALSE(outcome.has_value());
}

TEST_F(LocalRemoteConfigTest, AFileSourceServesScalarsAndSkipsOtherValues) {
  storetest::TempDir temp;
  auto path = temp / "remote-config-test.json";
  // The capping time is text here and must still read as the number 50, while the nested object is
  // skipped with a log line and the other keys are kept.
  std::ofstream(path) << R"({"inter_ad_capping_time": "50", "OPEN_AD_UNIT_ID": "unit-b",
                             "open_ad_on_off": false, "nested": {"a": 1}})";
  engine::LogCapture log;
  ASSERT_EQ(FetchFrom(path.string()), FetchTaskOutcome::Completed);
  EXPECT_EQ(CappingTime(), 50);
  EXPECT_EQ(config->GetValue("OPEN_AD_UNIT_ID").StringValue(), "unit-b");
  EXPECT_EQ(config->GetValue("open_ad_on_off").BooleanValue(), false);
  EXPECT_EQ(config->GetValue("nested").source(), sdk::ConfigValue::Source::Static);
  EXPECT_TRUE(
      log.Contains("Remote config key nested ignored: its value is not a bool, number or text"));
}

TEST(ConfigValueTest, ReadsEachTypeOnlyWhenTheValueFits) {
  using V = sdk::ConfigValue;
  auto remote = [](V::Raw r) { return V(std::move(r), V::Source::Remote); };
  // Letter case does not matter for boolean text, but other words do not count, and of the
  // integers tried here 0 reads as false while 2 is refused.
  EXPECT_EQ(remote(std::string("TRUE")).BooleanValue(), true);
  EXPECT_EQ(remote(int64_t{0}).BooleanValue(), false);
  EXPECT_FALSE(remote(std::string("yes please")).BooleanValue());
  EXPECT_FALSE(remote(int64_t{2}).BooleanValue());
  // A floating value reads as an integer only if nothing is lost: 2.0 gives 2, 2.5 has a fraction,
  // and 1e19 is above the int64_t maximum of about 9.22e18.
  EXPECT_EQ(remote(2.0).LongValue(), 2);
  EXPECT_FALSE(remote(2.5).LongValue());
  EXPECT_FALSE(remote(1e19).LongValue());
  EXPECT_FALSE(remote(std::string("12abc")).LongValue());
  EXPECT_FALSE(remote(true).LongValue());
  EXPECT_EQ(remote(std::string("0.25")).DoubleValue(), 0.25);
  EXPECT_EQ(remote(int64_t{7}).StringValue(), "7");
  EXPECT_EQ(remote(false).StringValue(), "false");
}

}  // namespace
