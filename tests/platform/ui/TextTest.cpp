/*
 * Checks which string a label shows when the language changes, and what font size it gets when
 * space is short. The second part passes in its own measuring function, so the sizes don't depend
 * on a real font.
 */
#include <gtest/gtest.h>

#include "platform/content/Strings.h"
#include "platform/ui/Text.h"

namespace {
using content::Language;

// The shipped tables are loaded for every test (tests/main.cpp); each test
// puts the Chinese one back.
struct TextTest : ::testing::Test {
  void TearDown() override { content::Strings::Choose(Language::Zh); }
};

TEST_F(TextTest, ATableTextFollowsTheLanguageUnlessCodeWroteOverIt) {
  ui::Text level, note;
  level.SetKey("result.level", {int64_t{3}});
  note.SetKey("result.hit");
  EXPECT_EQ(level.Shown(), "关卡 3");
  note.text = "42";
  content::Strings::Choose(Language::En);
  EXPECT_EQ(level.Shown(), "Level 3");
  EXPECT_EQ(note.Shown(), "42") << "code's own text stays";
  content::Strings::Choose(Language::Zh);
  EXPECT_EQ(level.Shown(), "关卡 3");
}

TEST_F(TextTest, ATooWideTextShrinksNoFurtherThanItsLeastSize) {
  ui::Text t;
  t.fontSize = 30;
  // Width is ten times the font size, so size 30 needs 300.
  auto tenPerPixel = [](int px) { return 10.0f * static_cast<float>(px); };
  EXPECT_EQ(t.FittedSize(30, 200, tenPerPixel), 30) << "without a least size it never shrinks";
  struct Case {
    int least;
    float room;
    int drawn;
  };
  // Room for 20 gives 20 unless the least size is 25; spare room never enlarges; room for 5 stops
  // at 10.
  for (const Case& c :
       {Case{10, 200, 20}, Case{25, 200, 25}, Case{10, 400, 30}, Case{10, 50, 10}}) {
    t.minFontSize = c.least;
    EXPECT_EQ(t.FittedSize(30, c.room, tenPerPixel), c.drawn) << c.least << " in " << c.room;
  }
  t.minFontSize = 10;
  // Drawing at 60 doubles fontSize, so the least size 10 counts as 20: room 300 fits 30, but room
  // 100 stops at 20.
  EXPECT_EQ(t.FittedSize(60, 300, tenPerPixel), 30) << "a scaled label scales its least size too";
  EXPECT_EQ(t.FittedSize(60, 100, tenPerPixel), 20);
}

}  // namespace
