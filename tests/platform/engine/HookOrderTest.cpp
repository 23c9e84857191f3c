/*
 * Pins down when the engine calls component hooks, as recorded call lists. Recorder appends
 * "id:hook" to the shared g_calls; each HookCase acts on a fresh virtual engine, may add markers
 * of its own to the same list, and the test compares everything Take returns with the expected
 * sequence. The remaining tests check that partly hooked components keep their calls, that cloning
 * remaps references, and that transforms compose through parents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineFixture.h"

using engine::Component;
using engine::ComponentOf;
using engine::GameObject;

namespace {

// Shared by every Recorder and by the cases, which push markers such as "--" to show which calls
// came before or after a point. It outlives each test, so tests empty it with Take.
std::vector<std::string> g_calls;

/// Records every hook it receives as "name:hook".
class Recorder : public ComponentOf<Recorder> {
 public:
  explicit Recorder(std::string id = "r") : id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  std::string id_;

 private:
  void Note(const char* hook) { g_calls.push_back(id_ + ":" + hook); }
};

// Swapping with an empty list returns the calls so far and clears the log in one step, so a later
// Take sees just what came after.
std::vector<std::string> Take() {
  std::vector<std::string> out;
  out.swap(g_calls);
  return out;
}

using Calls = std::vector<std::string>;

// One scenario: act drives the engine, expected is the full log including markers, and name
// becomes the test's suffix, so it must be unique and a valid identifier.
struct HookCase {
  const char* name;
  std::function<void(enginetest::VirtualEngine&)> act;
  Calls expected;
};

class HookOrder : public ::testing::TestWithParam<HookCase> {};

TEST_P(HookOrder, FiresHooksInEngineOrder) {
  enginetest::VirtualEngine w;
  // Drops whatever earlier tests left behind in the log.
  Take();
  GetParam().act(w);
  EXPECT_EQ(Take(), GetParam().expected);
}

// One frame of 0.02 s gives exactly one physics step.
constexpr double kStep = 0.02;

INSTANTIATE_TEST_SUITE_P(
    Cases, HookOrder,
    ::testing::Values(
        HookCase{"CreatedActive",
                 [](enginetest::VirtualEngine& w) {
                   w.engine.CreateObject("a")->AddComponent<Recorder>("a");
                   w.Frame(kStep);
                 },
                 {"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}},
        HookCase{"CreatedInactiveThenActivated",
                 [](enginetest::VirtualEngine& w) {
                   GameObject* o = w.engine.CreateObject("a");
                   o->SetActive(false);
                   o->AddComponent<Recorder>("a");
                   // Nothing is recorded before the marker: a component added to an inactive
                   // object gets no Awake until the object is activated.
                   w.Frame(kStep);
                   g_calls.push_back("--");
                   o->SetActive(true);
                   w.Frame(kStep);
                 },
                 {"--", "a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update",
                  "a:LateUpdate"}},
        HookCase{"ChildOfInactiveParent",
                 [](enginetest::VirtualEngine& w) {
                   GameObject* p = w.engine.CreateObject("p");
                   p->SetActive(false);
                   GameObject* c = w.engine.CreateObject("c", &p->transform());
                   c->AddComponent<Recorder>("c");
                   w.Frame(kStep);
                   g_calls.push_back(c->activeInHierarchy() ? "active" : "inactive");
                   // Hooks fire inside SetActive itself, so c's Awake and OnEnable land before the
                   // "active" marker. No frame follows, so Start is not called.
                   p->SetActive(true);
                   g_calls.push_back(c->activeInHierarchy() ? "active" : "inactive");
                   p->SetActive(false);
                 },
                 {"inactive", "c:Awake", "c:OnEnable", "active", "c:OnDisable"}},
        HookCase{"ActivatedMidFrameStartsBeforeItsFirstUpdate",
                 [](enginetest::VirtualEngine& w) {
                   struct Spawner : ComponentOf<Spawner> {
                     void Update() override {
                       if (done) return;
                       // Set before spawning so that the second frame does not make another b.
                       done = true;
                       gameObject().engine()->CreateObject("b")->AddComponent<Recorder>("b");
                     }
                     bool done = false;
                   };
                   w.engine.CreateObject("s")->AddComponent<Spawner>();
                   // A frame of 0.001 s is too short for a physics step, which is why FixedUpdate
                   // is missing from the expected list. Awake and OnEnable come at once on
                   // creation, but Start waits for the next frame.
                   w.Frame(0.001);
                   g_calls.push_back("--");
                   w.Frame(0.001);
                 },
                 {"b:Awake", "b:OnEnable", "--", "b:Start", "b:Update", "b:LateUpdate"}},
        HookCase{"DestroyedDuringUpdateIsDeferredToFrameEnd",
                 [](enginetest::VirtualEngine& w) {
                   struct Killer : ComponentOf<Killer> {
                     void Update() override { gameObject().engine()->Destroy(&gameObject()); }
                   };
                   GameObject* o = w.engine.CreateObject("a");
                   // Killer is added first so that its Update runs before the Recorder's. The
                   // Recorder has had Start by then, but the mark stops its Update and LateUpdate
                   // in the same frame.
                   o->AddComponent<Killer>();
                   o->AddComponent<Recorder>("a");
                   w.Frame(0.001);
                   g_calls.push_back(w.engine.Find("a") ? "alive" : "gone");
                 },
                 // Hooks stop the moment the object is marked; the frame end frees it.
                 {"a:Awake", "a:OnEnable", "a:Start", "a:OnDisable", "a:OnDestroy", "gone"}},
        HookCase{"DisabledComponentKeepsStartUntilEnabled",
                 [](enginetest::VirtualEngine& w) {
                   GameObject* o = w.engine.CreateObject("a");
                   Recorder* r = o->AddComponent<Recorder>("a");
                   // The object is active, so AddComponent has already run Awake and OnEnable.
                   // Enabling later repeats OnEnable but not Awake, and the held-back Start comes
                   // in the next frame.
                   r->SetEnabled(false);
                   w.Frame(0.001);
                   g_calls.push_back("--");
                   r->SetEnabled(true);
                   w.Frame(0.001);
                 },
                 {"a:Awake", "a:OnEnable", "a:OnDisable", "--", "a:OnEnable", "a:Start", "a:Update",
                  "a:LateUpdate"}},
        HookCase{"DestroyInactiveNeverAwokenRunsNoHooks",
                 [](enginetest::VirtualEngine& w) {
                   GameObject* o = w.engine.CreateObject("a");
                   o->SetActive(false);
                   o->AddComponent<Recorder>("a");
                   // Hooks come in pairs: with no Awake there is no OnDestroy, so the log stays
                   // empty.
                   w.engine.Destroy(o);
                   w.Frame(0.001);
                 },
                 Calls{}},
        HookCase{"ParentDestroyTakesChildren",
                 [](enginetest::VirtualEngine& w) {
                   GameObject* p = w.engine.CreateObject("p");
                   p->AddComponent<Recorder>("p");
                   w.engine.CreateObject("c", &p->transform())->AddComponent<Recorder>("c");
                   w.Frame(0.001);
                   // Discards the start-up and frame hooks so that the comparison covers the
                   // destruction alone: OnDisable for the whole tree, parent first, and then
                   // OnDestroy in the same order.
                   Take();
                   w.engine.Destroy(p);
                   w.Frame(0.001);
                 },
                 {"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Components with only some of the step and frame hooks.
struct LateOnly : ComponentOf<LateOnly> {
  // Overrides a single hook, as FixedOnly does, so the engine has others it can stop calling for
  // this component.
  void LateUpdate() override { ++calls; }
  int calls = 0;
};
struct FixedOnly : ComponentOf<FixedOnly> {
  void FixedUpdate() override { ++calls; }
  int calls = 0;
};

// The engine stops calling the hooks a component lacks; the ones it has
// keep coming every frame, after a disable too, and in enable order.
TEST(Engine, AComponentKeepsTheHooksItHasWhileTheOnesItLacksAreDropped) {
  enginetest::VirtualEngine w;
  GameObject* o = w.engine.CreateObject("Mixed");
  auto* late = o->AddComponent<LateOnly>();
  auto* fixed = o->AddComponent<FixedOnly>();
  for (int i = 0; i < 3; ++i) w.Frame(0.02);
  EXPECT_EQ(late->calls, 3);
  EXPECT_EQ(fixed->calls, 3);
  late->SetEnabled(false);
  w.Frame(0.02);
  late->SetEnabled(true);
  for (int i = 0; i < 2; ++i) w.Frame(0.02);
  EXPECT_EQ(late->calls, 5);
  // The disabled frame counts for fixed but not for late: late is 3 + 0 + 2 = 5, fixed is 3 + 1 +
  // 2 = 6.
  EXPECT_EQ(fixed->calls, 6);

  auto* first = o->AddComponent<Recorder>("a");
  o->AddComponent<Recorder>("b");
  w.Frame(0.02);
  // Disabling and enabling again moves "a" behind "b" in the call order; Take then drops the hooks
  // this caused.
  first->SetEnabled(false);
  first->SetEnabled(true);
  Take();
  w.Frame(0.02);
  std::vector<std::string> updates;
  for (const std::string& c : Take())
    if (c.ends_with(":Update")) updates.push_back(c);
  EXPECT_EQ(updates, (std::vector<std::string>{"b:Update", "a:Update"})) << "re-enabled goes last";
}

TEST(Engine, InstantiateClonesFieldsAndRemapsReferences) {
  struct Holder : ComponentOf<Holder> {
    int value = 0;
    Holder* peer = nullptr;
    GameObject* outside = nullptr;
    // Called on a clone so that it can correct copied pointers: Fix redirects one that points into
    // the cloned tree and leaves one that points outside it.
    void RemapReferences(const engine::CloneMap& m) override {
      m.Fix(peer);
      m.Fix(outside);
    }
  };
  enginetest::VirtualEngine w;
  GameObject* outside = w.engine.CreateObject("outside");
  // A plain local that the engine does not own; Instantiate copies from it and returns the
  // engine's object.
  GameObject tmpl("tmpl");
  tmpl.SetTag("Rider");
  tmpl.transform().SetLocalPosition({3, 4});
  Holder* a = tmpl.AddComponent<Holder>();
  a->value = 7;
  a->outside = outside;
  auto child = std::make_unique<GameObject>("child");
  (void)child;
  GameObject* copy = w.engine.Instantiate(tmpl);
  Holder* b = copy->GetComponent<Holder>();
  // The self-reference is set on the first copy and that copy is cloned again, so a pointer left
  // unmapped would show up as c->peer == b.
  b->peer = b;
  GameObject* copy2 = w.engine.Instantiate(*copy);
  Holder* c = copy2->GetComponent<Holder>();
  EXPECT_EQ(c->value, 7);
  EXPECT_EQ(c->peer, c) << "reference inside the tree points at the copy";
  EXPECT_EQ(c->outside, outside) << "reference outside the tree is kept";
  EXPECT_EQ(copy2->tag(), "Rider");
  EXPECT_EQ(copy2->transform().position(), (engine::Vec2{3, 4}));
  EXPECT_TRUE(copy2->activeInHierarchy());
}

TEST(Engine, WorldTransformsComposeThroughParents) {
  enginetest::VirtualEngine w;
  GameObject* p = w.engine.CreateObject("p");
  p->transform().SetLocalPosition({10, 0});
  p->transform().SetLocalRotation(90);
  GameObject* c = w.engine.CreateObject("c", &p->transform());
  c->transform().SetLocalPosition({1, 0});
  // The parent's 90 degree turn takes the child's local (1, 0) to (0, 1); adding the parent's (10,
  // 0) gives (10, 1). The tolerance absorbs rounding in the sine and cosine.
  EXPECT_NEAR(c->transform().position().x, 10, 1e-5);
  EXPECT_NEAR(c->transform().position().y, 1, 1e-5);
  // Passing true keeps the world pose, so the former child stays at y = 1 with rotation 90
  // although its parent is gone.
  c->transform().SetParent(nullptr, true);
  EXPECT_NEAR(c->transform().position().y, 1, 1e-5);
  EXPECT_NEAR(c->transform().rotation(), 90, 1e-5);
  EXPECT_EQ(c->parentObject(), nullptr);
  EXPECT_EQ(w.engine.Find("c"), c);
}

}  // namespace
