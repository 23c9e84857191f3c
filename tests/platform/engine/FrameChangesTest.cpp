/*
 * Changes the world from inside each phase of a frame and checks that what was added runs and what
 * was removed is gone. A Grower is told one Phase; when that phase comes it makes all its changes
 * at once and records references in a Grown, which the test reads after the frames have run.
 * Counters on the new and old objects show which hooks ran. The tests after that cover the two
 * things this leans on: Ref going null with its target, and GetComponent staying right as
 * components come and go.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Ref.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

// Every phase of the frame may grow or shrink the world it is looping over:
// hooks that spawn rockets, make the first reference to the rider, destroy
// what they hit. Run under ASan, a loop over a list its body can grow shows
// up here as a use-after-free.
namespace {

using engine::Ref;

// PhaseName uses these values as indexes into its list of names, so both must keep the same order.
enum class Phase {
  Awake,
  OnEnable,
  Start,
  FixedUpdate,
  Update,
  LateUpdate,
  TriggerEnter,
  CollisionEnter,
  Routine,
  Tween,
  Posted,
  WorkerWait,
  OnDisable,
  OnDestroy,
};

/// Counts the hooks it gets and the frames its routine sees.
class Counter : public engine::ComponentOf<Counter> {
 public:
  int starts = 0, steps = 0, updates = 0, lates = 0, ticks = 0;
  void Start() override {
    ++starts;
    StartCoroutine(Tick());
  }
  void FixedUpdate() override { ++steps; }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lates; }

 private:
  // Never ends by itself; it waits before counting, so the first tick comes after the frame in
  // which Start ran.
  engine::Routine Tick() {
    for (;;) {
      co_await engine::NextFrame();
      ++ticks;
    }
  }
};

/// What one growth left behind, read after the frames ran.
struct Grown {
  bool happened = false;
  bool sameSystems = false;
  Ref<Counter> onNewObject;
  Ref<Counter> onSelf;
  engine::ObjectRef victim;
  Ref<Counter> doomedComponent;
  int tweenCalls = 0;
};

/// In its phase, once: looks systems up, references and destroys another
/// object and a component, adds a component to itself, makes a new object
/// with a component, starts a tween, and turns off a running component.
class Grower : public engine::ComponentOf<Grower> {
 public:
  Grower(Phase phase, Grown& out, physics::PhysicsWorld& world)
      : phase_(phase), out_(&out), world_(&world) {}

  void Awake() override { Grow(Phase::Awake); }
  void OnEnable() override { Grow(Phase::OnEnable); }
  // The last four cases have no hook of their own, so Start sets them going: a routine, a delayed
  // tween, a posted call and a wait on a worker each call Grow later, from their own part of the
  // frame.
  void Start() override {
    Grow(Phase::Start);
    if (phase_ == Phase::Routine) StartCoroutine(GrowNextFrame());
    if (phase_ == Phase::Tween) tween::DelayedCall(*this, 0.05f, [this] { Grow(Phase::Tween); });
    if (phase_ == Phase::Posted)
      gameObject().engine()->mainQueue().Post([this] { Grow(Phase::Posted); });
    if (phase_ == Phase::WorkerWait) StartCoroutine(GrowAfterWorkerWait());
  }
  void FixedUpdate() override { Grow(Phase::FixedUpdate); }
  void Update() override { Grow(Phase::Update); }
  void LateUpdate() override { Grow(Phase::LateUpdate); }
  void OnTriggerEnter2D(physics::Collider2D&) override { Grow(Phase::TriggerEnter); }
  void OnCollisionEnter2D(const physics::Collision2D&) override { Grow(Phase::CollisionEnter); }
  void OnDisable() override { Grow(Phase::OnDisable); }
  void OnDestroy() override { Grow(Phase::OnDestroy); }

 private:
  engine::Routine GrowNextFrame() {
    co_await engine::NextFrame();
    Grow(Phase::Routine);
  }
  engine::Routine GrowAfterWorkerWait() {
    // The code after this wait goes on when the worker's delay is over, so the growth happens
    // wherever the engine resumes such routines.
    co_await engine::WorkerDelay(30, engine::CancellationToken::None());
    Grow(Phase::WorkerWait);
  }

  // Hooks call this with their own phase and it acts for the chosen one only. The phase is
  // compared first, so a hook of another phase returns without reading out_; the test's Grown is
  // declared after the scene and is gone before the scene is torn down.
  void Grow(Phase now) {
    if (now != phase_ || out_->happened) return;
    engine::Engine& e = *gameObject().engine();
    Grown& g = *out_;
    // Set before the changes, so that a hook reached again, by them or on a later frame, does not
    // grow a second time.
    g.happened = true;
    // The system lookups made in mid-frame must give the same objects that were there before.
    g.sameSystems = &e.System<physics::PhysicsWorld>() == world_ &&
                    e.FindSystem<tween::TweenManager>() == &tween::TweenManager::Current();
    GameObject* victim = e.CreateObject("victim");
    victim->AddComponent<Counter>();
    // The reference is taken before Destroy, so it watches an object that is still there and must
    // turn null later.
    g.victim = engine::ObjectRef(victim);
    e.Destroy(victim);
    g.doomedComponent = e.Find("bystander")->AddComponent<Counter>();
    e.Destroy(g.doomedComponent.get());
    e.Find("bystander")->GetComponent<Counter>()->SetEnabled(false);
    // Lives on the Grower's own object, so in the OnDisable and OnDestroy phases it goes away with
    // it.
    g.onSelf = gameObject().AddComponent<Counter>();
    g.onNewObject = e.CreateObject("grown")->AddComponent<Counter>();
    // The callback runs long after Grow has returned. Capturing g is still sound, because g is a
    // reference to the test's Grown and not a local object.
    tween::DOMove(g.onNewObject->transform(), {1, 0}, 0.1f)
        ->SetTarget(g.onNewObject.get())
        .OnComplete([&g] { ++g.tweenCalls; });
  }

  using GameObject = engine::GameObject;
  Phase phase_;
  Grown* out_;
  physics::PhysicsWorld* world_;
};

class FrameChanges : public ::testing::TestWithParam<Phase> {};

TEST_P(FrameChanges, WhatAPhaseAddsRunsFromTheNextPassAndWhatItRemovesIsGone) {
  Phase phase = GetParam();
  physicstest::PhysicsScene s;
  s.w.engine.CreateObject("bystander")->AddComponent<Counter>();
  s.Box("floor", {0, 0}, {10, 1});
  Grown g;
  // Built from inside a frame, so even its first hooks run in one.
  engine::Routines::Run([](physicstest::PhysicsScene& sc, Phase p, Grown& out) -> engine::Routine {
    co_await engine::NextFrame();
    physics::Rigidbody2D* rb = nullptr;
    engine::GameObject* o = sc.Box("grower", {0, 1.2f}, {1, 1}, &rb);
    // A trigger reports OnTriggerEnter2D and a solid box OnCollisionEnter2D, so the collider is a
    // trigger for that one phase and solid for the rest.
    o->GetComponent<physics::Collider2D>()->SetIsTrigger(p == Phase::TriggerEnter);
    // Added last, so the body and the collider are already set up when the Grower's first hooks
    // run.
    o->AddComponent<Grower>(p, out, sc.world());
  }(s, phase, g));
  s.Step(30);
  // These two hooks come only with destruction, so the grower is destroyed here. The further 30
  // steps give the objects made in those hooks time to run and the tween time to end.
  if (phase == Phase::OnDisable || phase == Phase::OnDestroy) {
    s.w.engine.Destroy(s.w.engine.Find("grower"));
    s.Step(30);
  }

  ASSERT_TRUE(g.happened);
  EXPECT_TRUE(g.sameSystems);
  EXPECT_FALSE(g.victim) << "destroyed at the end of the frame";
  EXPECT_FALSE(g.doomedComponent);
  ASSERT_TRUE(g.onNewObject);
  const Counter& c = *g.onNewObject;
  // Start must run exactly once, however far the phase had got when the object appeared. The other
  // counts only have to be above zero, since they depend on the phase.
  EXPECT_EQ(c.starts, 1);
  EXPECT_GT(c.steps, 0);
  EXPECT_GT(c.updates, 0);
  EXPECT_GT(c.lates, 0);
  EXPECT_GT(c.ticks, 0);
  EXPECT_EQ(g.tweenCalls, 1);
  // In these phases the grower was destroyed, and the Counter it added to itself on the way out
  // must not outlive it.
  bool selfGone = phase == Phase::OnDisable || phase == Phase::OnDestroy;
  EXPECT_EQ(static_cast<bool>(g.onSelf), !selfGone);
  if (!selfGone) {
    EXPECT_GT(g.onSelf->updates, 0);
  }
}

std::string PhaseName(const ::testing::TestParamInfo<Phase>& info) {
  constexpr const char* kNames[] = {
      "Awake",     "OnEnable", "Start", "FixedUpdate", "Update",     "LateUpdate", "Trigger",
      "Collision", "Routine",  "Tween", "Posted",      "WorkerWait", "OnDisable",  "OnDestroy"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, FrameChanges,
                         ::testing::Values(Phase::Awake, Phase::OnEnable, Phase::Start,
                                           Phase::FixedUpdate, Phase::Update, Phase::LateUpdate,
                                           Phase::TriggerEnter, Phase::CollisionEnter,
                                           Phase::Routine, Phase::Tween, Phase::Posted,
                                           Phase::WorkerWait, Phase::OnDisable, Phase::OnDestroy),
                         PhaseName);

TEST(Ref, GoesNullWithItsComponentOrObjectButNotWithASibling) {
  enginetest::VirtualEngine w;
  engine::GameObject* o = w.engine.CreateObject("o");
  Ref<Counter> a = o->AddComponent<Counter>();
  Ref<Counter> b = o->AddComponent<Counter>();
  Ref<engine::Transform> t = &o->transform();
  w.engine.Destroy(a.get());
  EXPECT_TRUE(a) << "destruction waits for the end of the frame";
  w.Frame();
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  EXPECT_EQ(t.get(), &o->transform());
  // The clone is held by a unique_ptr and not by the engine, so reset frees it at once and its
  // references go null without a frame in between.
  std::unique_ptr<engine::GameObject> copy = engine::Engine::Clone(*o);
  Ref<Counter> ofCopy = copy->GetComponent<Counter>();
  copy.reset();
  EXPECT_FALSE(ofCopy) << "a freed template's references go null too";
  EXPECT_TRUE(b) << "a clone has a life of its own";
  w.engine.Destroy(o);
  w.Frame();
  EXPECT_FALSE(b);
  EXPECT_FALSE(t);
}

// Lookups keep their last answer per object; every change of what an object
// holds must show in the next one.
class Idle : public engine::ComponentOf<Idle> {};

TEST(GetComponent, AnswersWithWhatTheObjectHoldsNow) {
  enginetest::VirtualEngine w;
  engine::GameObject* o = w.engine.CreateObject("o");
  engine::GameObject* other = w.engine.CreateObject("other");
  // Asked before anything is added, so that a remembered "none" would show up as a wrong answer in
  // the next lookup.
  EXPECT_EQ(o->GetComponent<Counter>(), nullptr);
  Counter* mine = o->AddComponent<Counter>();
  EXPECT_EQ(o->GetComponent<Counter>(), mine) << "added after a lookup found none";
  Counter* theirs = other->AddComponent<Counter>();
  EXPECT_EQ(other->GetComponent<Counter>(), theirs);
  EXPECT_EQ(o->GetComponent<Counter>(), mine) << "each object answers for itself";
  EXPECT_EQ(o->GetComponent<Idle>(), nullptr) << "another kind asked in between";
  // The object also has a Transform, yet a lookup by the base kind answers with the Counter.
  EXPECT_EQ(o->GetComponent<engine::Component>(), mine) << "a base kind finds it too";
  w.engine.Destroy(mine);
  w.Frame();
  EXPECT_EQ(o->GetComponent<Counter>(), nullptr) << "destroyed since the last lookup";
  EXPECT_EQ(other->GetComponent<Counter>(), theirs);
}

}  // namespace
