/*
 * Feeds JSON screens to the loader and checks either the tree it builds or the exact problem it
 * reports. Parse registers a sample screen class, runs the loader and returns the root together
 * with the problems from the report. A good screen gives a root with its component fields bound to
 * elements; a broken one gives no root and a single problem. The broken screens are a table of
 * cases run through one parameterized test.
 */
#include "CaseName.h"
#include "platform/ui/ScreenLoader.h"

#include <gtest/gtest.h>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/LoadReport.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

/// A screen class binding a required image, an optional label and a number.
class Scorecard : public content::Registered<Scorecard> {
 public:
  static void Describe(content::TypeBuilder<Scorecard>& t) {
    // These strings are the names a screen's JSON uses for the fields. A missing badge is a
    // problem because it is Required, while an empty Scorecard draws no complaint about caption.
    t.Field("badge", &Scorecard::badge, content::Required)
        .Field("caption", &Scorecard::caption)
        .Field("points", &Scorecard::points);
  }
  engine::Ref<ui::Image> badge;
  engine::Ref<ui::Text> caption;
  int points = 0;
};

struct Loaded {
  std::unique_ptr<engine::GameObject> root;
  std::vector<std::string> problems;
};

Loaded Parse(const std::string& text) {
  // Runs on every call, so the registry gets the same class under the same name again and again in
  // one process.
  content::ComponentRegistry::Global().Add<Scorecard>("Scorecard");
  // This name opens each problem text, so the expected strings below depend on it.
  content::LoadReport report("ui/Test.json");
  Loaded out;
  out.root = ui::ScreenLoader::Parse(text, report);
  out.problems = report.errors();
  return out;
}

TEST(ScreenLoader, BuildsTheTreeAndBindsComponentsToElementsByName) {
  // Scorecard doesn't mention badge, so the field's own name finds the element, even a level down
  // inside Frame. caption does name its element, Title. The clip's target is a path from the root
  // instead of a bare name.
  Loaded l = Parse(R"({"name": "Card", "anchor": "stretch", "active": false,
    "components": {"Scorecard": {"caption": "Title", "points": 7}},
    "animations": {"clips": {"Intro": {"tracks": [{"target": "Frame/badge", "property": "alpha", "to": 1}]}}},
    "children": [
      {"name": "Frame", "anchor": "bottom", "pos": [0, -100], "size": [200, 80],
       "scroll": {"content": "List"},
       "children": [{"name": "badge", "image": {"color": "#FF8800", "radius": 12, "sprite": "coin"}},
                    {"name": "List", "anchor": "stretch-top", "size": [0, 400]}]},
      {"name": "Title", "text": {"key": "gameplay.hold", "size": 30, "align": "left"}}]})");
  ASSERT_TRUE(l.root) << ::testing::PrintToString(l.problems);
  auto* card = l.root->GetComponent<Scorecard>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->badge,
            l.root->transform().Find("Frame/badge")->gameObject().GetComponent<ui::Image>());
  EXPECT_EQ(card->caption->text, "按住即可前进");
  EXPECT_EQ(card->points, 7);
  EXPECT_FALSE(l.root->activeSelf());
  EXPECT_EQ(card->badge->sprite, ui::Sprite::Find("coin"));
  auto* scroll = l.root->transform().Find("Frame")->gameObject().GetComponent<ui::ScrollRect>();
  ASSERT_TRUE(scroll && scroll->content);
  // List's height is its own 400 and owes nothing to Frame's 80.
  EXPECT_EQ(scroll->content->size().y, 400);
  EXPECT_EQ(l.root->GetComponent<ui::AnimationPlayer>()->clips.count("Intro"), 1u);
}

// A screen with one mistake and the full text of the problem it must cause.
struct BrokenCase {
  const char* json;
  const char* problem;
};

class BrokenScreens : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenScreens, AreRefusedWithTheElementFieldAndProblem) {
  Loaded l = Parse(GetParam().json);
  EXPECT_FALSE(l.root);
  // One mistake must give one problem, with no follow-up complaints; stopping here also keeps the
  // index below in range.
  ASSERT_EQ(l.problems.size(), 1u) << ::testing::PrintToString(l.problems);
  EXPECT_EQ(l.problems[0], GetParam().problem);
}

// Each expected text holds the file, the path of the element, the field and the cause; S/B is the
// child B inside S. Texts are compared whole, so rewording a message in the loader means changing
// it here as well.
INSTANTIATE_TEST_SUITE_P(
    , BrokenScreens,
    ::testing::Values(
        BrokenCase{R"({"name": "S", "sizes": [1, 2]})",
                   "ui/Test.json: element (S): sizes: unknown field"},
        BrokenCase{R"({"name": "S", "children": [{"name": "B", "image": {"color": "red"}}]})",
                   "ui/Test.json: element (S/B): image.color: expected a colour \"#RRGGBB\" or "
                   "\"#RRGGBBAA\", got \"red\""},
        BrokenCase{R"({"name": "S", "components": {"Scorebord": {}}})",
                   "ui/Test.json: element (S): components.Scorebord: unknown class"},
        BrokenCase{R"({"name": "S", "components": {"Scorecard": {}}})",
                   "ui/Test.json: element (S): components.Scorecard.badge: no element named "
                   "\"badge\""},
        BrokenCase{
            R"({"name": "S", "components": {"Scorecard": {}}, "children": [{"name": "badge"}]})",
            "ui/Test.json: element (S): components.Scorecard.badge: object badge has no "
            "ui::Image"},
        BrokenCase{R"({"name": "S", "image": {"sprite": "coyn"}})",
                   "ui/Test.json: element (S): image.sprite: no sprite named \"coyn\""},
        BrokenCase{R"({"name": "S", "text": {"align": "middle"}})",
                   "ui/Test.json: element (S): text.align: expected one of left, center, right, "
                   "got \"middle\""},
        BrokenCase{
            R"({"name": "S", "animations": {"clips": {"In": {"tracks": [{"target": "Nope", "to": 1}]}}}})",
            "ui/Test.json: element (S): animations.clips.In: no element \"Nope\" below this "
            "one"},
        BrokenCase{
            R"({"name": "S", "anchor": "middle"})",
            "ui/Test.json: element (S): anchor: expected a preset name or [minX, minY, maxX, "
            "maxY], got \"middle\""}),
    [](const auto& c) {
      // The case is named after the part behind the element, so the first one uses "sizes: unknown
      // field". The 3 skips the "): " itself, which every problem in the table must therefore
      // contain. CaseName gets the index too, and its result has to be unique and a valid test
      // name.
      std::string_view p = c.param.problem;
      return gametest::CaseName(c.index, p.substr(p.find("): ") + 3));
    });

TEST(ScreenLoader, NotJsonIsAProblemOfTheFile) {
  Loaded l = Parse("{\"name\": ");
  EXPECT_FALSE(l.root);
  ASSERT_EQ(l.problems.size(), 1u);
  // Without parsed JSON there is no element to name, so only the file at the start is checked;
  // rfind from 0 tests for a prefix.
  EXPECT_EQ(l.problems[0].rfind("ui/Test.json: ", 0), 0u) << l.problems[0];
}

}  // namespace
