/*
 * Keeps a collider's points in world units and paints them as ground. OnEnable collects the
 * points, the first Draw with enough of them builds shape, style and marks, and later frames reuse
 * these. The delay matters because a shape's footing depends on the points of the other ground
 * views under the same map, which each view collects when it is enabled. The static queries read
 * the same points, so they too count only ground that has already been collected.
 */
#include "level/scenery/GroundView.h"

#include <algorithm>

#include "core/MapBase.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/ColorCodec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

void GroundView::Describe(content::TypeBuilder<GroundView>& t) {
  t.Field("fill", &GroundView::fill)
      .Field("top", &GroundView::top)
      .Field("topWidth", &GroundView::topWidth);
}

void GroundView::OnEnable() {
  Collect();
  render::DrawList::Current().Add(this);
}

void GroundView::OnDisable() {
  render::DrawList::Current().Remove(this);
}

// Also drops the built shape, so the next Draw lays it out anew. A polygon is preferred to an edge
// line; without either, the points stay empty and Draw does nothing.
void GroundView::Collect() {
  points_.clear();
  shape_.reset();
  const std::vector<engine::Vec2>* local = nullptr;
  if (auto* polygon = GetComponent<physics::PolygonCollider2D>()) {
    local = &polygon->points();
    closed_ = true;
  } else if (auto* edge = GetComponent<physics::EdgeCollider2D>()) {
    local = &edge->points();
    closed_ = false;
  }
  if (!local) return;
  for (engine::Vec2 p : *local) points_.push_back(transform().TransformPoint(p));
}

const engine::GameObject& GroundView::Map() const {
  const MapBase* map = gameObject().GetComponentInParent<MapBase>();
  return map ? map->gameObject() : transform().root().gameObject();
}

std::optional<GroundExtent> GroundView::ExtentOf(const engine::GameObject& map) {
  std::vector<GroundView*> views;
  map.GetComponentsInChildren(views);
  std::optional<GroundExtent> out;
  for (const GroundView* v : views)
    for (engine::Vec2 p : v->points_) {
      // Starts from the first point instead of zeros: for ground from x 40 to 60, a start at zero
      // would report the left end as 0.
      if (!out) out = GroundExtent{p.x, p.x, p.y};
      out->left = std::min(out->left, p.x);
      out->right = std::max(out->right, p.x);
      out->bottom = std::min(out->bottom, p.y);
    }
  return out;
}

std::vector<GroundGap> GroundView::GapsOf(const engine::GameObject& map) {
  struct Span {
    float left, right, leftTop, rightTop;
  };
  std::vector<GroundView*> views;
  map.GetComponentsInChildren(views);
  std::vector<Span> earth;
  for (const GroundView* v : views) {
    if (v->points_.empty() || v->FindFooting() != Footing::Earth) continue;
    auto [l, r] = std::minmax_element(v->points_.begin(), v->points_.end(),
                                      [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; });
    Span s{l->x, r->x, l->y, r->y};
    for (engine::Vec2 p : v->points_) {
      // Several points can share the outermost x, as on an upright wall, and the rim is the
      // highest of them.
      if (p.x <= s.left + 0.01f) s.leftTop = std::max(s.leftTop, p.y);
      if (p.x >= s.right - 0.01f) s.rightTop = std::max(s.rightTop, p.y);
    }
    earth.push_back(s);
  }
  std::sort(earth.begin(), earth.end(),
            [](const Span& a, const Span& b) { return a.left < b.left; });
  std::vector<GroundGap> gaps;
  for (size_t i = 1; i < earth.size(); ++i) {
    if (earth[i].left > earth[i - 1].right + 0.01f)
      gaps.push_back(
          {earth[i - 1].right, earth[i].left, std::min(earth[i - 1].rightTop, earth[i].leftTop)});
    // Carries the farthest reach forward. With spans 0 to 100, 20 to 30 and 110 to 150, the last
    // is compared with 100, which gives a gap from 100 to 110 instead of 30 to 110.
    if (earth[i].right < earth[i - 1].right) earth[i] = earth[i - 1];
  }
  return gaps;
}

GroundView::Footing GroundView::FindFooting() const {
  std::vector<GroundView*> views;
  Map().GetComponentsInChildren(views);
  std::optional<GroundExtent> level = ExtentOf(Map());
  // Must come before low(this), which reads the first point without checking that there is one.
  if (!level || points_.empty()) return Footing::Floating;
  auto low = [](const GroundView* v) {
    float y = v->points_.front().y;
    for (engine::Vec2 p : v->points_) y = std::min(y, p.y);
    return y;
  };
  // The earth: shapes that reach the level's bottom, and how far they span.
  float left = level->right, right = level->left;
  for (const GroundView* v : views)
    if (!v->points_.empty() && low(v) <= level->bottom + 1.0f)
      for (engine::Vec2 p : v->points_) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
      }
  // With earth from x 0 to 200 and a level bottom of -20, a shape reaching down to -19.5 is Earth.
  // A higher one with a point at x 204 is Edge, and one wholly between 0 and 200 is Floating.
  if (low(this) <= level->bottom + 1.0f) return Footing::Earth;
  for (engine::Vec2 p : points_)
    if (p.x < left - 0.01f || p.x > right + 0.01f) return Footing::Edge;
  return Footing::Floating;
}

void GroundView::Build() {
  Footing footing = FindFooting();
  // Earth and Edge shapes both reach down, but only Earth can get a slab; an end wall with its own
  // fill is made of blocks.
  shape_.emplace(points_, closed_, footing != Footing::Floating);
  style_ = GroundStyle::Of(ThemeOfMap(gameObject().GetComponentInParent<MapBase>()), fill, top,
                           topWidth, footing == Footing::Earth);
  marks_ = LayMarks(*shape_, style_);
}

void GroundView::Draw(render::Renderer& r) {
  if (points_.size() < 2) return;
  if (!shape_) Build();
  const render::WorldView& v = r.worldView();
  // Half the view's width in world units, plus 2 for details that overhang the shape's bounds:
  // 1280 pixels at 20 per unit give 34.
  float half = static_cast<float>(v.width) * 0.5f / v.pixelsPerUnit + 2;
  if (shape_->right() < v.center.x - half || shape_->left() > v.center.x + half) return;
  mesh_.Clear();
  GroundPainter paint(mesh_, screen_, r.worldView(), style_);
  paint.Fill(*shape_);
  paint.Marks(marks_);
  for (const GroundSurface& s : shape_->surfaces()) paint.Lip(s);
  mesh_.Draw(r);
}
