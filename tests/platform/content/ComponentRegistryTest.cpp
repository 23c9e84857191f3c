/*
 * Registers a sample component, reads JSON values into its fields by name and checks both the
 * stored values and the wording of each problem. A field's read function returns an empty string
 * on success and a description otherwise. Plain values are stored at once, but references are only
 * noted in the context and filled in, or reported missing, when Resolve runs. The last test clones
 * an object to show that registered references are carried over to the copy.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "CaseName.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Registered.h"
#include "platform/content/TableContext.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineFixture.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// The order matters: the names given in Describe are matched to these values by position, so
// "Angry" and the number 1 mean the same.
enum class Mood { Calm, Angry };

/// A component with one field of every kind the registry reads.
class Gadget : public content::Registered<Gadget> {
 public:
  // OldName applies to the field named just before it, so "cnt" is a second name for count. A new
  // member must be added here too, or FindField will not know it.
  static void Describe(content::TypeBuilder<Gadget>& t) {
    t.Field("on", &Gadget::on)
        .Field("count", &Gadget::count)
        .OldName("cnt")
        .Field("speed", &Gadget::speed)
        .Field("label", &Gadget::label)
        .Field("where", &Gadget::where)
        .Field("mood", &Gadget::mood, {"Calm", "Angry"})
        .Field("steps", &Gadget::steps)
        .Field("target", &Gadget::target, content::Required)
        .Field("body", &Gadget::body)
        .Field("hinges", &Gadget::hinges);
  }
  bool on = false;
  int count = 0;
  float speed = 1.0f;
  std::string label;
  engine::Vec2 where;
  Mood mood = Mood::Calm;
  std::vector<float> steps;
  engine::GameObject* target = nullptr;
  physics::Rigidbody2D* body = nullptr;
  std::vector<physics::HingeJoint2D*> hinges;
};

using contenttest::TableContext;

// An unknown name gets a message of its own, so a misspelt field in a test fails as a wrong
// problem text and not as a null pointer.
std::string Read(Gadget& g, const char* field, const nlohmann::json& value, TableContext& ctx) {
  const content::FieldDesc* f = content::FieldsOf<Gadget>().FindField(field);
  if (!f) return "unknown field";
  return f->read(g, value, ctx);
}

TEST(ComponentRegistry, FindsClassesAndFieldsByNameAndOldName) {
  // The registry is shared by the whole process, so Gadget stays registered after this test;
  // adding it again hands back the same entry.
  auto& reg = content::ComponentRegistry::Global();
  const content::ComponentType& gadget = reg.Add<Gadget>("Gadget").Alias("OldGadget");
  EXPECT_EQ(reg.Find("OldGadget"), &gadget);
  EXPECT_EQ(reg.Find(typeid(Gadget)), &gadget);
  EXPECT_EQ(&reg.Add<Gadget>("Gadget"), &gadget);  // a second registration changes nothing
  // Both names lead to the same descriptor, not to two equal ones.
  EXPECT_EQ(gadget.FindField("cnt"), gadget.FindField("count"));
  EXPECT_TRUE(gadget.FindField("target")->required);
  const content::ComponentType* box = reg.Find("BoxCollider2D");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->FindField("isTrigger"), nullptr);  // shared collider fields
  EXPECT_EQ(box->FindField("size")->typeName(), "vec2");
  EXPECT_EQ(reg.Find("HingeJoint2D")->FindField("connectedBody")->typeName(),
            "reference to Rigidbody2D");
  // Create hands over an owned component of the registered class, which goes away at the end of
  // this statement.
  EXPECT_NE(dynamic_cast<physics::Rigidbody2D*>(reg.Find("Rigidbody2D")->Create().get()), nullptr);
}

struct ReadCase {
  const char* field;
  nlohmann::json value;
  std::string problem;
};

class FieldReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FieldReading, AcceptsItsTypeAndNamesTheProblemOtherwise) {
  Gadget g;
  // The context holds no objects, so a reference case tests only the form of the id, not whether
  // such an object exists.
  TableContext ctx;
  EXPECT_EQ(Read(g, GetParam().field, GetParam().value, ctx), GetParam().problem);
}

// The number cases separate kind from size: 1e12 is refused as a JSON float although it is whole,
// while 5000000000 is an integer too large for int. A list may also come as text, with or without
// brackets, and a bad element is named by its index, as in "[1]: expected float".
INSTANTIATE_TEST_SUITE_P(
    Registry, FieldReading,
    ::testing::Values(
        ReadCase{"on", true, ""}, ReadCase{"on", 1, "expected bool, got 1"},
        ReadCase{"count", 3, ""}, ReadCase{"count", 2.5, "expected int, got 2.5"},
        ReadCase{"count", 1e12, "expected int, got 1000000000000.0"},
        ReadCase{"count", 5000000000LL, "out of range, got 5000000000"}, ReadCase{"speed", 2, ""},
        ReadCase{"speed", "fast", "expected float, got \"fast\""}, ReadCase{"label", "x", ""},
        ReadCase{"label", nullptr, "expected string, got nothing"}, ReadCase{"where", {1, 2}, ""},
        ReadCase{"where", {{"x", 1}, {"y", 2}}, ""},
        ReadCase{"where", {1}, "expected vec2 [x, y], got [1]"}, ReadCase{"mood", "Angry", ""},
        ReadCase{"mood", 1, ""},
        ReadCase{"mood", "Sad", "expected one of Calm, Angry, got \"Sad\""},
        ReadCase{"steps", {1, 2.5}, ""}, ReadCase{"steps", "1, 2.5", ""},
        ReadCase{"steps", " [1, 2.5]", ""},
        ReadCase{"steps", "[1, \"x\"]", "[1]: expected float, got \"x\""},
        ReadCase{"steps", {1, "x"}, "[1]: expected float, got \"x\""}, ReadCase{"target", 0, ""},
        ReadCase{"target", -2, "expected object id, got -2"},
        ReadCase{"hinges", "a", "[0]: expected object id, got \"a\""},
        ReadCase{"hinges", 3, "expected list of reference to HingeJoint2D, got 3"}),
    [](const auto& c) {
      // The index goes into the name along with the field and the problem, since several cases
      // share both and test names within a suite must be unique.
      return gametest::CaseName(c.index, std::string(c.param.field) + " " +
                                             (c.param.problem.empty() ? "reads" : c.param.problem));
    });

TEST(ComponentRegistry, ValuesLandInTheComponent) {
  Gadget g;
  TableContext ctx;
  ASSERT_EQ(Read(g, "mood", "Angry", ctx), "");
  // Written under the old name and checked below through count.
  ASSERT_EQ(Read(g, "cnt", 7, ctx), "");
  ASSERT_EQ(Read(g, "steps", "1, 2.5", ctx), "");
  EXPECT_EQ(g.mood, Mood::Angry);
  EXPECT_EQ(g.count, 7);
  EXPECT_EQ(g.steps, (std::vector<float>{1.0f, 2.5f}));
}

TEST(ComponentRegistry, ReferencesResolveOrSayWhatIsMissing) {
  engine::GameObject plain("Plain");
  // Arm gets a hinge but no rigid body, so it can serve as a hinge target and still fail as a
  // body.
  engine::GameObject jointed("Arm");
  auto* hinge = jointed.AddComponent<physics::HingeJoint2D>();
  Gadget g;
  TableContext ctx;
  ctx.objects = {{1, &plain}, {2, &jointed}};
  ASSERT_EQ(Read(g, "target", 1, ctx), "");
  ASSERT_EQ(Read(g, "hinges", {2, 2}, ctx), "");
  ASSERT_EQ(Read(g, "body", 2, ctx), "");
  // Even an id that matches no object reads without a problem, because the lookup waits for
  // Resolve.
  ASSERT_EQ(Read(g, "body", 9, ctx), "");
  ctx.Resolve();
  // One entry for each reference in the order read: the target, the two hinges, then the two
  // bodies that could not be found.
  EXPECT_EQ(ctx.problems,
            (std::vector<std::string>{"", "", "", "object Arm has no Rigidbody2D", "no object 9"}));
  EXPECT_EQ(g.target, &plain);
  // Naming an object twice gives two entries; the list is not stripped of duplicates.
  EXPECT_EQ(g.hinges, (std::vector<physics::HingeJoint2D*>{hinge, hinge}));
}

TEST(ComponentRegistry, RegisteredReferencesFollowTheClone) {
  enginetest::VirtualEngine w;
  engine::GameObject* outside = w.engine.CreateObject("Outside");
  engine::GameObject* live = w.engine.CreateObject("Live");
  engine::GameObject* child = w.engine.CreateObject("Child", &live->transform());
  auto* rb = child->AddComponent<physics::Rigidbody2D>();
  auto* g = live->AddComponent<Gadget>();
  g->body = rb;
  g->target = outside;
  g->count = 42;
  engine::GameObject* clone = w.engine.Instantiate(*live);
  auto* copy = clone->GetComponent<Gadget>();
  EXPECT_EQ(copy->count, 42);
  EXPECT_EQ(copy->body,
            clone->transform().GetChild(0)->gameObject().GetComponent<physics::Rigidbody2D>());
  EXPECT_NE(copy->body, rb);
  EXPECT_EQ(copy->target, outside);  // outside the cloned tree: kept
}

}  // namespace
