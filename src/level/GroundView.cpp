/*
 * Draws a collider's shape as a filled polygon or an open line, with a coloured edge on top.
 * OnEnable gathers the points in world space and joins the draw list, and OnDisable leaves it.
 * Draw then only projects the gathered points to the screen, so a new shape or position shows
 * after the next enable.
 */
#include "level/GroundView.h"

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

void GroundView::Collect() {
  points_.clear();
  const std::vector<engine::Vec2>* local = nullptr;
  if (auto* polygon = GetComponent<physics::PolygonCollider2D>()) {
    local = &polygon->points();
    closed_ = true;
  } else if (auto* edge = GetComponent<physics::EdgeCollider2D>()) {
    local = &edge->points();
    closed_ = false;
  }
  // Without either collider the points stay empty and Draw returns at once.
  if (!local) return;
  for (engine::Vec2 p : *local) points_.push_back(transform().TransformPoint(p));
  screen_.resize(points_.size());
}

void GroundView::Draw(render::Renderer& r) {
  if (points_.size() < 2) return;
  for (size_t i = 0; i < points_.size(); ++i) screen_[i] = r.WorldToScreen(points_[i]);
  if (closed_) r.FillPolygon(screen_, fill);
  float width = r.WorldToPixels(topWidth);
  // A closed shape has one more edge, from the last point back to the first: four points give four
  // edges, an open line of four gives three.
  size_t edges = closed_ ? points_.size() : points_.size() - 1;
  for (size_t i = 0; i < edges; ++i) {
    engine::Vec2 a = points_[i], b = points_[(i + 1) % points_.size()];
    engine::Vec2 d = (b - a).Normalized();
    // The outward side of either winding: only surfaces that face up get grass.
    bool facesUp = closed_ ? std::abs(d.x) > 0.35f : true;
    if (facesUp) r.DrawLine(screen_[i], screen_[(i + 1) % points_.size()], top, width);
  }
}
