/*
 * Tests how FirebaseManager polls the services core until it is available. Frames drive the
 * checks, the scripted core holds their callbacks, and the tests answer them through AnswerAll,
 * counting OnInitDone as the sign of success.
 */
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "services/ServicesFixture.h"

using sdk::DependencyStatus;
using services::FirebaseManager;

namespace {

class FirebaseManagerTest : public servicestest::ServicesFixture {
 protected:
  FirebaseManagerTest() {
    manager = vm.engine.CreateObject("Services")->AddComponent<FirebaseManager>();
    FirebaseManager::OnInitDone.Subscribe(this, [this] { ++initDone; });
  }
  // The event is static and outlives the fixture, so a handler left behind would use a destroyed
  // object.
  ~FirebaseManagerTest() override { FirebaseManager::OnInitDone.Unsubscribe(this); }
  /// Answers every open check with `status`.
  void AnswerAll(DependencyStatus status) {
    while (!core->asked.empty()) core->Answer(status);
  }
  FirebaseManager* manager;
  int initDone = 0;
};

TEST_F(FirebaseManagerTest, ChecksOncePerScaledSecondAndGivesUpAfterSixtyAttempts) {
  engine::LogCapture log;
  vm.Frame();
  EXPECT_EQ(core->checks, 1);
  AnswerAll(DependencyStatus::UnavailableMissing);
  vm.Run(10.0);
  // One check on the first frame plus one for each of the ten seconds.
  EXPECT_EQ(core->checks, 11);
  engine::Time::SetTimeScale(0.0f);
  vm.Run(5.0);
  EXPECT_EQ(core->checks, 11) << "the wait is on scaled time";
  engine::Time::SetTimeScale(1.0f);
  // Only 49 checks remain, so 120 seconds run well past the limit and show that the count stops at
  // 60.
  vm.Run(120.0);
  AnswerAll(DependencyStatus::UnavailableMissing);
  EXPECT_EQ(core->checks, 60);
  EXPECT_EQ(manager->TimeInit(), 60.0f);
  EXPECT_FALSE(manager->IsInitialized());
  EXPECT_EQ(initDone, 0);
  // One line came from the first answer and 59 from the checks answered together at the end.
  EXPECT_EQ(log.Count("Could not resolve all services core dependencies: UnavailableMissing"), 60);
}

TEST_F(FirebaseManagerTest, AFailedRequestIsIgnoredAndTheNextAttemptFollows) {
  core->throwOnCheck = true;
  vm.Frame();
  vm.Run(2.0);
  // One check on the first frame and two in two seconds, all of which threw and queued nothing.
  EXPECT_EQ(core->checks, 3);
  core->throwOnCheck = false;
  vm.Run(1.0);
  AnswerAll(DependencyStatus::Available);
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_EQ(initDone, 1);
}

TEST_F(FirebaseManagerTest, AnAvailableAnswerRaisesInitDoneAndEndsTheChecks) {
  engine::LogCapture log;
  vm.Frame();
  AnswerAll(DependencyStatus::Available);
  EXPECT_TRUE(manager->IsInitialized());
  ASSERT_NE(manager->App(), nullptr);
  EXPECT_EQ(manager->App()->name, "test");
  EXPECT_EQ(initDone, 1);
  EXPECT_TRUE(log.Contains("Services core dependencies are available."));
  vm.Run(5.0);
  EXPECT_EQ(core->checks, 1);
}

// The core still holds the callback after the manager is destroyed. The fixture stays subscribed,
// so an event raised by the late answer would be counted.
TEST_F(FirebaseManagerTest, AnAnswerAfterTheManagerIsGoneReachesNothing) {
  vm.Frame();
  vm.engine.Destroy(&manager->gameObject());
  vm.Frame();
  AnswerAll(DependencyStatus::Available);
  EXPECT_EQ(initDone, 0);
}

}  // namespace
