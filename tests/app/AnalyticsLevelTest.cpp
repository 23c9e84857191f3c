/*
 * Checks that the level number given to analytics follows the live level flow: -1 while there is
 * none, otherwise CzLevel plus one, so 4 is reported as 5.
 */
#include "app/AnalyticsLevel.h"

#include <gtest/gtest.h>

#include "core/GamePlay.h"
#include "platform/engine/EngineFixture.h"
#include "services/CurrentLevel.h"

namespace {

TEST(AnalyticsLevel, AdRevenueCarriesTheLevelBeingPlayedWhileTheLevelFlowExists) {
  enginetest::VirtualEngine w;
  app::ReportLevelToAnalytics();
  EXPECT_EQ(services::CurrentLevel::Number(), -1) << "no level flow yet";
  engine::GameObject* flow = w.engine.CreateObject("LevelFlow");
  flow->AddComponent<GamePlay>()->CzLevel = 4;
  EXPECT_EQ(services::CurrentLevel::Number(), 5);
  w.engine.Destroy(flow);
  w.Frame();
  EXPECT_EQ(services::CurrentLevel::Number(), -1);
  // The source is static and would outlive this test's engine, so it is cleared here.
  services::CurrentLevel::SetSource({});
}

}  // namespace
