/*
 * Runs tweens on a virtual engine and checks the values they write to a transform or a plain
 * float. Each test builds its engine first, starts its tweens and then steps time with Run or
 * Frame, usually part way and then past the end. Values still moving are checked with a tolerance,
 * since time advances in frames, while finished ones must land on their target.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

struct Owner : engine::ComponentOf<Owner> {};

using engine::Vec2;

TEST(Tween, MovesToTargetAndCompletesOnce) {
  enginetest::VirtualEngine w;
  auto* o = w.engine.CreateObject("o");
  int completed = 0;
  tween::DOMove(o->transform(), {10, 0}, 1.0f)->SetEase(tween::Ease::Linear).OnComplete([&] {
    ++completed;
  });
  w.Run(0.5);
  EXPECT_NEAR(o->transform().position().x, 5.0f, 0.2f);
  // Goes half a second past the end, where a second completion call would show.
  w.Run(1);
  EXPECT_FLOAT_EQ(o->transform().position().x, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 0);
}

TEST(Tween, KillWithOrWithoutCompleting) {
  enginetest::VirtualEngine w;
  float a = 0, b = 0;
  int done = 0;
  auto ta = tween::DOFade(a, 1, 1, nullptr);
  ta->OnComplete([&] { ++done; });
  auto tb = tween::DOFade(b, 1, 1, nullptr);
  w.Run(0.25);
  ta->Kill(false);
  tb->Kill(true);
  // Only 0.75 s were left, so a tween still alive would bring a to 1 and raise done.
  w.Run(1);
  EXPECT_LT(a, 1.0f);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST(Tween, YoyoLoopsComeBack) {
  enginetest::VirtualEngine w;
  float v = 0;
  tween::DOFade(v, 1, 0.5f, nullptr)
      ->SetEase(tween::Ease::Linear)
      .SetLoops(2, tween::LoopType::Yoyo);
  w.Run(0.5);
  EXPECT_NEAR(v, 1.0f, 0.05f);
  // Up takes 0.5 s and back another 0.5 s, so 1.1 s in total ends both loops at the start value.
  w.Run(0.6);
  EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST(Tween, ScaledTweensFreezeAtTimeScaleZeroRealOnesRun) {
  enginetest::VirtualEngine w;
  float scaled = 0, real = 0;
  bool called = false;
  tween::DOFade(scaled, 1, 1, nullptr);
  tween::DOFade(real, 1, 1, nullptr)->SetUpdate(true);
  auto* owner = w.engine.CreateObject("owner")->AddComponent<Owner>();
  tween::DelayedCall(*owner, 0.5f, [&] { called = true; });
  // Set after the tweens are started, so it has to hold back one already under way. The
  // SetUpdate(true) tween and the delayed call go on regardless.
  engine::Time::SetTimeScale(0);
  w.Run(2);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(real, 1.0f);
  EXPECT_TRUE(called);
}

TEST(Tween, ADelayedCallGoesWithItsOwner) {
  enginetest::VirtualEngine w;
  auto* stays = w.engine.CreateObject("stays")->AddComponent<Owner>();
  auto* goes = w.engine.CreateObject("goes")->AddComponent<Owner>();
  int calls = 0;
  tween::DelayedCall(*stays, 0.5f, [&] { calls += 1; });
  // Adding 1 and 10 lets the sum tell which calls ran: 11 would mean both.
  tween::DelayedCall(*goes, 0.5f, [&] { calls += 10; });
  w.Run(0.2);
  w.engine.Destroy(&goes->gameObject());
  w.Run(1);
  EXPECT_EQ(calls, 1);
}

TEST(Tween, PausePerTweenTimeScaleAndKillByTarget) {
  enginetest::VirtualEngine w;
  float fast = 0, paused = 0;
  auto* key = w.engine.CreateObject("key");
  tween::DOFade(fast, 1, 1, nullptr)->SetTimeScale(2).SetEase(tween::Ease::Linear);
  auto p = tween::DOFade(paused, 1, 1, nullptr);
  p->SetTarget(key).Pause();
  w.Run(0.5);
  // At twice the speed, 0.5 s covers the whole one-second tween.
  EXPECT_NEAR(fast, 1.0f, 0.05f);
  EXPECT_EQ(paused, 0.0f);
  // Kill returns how many tweens it ended; only p has key as its target.
  EXPECT_EQ(tween::Kill(key), 1);
  EXPECT_FALSE(p->IsActive());
}

TEST(Tween, DestroyingTheObjectKillsItsTweens) {
  enginetest::VirtualEngine w;
  auto* o = w.engine.CreateObject("o");
  auto t = tween::DOScale(o->transform(), 2.0f, 1.0f);
  w.Frame();
  w.engine.Destroy(o);
  w.Frame();
  EXPECT_FALSE(t->IsActive());
  w.Run(1);  // must not touch the freed transform (ASan checks this)
}

TEST(Tween, RotateTakesShortWayOrFullTurn) {
  enginetest::VirtualEngine w;
  auto* a = w.engine.CreateObject("a");
  auto* b = w.engine.CreateObject("b");
  a->transform().SetLocalRotation(350);
  // The short way from 350 to 10 is +20 degrees, so halfway reads 360. Plain interpolation between
  // the two numbers would read 180.
  tween::DORotate(a->transform(), 10, 1)->SetEase(tween::Ease::Linear);
  // The short way from 0 to 360 would be no turn at all; this mode goes right round and passes 180
  // at half time.
  tween::DORotate(b->transform(), 360, 1, tween::RotateMode::FastBeyond360)
      ->SetEase(tween::Ease::Linear);
  w.Run(0.5);
  EXPECT_NEAR(a->transform().localRotation(), 360, 1.0f) << "through 0, not back across 180";
  EXPECT_NEAR(b->transform().localRotation(), 180, 3.0f);
  w.Run(0.6);
  EXPECT_NEAR(b->transform().localRotation(), 360, 1e-3);
}

TEST(Tween, SequenceRunsItsPartsInOrder) {
  enginetest::VirtualEngine w;
  float x = 0, y = 0;
  bool called = false;
  auto seq = tween::MakeSequence();
  // x fills until 0.5 s, then the callback fires, then y fills until 1 s. So at 0.4 s y is
  // untouched, and at 1.1 s everything is done.
  seq->Append(tween::DOFade(x, 1, 0.5f, nullptr))
      .AppendCallback([&] { called = true; })
      .Append(tween::DOFade(y, 1, 0.5f, nullptr));
  w.Run(0.4);
  EXPECT_FALSE(called);
  EXPECT_EQ(y, 0.0f);
  w.Run(0.7);
  EXPECT_TRUE(called);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);
}

}  // namespace
