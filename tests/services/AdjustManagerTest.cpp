/*
 * Checks how the attribution answers decide whether a user counts as organic, and when the
 * attribution ID is passed on. The fixture starts the manager with one frame, after which tests
 * hand it answers directly or through the callback it registered with the fake SDK. The decision
 * is kept in the save, so opening a new in-memory save makes the next answer a first answer again.
 */
#include "services/AdjustManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/BFAdjustAdapter.h"
#include "services/ServicesFixture.h"

using services::AdjustManager;

namespace {

class AdjustManagerTest : public servicestest::ServicesFixture {
 protected:
  // The token is set and the listener subscribed before the frame runs, because that frame starts
  // the manager and with it the SDK.
  AdjustManagerTest() {
    object = vm.engine.CreateObject("Services");
    manager = object->AddComponent<AdjustManager>();
    manager->appToken = "q2w7ktr4xv8p";
    AdjustManager::OnInitDone.Subscribe(this, [this] { ++initDone; });
    vm.Frame();
  }
  // The event is static and outlives the test; without this it would keep a callback into a
  // destroyed fixture.
  ~AdjustManagerTest() override { AdjustManager::OnInitDone.Unsubscribe(this); }
  static sdk::AttributionRecord Answer(std::optional<std::string> tracker,
                                       std::optional<std::string> network = std::nullopt) {
    // A tracker or network that is not given stays absent, which is different from being an empty
    // text.
    return {std::move(tracker), std::move(network)};
  }
  // Both point to what the engine created in the constructor; the fixture does not delete them.
  engine::GameObject* object;
  AdjustManager* manager;
  int initDone = 0;
};

TEST_F(AdjustManagerTest, StartingTheSceneStartsTheSdkOnceWithTheConfiguredToken) {
  EXPECT_EQ(attribution->starts, 1);
  EXPECT_EQ(attribution->config.appToken, "q2w7ktr4xv8p");
  EXPECT_EQ(attribution->config.environment, "production");
  EXPECT_EQ(attribution->config.logLevel, "verbose");
  // This calls the callback the manager placed in the SDK's configuration, which proves the
  // connection and not just the method.
  attribution->config.attributionChanged(Answer("Organic"));
  EXPECT_TRUE(AdjustManager::IsUserOrganic()) << "the SDK's answers reach the manager";
}

TEST_F(AdjustManagerTest, TheFirstAnswerDecidesWhetherTheUserIsOrganic) {
  struct Case {
    std::optional<std::string> tracker;
    std::optional<std::string> network;
    bool organic;
  };
  // A tracker of Organic, No User Consent or none at all means organic. The network
  // adjust_sdk_test does too, even with a campaign as tracker. The comparison is case-sensitive,
  // so lower-case organic counts as paid.
  for (const Case& c : std::vector<Case>{{"Organic", "Google", true},
                                         {"No User Consent", std::nullopt, true},
                                         {std::nullopt, std::nullopt, true},
                                         {"Campaign A", "adjust_sdk_test", true},
                                         {"Campaign A", "Facebook", false},
                                         {"organic", std::nullopt, false}}) {
    // Without a new save the first case would decide all the others.
    store::SaveStore::OpenInMemory();
    manager->AttributionChangedCallback(Answer(c.tracker, c.network));
    EXPECT_TRUE(AdjustManager::IsCheckedUserOrganic());
    EXPECT_EQ(AdjustManager::IsUserOrganic(), c.organic)
        << c.tracker.value_or("(none)") << " / " << c.network.value_or("(none)");
  }
}

TEST_F(AdjustManagerTest, LaterAnswersChangeNoFlagButRaiseInitDoneEachTime) {
  manager->AttributionChangedCallback(Answer("Organic"));
  manager->AttributionChangedCallback(Answer("Campaign A", "Facebook"));
  EXPECT_TRUE(AdjustManager::IsUserOrganic());
  // The second answer leaves the flag alone but still raises the event, so a listener must expect
  // more than one call.
  EXPECT_EQ(initDone, 2);
  // The same check with the order turned round, so that a rule always favouring organic would
  // fail.
  store::SaveStore::OpenInMemory();
  manager->AttributionChangedCallback(Answer("Campaign A", "Facebook"));
  manager->AttributionChangedCallback(Answer("Organic"));
  EXPECT_FALSE(AdjustManager::IsUserOrganic()) << "only the first answer decides";
}

TEST_F(AdjustManagerTest, ADeferredDeepLinkMakesAnOrganicUserNonOrganic) {
  manager->AttributionChangedCallback(Answer("Organic"));
  engine::LogCapture log;
  // A deep link overrides the organic flag that an answer has already set, which a later answer
  // cannot do.
  manager->DeferredDeeplinkCallback(std::string("rider://level/3"));
  EXPECT_FALSE(AdjustManager::IsUserOrganic());
  EXPECT_TRUE(log.Contains("Deeplink URL: rider://level/3"));
  // A missing link is accepted and only logged.
  manager->DeferredDeeplinkCallback(std::nullopt);
  EXPECT_TRUE(log.Contains("Deeplink URL is null!"));
}

TEST_F(AdjustManagerTest, TheAdapterPassesOnlyANonEmptyIdentifierToTracking) {
  // The adapter reads the ID from the same fake SDK, so changing adid between the two calls
  // changes what it finds.
  auto* adapter = object->AddComponent<Brightfold::Attribution::BFAdjustAdapter>();
  std::vector<std::string> received;
  attribution->adid = "";
  adapter->CheckAndGetAttributionID([&](const std::string& id) { received.push_back(id); });
  // For an empty ID the callback is not called at all, rather than called with an empty text.
  EXPECT_TRUE(received.empty());
  attribution->adid = "a1b2";
  adapter->CheckAndGetAttributionID([&](const std::string& id) { received.push_back(id); });
  EXPECT_EQ(received, std::vector<std::string>{"a1b2"});
}

}  // namespace
