#include <gtest/gtest.h>

#include "app/FramingSample.h"
#include "app/GameLevel.h"
#include "platform/render/CanvasShape.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "ui/PlayCover.h"

namespace {

using render::CanvasShape;

struct Shape {
  int w, h;
};

/// The level overlay and the view on a screen of shape `s`, `resized` when
/// the screen changes shape under a level already shown (a window resized).
void ExpectLaidOutFor(Shape s, bool resized) {
  std::string name = std::to_string(s.w) + "x" + std::to_string(s.h) + (resized ? " resized" : "");
  if (!resized) CanvasShape::FitTo(s.w, s.h);
  apptest::GameLevel level;
  ASSERT_EQ(level.error, "");
  level.Start(1);
  if (resized) {
    CanvasShape::FitTo(s.w, s.h);
    for (ui::Canvas* c : level.w.engine.System<ui::UiSystem>().canvases()) c->FitShape();
  }
  level.Steps(60);
  std::optional<PlayCover> cover = PlayCover::OfGamePlay();
  ASSERT_TRUE(cover) << name;
  EXPECT_EQ(cover->canvas.w, CanvasShape::width()) << name;
  EXPECT_EQ(cover->canvas.h, CanvasShape::height()) << name;
  // The controls sit at the bottom above the banner's room, the buttons at the top.
  float bottom = cover->canvas.h - (cover->banner ? cover->banner->h : 0);
  for (const render::Rect& c : cover->controls) {
    EXPECT_LE(c.y + c.h, bottom) << name;
    EXPECT_GT(c.y + c.h, bottom - 60) << name << ": the controls stay at the bottom";
  }
  for (const render::Rect& b : cover->buttons) EXPECT_LT(b.y, 40) << name;
  std::optional<app::FramingSample> seen = app::FramingSample::Take(0);
  ASSERT_TRUE(seen) << name;
  EXPECT_EQ(seen->screen.h, CanvasShape::height()) << name << ": the world fills the canvas";
  EXPECT_TRUE(seen->overlaps.empty()) << name;
  EXPECT_GE(seen->RiderShare(), 0.12f) << name;
}

TEST(CanvasShapeLayout, TheLevelOverlayAndTheViewFitEveryPortraitShape) {
  for (Shape s : {Shape{540, 960}, Shape{412, 915}, Shape{1080, 2520}}) {
    ExpectLaidOutFor(s, false);
    ExpectLaidOutFor(s, true);
    CanvasShape::Reset();
  }
}

}  // namespace
