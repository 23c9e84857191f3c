/*
 * Draws Box2D's own state over the scene, so what appears is what the solver works with and not
 * what the sprites show. While enabled, the view sits in the current draw list, and each Draw
 * walks the world's bodies, fixtures and joints afresh without keeping anything between frames.
 * Points go from a shape's local space through the body transform to world space, and then through
 * the renderer to screen pixels.
 */
#include "platform/physics/PhysicsDebugView.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace physics {
namespace {
using render::Color;

// Static and kinematic bodies return at once; a dynamic one leaves the switch and is coloured by
// its sleep state, bright orange while awake and a duller brown once Box2D has put it to rest.
Color BodyColor(const b2Body& b) {
  switch (b.GetType()) {
    case b2_staticBody:
      return Color::Hex(0x6E8B5A);
    case b2_kinematicBody:
      return Color::Hex(0x4A7BD0);
    case b2_dynamicBody:
      break;
  }
  return b.IsAwake() ? Color::Hex(0xE8913A) : Color::Hex(0xB08050);
}

engine::Vec2 ToScreen(render::Renderer& r, b2Vec2 world) {
  return r.WorldToScreen({world.x, world.y});
}
}  // namespace

void PhysicsDebugView::OnEnable() {
  render::DrawList::Current().Add(this);
}

// Undoes OnEnable, which handed the list a raw pointer to this view, so the two calls must stay
// paired.
void PhysicsDebugView::OnDisable() {
  render::DrawList::Current().Remove(this);
}

int PhysicsDebugView::DrawOrder() const {
  return static_cast<int>(render::DrawLayer::WorldFront) + 50;
}

// A sensor keeps its yellow whatever its body type and gets no fill, which tells triggers from
// solid shapes. Shape kinds without a case here are not drawn.
void PhysicsDebugView::DrawFixture(render::Renderer& r, const b2Fixture& f) {
  const b2Body& body = *f.GetBody();
  const b2Transform& xf = body.GetTransform();
  Color fill = f.IsSensor() ? Color::Hex(0xF2D13A) : BodyColor(body);
  // The outline is the fill at half brightness and full opacity: 0xE8913A is (232, 145, 58) and
  // gives (116, 72, 29).
  Color line = Color{static_cast<uint8_t>(fill.r / 2), static_cast<uint8_t>(fill.g / 2),
                     static_cast<uint8_t>(fill.b / 2), 255};
  switch (f.GetType()) {
    case b2Shape::e_circle: {
      const auto& c = static_cast<const b2CircleShape&>(*f.GetShape());
      engine::Vec2 center = ToScreen(r, b2Mul(xf, c.m_p));
      float radius = r.WorldToPixels(c.m_radius);
      if (!f.IsSensor()) r.FillCircle(center, radius, fill.Faded(0.6f));
      r.DrawCircle(center, radius, f.IsSensor() ? fill : line, 2);
      // The spoke runs from the centre along the body's local x axis, since the offset is added
      // before the transform; without it a turning circle would look still.
      engine::Vec2 spoke = ToScreen(r, b2Mul(xf, c.m_p + b2Vec2(c.m_radius, 0)));
      r.DrawLine(center, spoke, line, 2);
      break;
    }
    case b2Shape::e_polygon: {
      const auto& p = static_cast<const b2PolygonShape&>(*f.GetShape());
      std::vector<engine::Vec2> pts;
      for (int i = 0; i < p.m_count; ++i) pts.push_back(ToScreen(r, b2Mul(xf, p.m_vertices[i])));
      if (!f.IsSensor()) r.FillPolygon(pts, fill.Faded(0.6f));
      // The modulo closes the outline: with 4 points, the last edge joins point 3 to point 0.
      for (size_t i = 0; i < pts.size(); ++i)
        r.DrawLine(pts[i], pts[(i + 1) % pts.size()], f.IsSensor() ? fill : line, 2);
      break;
    }
    case b2Shape::e_edge: {
      const auto& e = static_cast<const b2EdgeShape&>(*f.GetShape());
      r.DrawLine(ToScreen(r, b2Mul(xf, e.m_vertex1)), ToScreen(r, b2Mul(xf, e.m_vertex2)), line, 3);
      break;
    }
    default:
      break;
  }
}

// Thin faded lines tie each body's origin to its own anchor, and the stronger line joins the two
// anchors. Where the joint holds its anchors together that line shrinks to nothing, so the small
// circle still marks the spot.
void PhysicsDebugView::DrawJoint(render::Renderer& r, b2Joint& j) {
  const Color red = Color::Hex(0xD03030);
  engine::Vec2 a = ToScreen(r, j.GetAnchorA());
  engine::Vec2 b = ToScreen(r, j.GetAnchorB());
  r.DrawLine(ToScreen(r, j.GetBodyA()->GetPosition()), a, red.Faded(0.6f), 1);
  r.DrawLine(ToScreen(r, j.GetBodyB()->GetPosition()), b, red.Faded(0.6f), 1);
  r.DrawLine(a, b, red, 2);
  r.DrawCircle(a, 4, red, 2);
}

// Joints come after all the fixtures so that their lines are not hidden under filled shapes.
void PhysicsDebugView::Draw(render::Renderer& r) {
  b2World& world = PhysicsWorld::Of(gameObject()).box2d();
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) DrawFixture(r, *f);
  for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) DrawJoint(r, *j);
}

}  // namespace physics
