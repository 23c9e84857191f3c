/*
 * Checks how an element's anchors, pivot, size and scale become points on the canvas. Both tests
 * place a 540 by 960 root at (270, 480), so the canvas runs from (0, 0) to (540, 960) with y
 * growing downwards, then hang children under it and read their corners, hit area and bounds.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"

namespace {
using engine::Vec2;

TEST(RectTransform, AnchorsPivotAndSizePlaceTheElementInItsParent) {
  engine::GameObject canvas("Canvas");
  auto* root = canvas.AddComponent<ui::RectTransform>();
  root->sizeDelta = {540, 960};
  canvas.transform().SetLocalPosition({270, 480});
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, size, pos;
    Vec2 topLeft, bottomRight;
  };
  // Where the anchors meet, size is the element's own size; where they lie apart, it is added to
  // the span between them. In the third case the width is 540 - 20 = 520, from x 10 to 530.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {220, 455}, {320, 505}},
      {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 100}, {0, -40}, {170, 820}, {370, 920}},
      {{0, 0}, {1, 0}, {0.5f, 0}, {-20, 80}, {0, 10}, {10, 10}, {530, 90}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {540, 960}},
  };
  for (const Case& c : cases) {
    engine::GameObject* o = canvas.CreateChild("E");
    auto* rt = o->AddComponent<ui::RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.size;
    rt->SetAnchoredPosition(c.pos);
    EXPECT_EQ(rt->CanvasPoint({0, 0}), c.topLeft);
    EXPECT_EQ(rt->CanvasPoint({1, 1}), c.bottomRight);
    EXPECT_EQ(rt->anchoredPosition(), c.pos);
  }
}

TEST(RectTransform, ScaleAndContainmentFollowTheTransform) {
  engine::GameObject canvas("Canvas");
  auto* root = canvas.AddComponent<ui::RectTransform>();
  root->sizeDelta = {540, 960};
  canvas.transform().SetLocalPosition({270, 480});
  engine::GameObject* o = canvas.CreateChild("Button");
  auto* rt = o->AddComponent<ui::RectTransform>();
  rt->sizeDelta = {200, 100};
  o->transform().SetLocalScale({0.5f, 0.5f});
  // Half of 200 is 100, so x runs from 220 to 320: 315 is inside and 330 is not.
  EXPECT_TRUE(rt->Contains({270 + 45, 480}));
  EXPECT_FALSE(rt->Contains({270 + 60, 480})) << "half as wide when scaled by a half";
  render::Rect b = rt->CanvasBounds();
  EXPECT_FLOAT_EQ(b.w, 100);
  EXPECT_FLOAT_EQ(b.h, 50);
}

}  // namespace
