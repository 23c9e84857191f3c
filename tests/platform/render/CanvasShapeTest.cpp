#include <gtest/gtest.h>

#include "platform/render/CanvasShape.h"
#include "platform/render/WorldView.h"

namespace {

using render::CanvasShape;

struct ShapeCase {
  int screenW, screenH;
  int width, height;
};

TEST(CanvasShape, TakesTheScreensShapeWithinNineBySixteenToNineByTwentyOne) {
  const ShapeCase cases[] = {
      {540, 960, 540, 960},     // the design's own
      {1080, 1920, 540, 960},   // 9:16 at any density
      {412, 915, 540, 1199},    // a common phone
      {1080, 2520, 540, 1260},  // 9:21
      {1080, 2800, 540, 1260},  // taller still: held at 9:21
      {720, 960, 720, 960},     // a squarer window grows across
      {1920, 1080, 1260, 960},  // a landscape window: 960 down, held at 1260 across
  };
  for (const ShapeCase& c : cases) {
    CanvasShape::FitTo(c.screenW, c.screenH);
    EXPECT_EQ(CanvasShape::width(), c.width) << c.screenW << "x" << c.screenH;
    EXPECT_EQ(CanvasShape::height(), c.height) << c.screenW << "x" << c.screenH;
    render::WorldView v;
    EXPECT_EQ(v.height, c.height) << "the world view fills the canvas";
  }
  EXPECT_FALSE(CanvasShape::FitTo(0, 900)) << "a screen without size keeps the shape";
  EXPECT_TRUE(CanvasShape::FitTo(540, 960));
  EXPECT_FALSE(CanvasShape::FitTo(540, 960)) << "no change";
  CanvasShape::Reset();
}

}  // namespace
