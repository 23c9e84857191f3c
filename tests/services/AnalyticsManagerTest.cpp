/*
 * Calls the operations of `AnalyticsManager` and compares what reaches the recording analytics and
 * attribution services with exact expected text. `Show` flattens a recorded event into one string
 * and `Sent` does so for the whole recording, so a single vector comparison covers names,
 * parameters, value types and order. Ad revenue goes two ways, as analytics events and as one
 * attribution record, and both are checked. The last test swaps in an analytics service that
 * throws, to show that failures end in the log and not in the caller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/GamePlay.h"
#include "services/ServicesFixture.h"

using services::AnalyticsManager;
using servicestest::RecordingAnalytics;

namespace {

/// An event written as "name(p1=v1,p2=v2)"; double values with a "d:" prefix.
std::string Show(const RecordingAnalytics::Event& e) {
  std::string out = e.name + "(";
  for (size_t i = 0; i < e.params.size(); ++i) {
    const auto& p = e.params[i];
    out += (i ? "," : "") + p.name + "=";
    // A parameter holds either a double or a text, and the prefix keeps them apart: the number 0.5
    // becomes `d:0.5`, while the text "50" stays `50`. `{}` prints the shortest digits that read
    // back as the same double, so 0.012345 appears without rounding noise.
    if (auto* d = std::get_if<double>(&p.value))
      out += "d:" + fmt::format("{}", *d);
    else
      out += std::get<std::string>(p.value);
  }
  return out + ")";
}

class AnalyticsManagerTest : public servicestest::ServicesFixture {
 protected:
  AnalyticsManagerTest() {
    // The manager is a component and needs an engine object to live on. It works with the services
    // that the fixture has put in place for this engine.
    auto* object = vm.engine.CreateObject("Services");
    manager = object->AddComponent<AnalyticsManager>();
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& e : analytics->events) out.push_back(Show(e));
    return out;
  }
  AnalyticsManager* manager;
};

// One row of the table test: a label for failure messages, the call to make, and the events it
// must send in order, in the notation of `Show`.
struct EventCase {
  const char* what;
  std::function<void(AnalyticsManager&)> call;
  std::vector<std::string> expected;
};

TEST_F(AnalyticsManagerTest, EveryOperationSendsItsExactEventsAndParametersInOrder) {
  // Level starts and ends send two events per call: first one with the level number in its name,
  // then a general one with the number as a parameter. Level 3 gives `Level_start_3()` followed by
  // `level_start(level=3,play_mode=Normal)`.
  const std::vector<EventCase> cases = {
      {"event", [](AnalyticsManager& m) { m.LogEvent("Click_shop"); }, {"Click_shop()"}},
      {"event with one parameter",
       [](AnalyticsManager& m) { m.LogEvent("open_by_notice", "notice", "day2"); },
       {"open_by_notice(notice=day2)"}},
      {"level start",
       [](AnalyticsManager& m) { m.LogLevelStartEvent(3); },
       {"Level_start_3()", "level_start(level=3,play_mode=Normal)"}},
      {"level won",
       [](AnalyticsManager& m) { m.LogLevelEndEvent(7, true); },
       {"Level_win_7()", "level_end(level=7,play_mode=Normal,success=True)"}},
      {"level lost",
       [](AnalyticsManager& m) { m.LogLevelEndEvent(2, false); },
       {"Level_fail_2()", "level_end(level=2,play_mode=Normal,success=False)"}},
      {"no-parameter level events",
       [](AnalyticsManager& m) {
         // Three calls share this row, so the expected list also fixes their order. The name
         // `level_start` is the one the numbered call uses too, but here it carries no parameters.
         m.LogLevelStartNoParamEvent();
         m.LogLevelCompleteNoParamEvent();
         m.LogLevelFailNoParamEvent();
       },
       {"level_start()", "level_complete()", "level_fail()"}},
      {"level complete and fail",
       [](AnalyticsManager& m) {
         m.LogLevelCompleteEvent(4);
         m.LogLevelFailEvent(5, 2);
       },
       {"level_complete(level=4)", "level_fail(level=5,failcount=2)"}},
      {"currencies",
       [](AnalyticsManager& m) {
         // The amounts are passed as integers and sent as text, which is why the expected 50 and
         // 300 have no `d:` prefix.
         m.LogEarnVirtualCurrencyEvent("coin", 50, "win");
         m.LogSpendVirtualCurrencyEvent("coin", 300, "Ninja");
       },
       {"earn_virtual_currency(virtualCurrencyName=coin,value=50,source=win)",
        "spend_virtual_currency(virtualCurrencyName=coin,value=300,item_name=Ninja)"}},
      {"check point",
       [](AnalyticsManager& m) { m.LogEventCheckPoint("_boss"); },
       {"check_point_boss()"}},
      {"ad event with placement",
       [](AnalyticsManager& m) { m.LogAdsEvent("inters_call_show", "Home", ""); },
       {"inters_call_show(placement=Home,error=)"}},
      {"ad event without placement",
       [](AnalyticsManager& m) { m.LogAdsEvent("inters_displayed", "", ""); },
       {"inters_displayed(placement=)"}},
      {"ad event with only an error",
       [](AnalyticsManager& m) { m.LogAdsEvent("rewarded_displayed", "", "timeout"); },
       {"rewarded_displayed()"}},
  };
  for (const EventCase& c : cases) {
    // The recording is shared by all rows, so without this a row would also see the events of
    // those before it.
    analytics->events.clear();
    c.call(*manager);
    EXPECT_EQ(Sent(), c.expected) << c.what;
  }
}

TEST_F(AnalyticsManagerTest, DirectNetworkImpressionOf12345MicrosIsWorth0_012345) {
  // The level being played: the level flow is there and on position 4.
  vm.engine.CreateObject("LevelFlow")->AddComponent<GamePlay>()->CzLevel = 4;
  // The amount is in millionths of the currency unit: 12,345 / 1,000,000 = 0.012345.
  sdk::NetworkAdValue paid{12'345, sdk::NetworkAdValue::PrecisionType::Precise, "USD"};
  manager->LogAdImpressionAdmob("BANNER", paid, {"response-1", "src-1", "Network A"});
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "ad_impression_admob(ad_platform=Admob,ad_source_id=src-1,ad_source_name="
                        "Network A,value=d:0.012345,precision=Precise,currency=USD,ad_format="
                        "BANNER,level=,level_mode=)",
                        "ad_revenue_sdk(value=d:0.012345,currency=USD,ad_format=BANNER,level=5,"
                        "level_mode=Normal)"}));
  // Two analytics events but a single attribution record, so the revenue is counted once there.
  ASSERT_EQ(attribution->revenues.size(), 1u);
  EXPECT_EQ(attribution->revenues[0].source, "admob_sdk");
  EXPECT_DOUBLE_EQ(attribution->revenues[0].revenue, 0.012345);
  EXPECT_EQ(attribution->revenues[0].currency, "USD");
  // The network is optional in the record and stays unset for a direct impression, although the
  // analytics event does name the source.
  EXPECT_FALSE(attribution->revenues[0].network);
}

// Without a `GamePlay` in the scene there is no position to add one to, and -1 is sent as the
// level. The mode is still Normal.
TEST_F(AnalyticsManagerTest, MediationRevenueWithoutALevelFlowCarriesLevelMinusOne) {
  // The fields are revenue, network, ad unit, format and placement, in that order. No currency is
  // given, and USD is what the events carry.
  manager->LogAdImpressionMediation({0.5, "NetX", "unit-7", "INTER", "Home"});
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "ad_impression_mediation(ad_platform=AppLovin,ad_source=NetX,ad_unit_name="
                        "unit-7,ad_format=INTER,placement=Home,value=d:0.5,currency=USD,level=,"
                        "level_mode=)",
                        "ad_revenue_sdk(value=d:0.5,currency=USD,ad_format=INTER,level=-1,"
                        "level_mode=Normal)"}));
  ASSERT_EQ(attribution->revenues.size(), 1u);
  // Unlike the direct case, this record names the network, the ad unit and the placement, and has
  // its own source label.
  const sdk::AdRevenueRecord& r = attribution->revenues[0];
  EXPECT_EQ(r.source, "applovin_max_sdk");
  EXPECT_EQ(r.network, "NetX");
  EXPECT_EQ(r.adUnit, "unit-7");
  EXPECT_EQ(r.placement, "Home");
}

TEST_F(AnalyticsManagerTest, AttributionEventsPassTheTokenAsItIs) {
  manager->LogAdjustEvent("k3m9qa");
  // An empty token is handed on too; the manager does not filter it.
  manager->LogAdjustEvent("");
  EXPECT_EQ(attribution->tokens, (std::vector<std::string>{"k3m9qa", ""}));
}

/// An analytics SDK that fails every call.
class FailingAnalytics : public sdk::AnalyticsService {
 public:
  void LogEvent(const std::string&, const std::vector<sdk::AnalyticsParameter>&) override {
    // This text comes back at the end of the expected log lines.
    throw std::runtime_error("offline");
  }
  void SetUserProperty(const std::string&, const std::string&) override {
    throw std::runtime_error("offline");
  }
  void GetAppInstanceIdAsync(std::function<void(const std::string&)>) override {
    throw std::runtime_error("offline");
  }
};

TEST_F(AnalyticsManagerTest, AFailingAnalyticsCallIsLoggedAsAnErrorAndNotThrown) {
  // From here on nothing is recorded, so the test reads the log instead of `Sent()`.
  sdk::SdkRegistry::Of(vm.engine).SetAnalytics(std::make_unique<FailingAnalytics>());
  engine::LogCapture log;
  EXPECT_NO_THROW(manager->LogLevelStartEvent(1));
  EXPECT_NO_THROW(manager->SetUserproperties("level", "1"));
  auto errors = log.Texts(engine::LogLevel::Error);
  // One level start gives two errors, so the failure of the first event does not keep the second
  // from being tried.
  EXPECT_EQ(errors, (std::vector<std::string>{"Analytics event Level_start_1 failed: offline",
                                              "Analytics event level_start failed: offline",
                                              "Analytics user property level failed: offline"}));
  // The property's own log line is written even though the call to the service failed.
  EXPECT_TRUE(log.Contains("SetUserproperties:level-1"));
}

}  // namespace
