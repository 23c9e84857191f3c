/*
 * Checks that the services resource needs its attribution tokens, and that the object made from it
 * is created once and survives a scene change. Settings become a resource through Build, and
 * Execute turns that resource into the game object whose managers are then reached through their
 * static Instance pointers.
 */
#include "services/Bootstrapper3rd.h"

#include <gtest/gtest.h>

#include "services/ServicesFixture.h"

namespace {

class Bootstrapper3rdTest : public servicestest::ServicesFixture {};

TEST_F(Bootstrapper3rdTest, TheServicesObjectIsMadeOnceAndOutlivesSceneChanges) {
  std::string error;
  services::ServicesSettings settings;
  auto resource = services::ServicesResource::Build(nullptr, settings, nullptr, &error);
  // An empty token map gives a null resource and an error naming adjAdInterDisplayed3, the first
  // name in the list below.
  ASSERT_EQ(resource, nullptr) << "every token is required";
  EXPECT_EQ(error, "adjAdInterDisplayed3: missing");
  std::map<std::string, std::string>& tokens = settings.attributionTokens;
  // Each token gets a value made from its own name, so a token handed to the wrong accessor would
  // show up in the REWARD_COMPLETED check.
  for (const char* f : {"adjAdInterDisplayed3", "adjAdInterDisplayed5", "adjAdInterDisplayed6",
                        "adjAdInterDisplayed8", "adjAdInterDisplayed9", "adjIntersAvailable",
                        "adjIntersCallShow", "adjIntersDisplayed", "adjIntersLoadFail",
                        "adjIntersPassedCappingTime", "adjRewardsAvailable", "adjRewardsCallShow",
                        "adjRewardsDisplayed", "adjRewardsLoadFail", "adjRewardsCompleted"})
    tokens[f] = std::string("t-") + f;
  resource = services::ServicesResource::Build(nullptr, settings, nullptr, &error);
  ASSERT_NE(resource, nullptr);

  engine::GameObject* made = services::Bootstrapper3rd::Execute(vm.engine, *resource);
  // A second call must hand back the first object, not build another set of managers.
  EXPECT_EQ(services::Bootstrapper3rd::Execute(vm.engine, *resource), made);
  vm.engine.scenes().Register("Game", [](engine::Engine& e) { e.CreateObject("Level"); });
  vm.engine.scenes().LoadScene("Game");
  // The lookup waits for two frames, so it sees the world after the requested scene change.
  vm.Frame();
  vm.Frame();
  EXPECT_EQ(vm.engine.Find("Services"), made);
  ASSERT_NE(services::AdjustManager::Instance, nullptr);
  EXPECT_EQ(services::AdjustManager::Instance->REWARD_COMPLETED(), "t-adjRewardsCompleted");
  EXPECT_EQ(services::FirebaseManager::Instance, made->GetComponent<services::FirebaseManager>());
  EXPECT_NE(services::RemoteConfigControl::Instance, nullptr);
  EXPECT_NE(services::AnalyticsManager::Instance, nullptr);
}

}  // namespace
