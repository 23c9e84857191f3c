/*
 * Checks a list of calls wired in content data: parsing, binding to target objects, invoking and
 * cloning. Reading a list leaves its targets to be looked up when the context resolves, so a list
 * must be read and resolved before it is invoked. The lamps write the calls they receive to a
 * shared log, which the tests compare in order.
 */
#include "platform/content/ActionList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Registered.h"
#include "platform/content/TableContext.h"
#include "platform/engine/EngineFixture.h"

namespace {

// Outlives the single test, so the fixture clears it before each one.
std::vector<std::string> calls;

/// Exposes one plain and one text operation, and logs what it is asked.
class Lamp : public content::Registered<Lamp> {
 public:
  static void Describe(content::TypeBuilder<Lamp>& t) {
    t.Operation("TurnOn", &Lamp::TurnOn).Operation("Say", &Lamp::Say);
  }
  // The log entry starts with the object's name, which is how tests tell the lamps apart.
  void TurnOn() { calls.push_back(name() + ".TurnOn"); }
  void Say(std::string_view text) { calls.push_back(name() + ".Say(" + std::string(text) + ")"); }
};

/// Holds a wired event, as a switch does.
class Button : public content::Registered<Button> {
 public:
  static void Describe(content::TypeBuilder<Button>& t) { t.Field("onPress", &Button::onPress); }
  content::ActionList onPress;
};

class ActionListTest : public ::testing::Test {
 protected:
  ActionListTest() {
    // Wired calls name their class as text, so Lamp must be registered before a list is read.
    // Button is reached through its fields directly.
    content::ComponentRegistry::Global().Add<Lamp>("Lamp");
    calls.clear();
    root = w.engine.CreateObject("Map");
    for (const char* n : {"A", "B"}) {
      engine::GameObject* o = w.engine.CreateObject(n, &root->transform());
      o->AddComponent<Lamp>();
      ctx.objects[n[0] == 'A' ? 1 : 2] = o;
    }
    // The root carries a Button but no Lamp, which makes id 3 the case of a target without the
    // wanted component.
    ctx.objects[3] = root;
    button = root->AddComponent<Button>();
  }
  // Joins the problems of both stages: what the parser refuses at once, and what turns up when the
  // targets are looked up in Resolve.
  std::string Read(const nlohmann::json& value) {
    std::string problem =
        content::FieldsOf<Button>().FindField("onPress")->read(*button, value, ctx);
    ctx.Resolve();
    for (const std::string& p : ctx.problems)
      if (!p.empty()) problem += p;
    return problem;
  }
  enginetest::VirtualEngine w;
  contenttest::TableContext ctx;
  engine::GameObject* root = nullptr;
  Button* button = nullptr;
};

TEST_F(ActionListTest, CallsEachWiredOperationInOrderFromTextOrObjects) {
  // B is wired before A, so the log shows that calls follow the list and not the ids or the object
  // tree.
  ASSERT_EQ(Read("Lamp.Say(hello)@2, Lamp.TurnOn@1"), "");
  button->onPress.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"B.Say(hello)", "A.TurnOn"}));

  calls.clear();
  ASSERT_EQ(
      Read(nlohmann::json::parse(
          R"([{"call": "Lamp.TurnOn", "target": 2}, {"call": "Lamp.Say", "argument": "x", "target": 1}])")),
      "");
  button->onPress.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"B.TurnOn", "A.Say(x)"}));
}

TEST_F(ActionListTest, RefusesCallsThatCannotBeMadeWithTheReason) {
  // Problems found while parsing start with the index of the call. The last case parses well and
  // fails when its target is bound, so its message names the object instead.
  const std::pair<const char*, const char*> cases[] = {
      {"Lamp.TurnOn", "[0]: expected Class.Operation@object, got \"Lamp.TurnOn\""},
      {"Lamp.TurnOn@x", "[0]: expected an object id after @, got \"Lamp.TurnOn@x\""},
      {"Lamp@1", "[0]: expected Class.Operation, got \"Lamp\""},
      {"Torch.TurnOn@1", "[0]: unknown class Torch"},
      {"Lamp.Explode@1", "[0]: Lamp has no operation Explode"},
      {"Lamp.Say@1", "[0]: Lamp.Say needs an argument"},
      {"Lamp.TurnOn(now)@1", "[0]: Lamp.TurnOn takes no argument"},
      {"Lamp.TurnOn@0", "[0]: Lamp.TurnOn has no target object"},
      {"Lamp.TurnOn@1, Lamp.TurnOn@3", "object Map has no Lamp"},
  };
  for (const auto& [text, problem] : cases) {
    // The context is shared by all cases, so lookups and problems left by one must not show up in
    // the next.
    ctx.deferred.clear();
    ctx.problems.clear();
    EXPECT_EQ(Read(text), problem) << text;
  }
}

TEST_F(ActionListTest, ACloneCallsTheComponentsOfItsOwnCopy) {
  ASSERT_EQ(Read("Lamp.TurnOn@1"), "");
  engine::GameObject* copy = w.engine.Instantiate(*root);
  // Child 0 is the copy of A. With its new name, a call that went to the original lamp would show
  // as A.TurnOn.
  copy->transform().GetChild(0)->gameObject().SetName("A2");
  copy->GetComponent<Button>()->onPress.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"A2.TurnOn"}));
}

TEST_F(ActionListTest, AListReadAgainBeforeItsTargetsAreBoundIsBoundSafely) {
  const content::FieldDesc* field = content::FieldsOf<Button>().FindField("onPress");
  ASSERT_EQ(field->read(*button, "Lamp.TurnOn@1", ctx), "");
  // Replaces the list while the first read's lookup is still waiting. That lookup was for A in
  // entry 0, which now belongs to B, so it must neither touch the old list nor overwrite the new
  // entry.
  ASSERT_EQ(field->read(*button, "Lamp.TurnOn@2, Lamp.Say(x)@1, Lamp.TurnOn@1", ctx), "");
  ctx.Resolve();
  button->onPress.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"B.TurnOn", "A.Say(x)", "A.TurnOn"}));
}

}  // namespace
