/*
 * Finds signs and drops that hang in the air in a loaded map. The map's fixed solid colliders are
 * first turned into world-space line segments, once for the whole check. For each prop that no
 * mount holds, the lowest drawn point is then compared with the highest ground line under the
 * prop's own x. Gaps are measured in world units; the map's pixel scale only serves the number in
 * the message.
 */
#include "app/FloatingProps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "level/base/WarningSign.h"
#include "level/hazards/DropObject.h"
#include "level/scenery/Mount.h"
#include "platform/content/JsonFile.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/GameObject.h"
#include "platform/loader/AssetValidator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace app {
namespace {
using engine::Vec2;

// Closer than this to the ground (world units) is standing on it.
constexpr float kRests = 0.5f;
// Tiled's pixels per unit when a map does not say.
constexpr double kDefaultPixelsPerUnit = 32;

struct Segment {
  Vec2 a, b;
};

// A closed outline gets one more segment, from the last point back to the first: four points give
// four segments closed and three open. Keeping `i + 1` on the left lets an empty list end the loop
// at once, without unsigned wrap-around or a modulo by zero.
void AddOutline(const engine::GameObject& o, std::vector<Vec2> points, bool closed,
                std::vector<Segment>& out) {
  const engine::Transform& t = o.transform();
  for (size_t i = 0; i + 1 < points.size() + (closed ? 1 : 0); ++i)
    out.push_back({t.TransformPoint(points[i]), t.TransformPoint(points[(i + 1) % points.size()])});
}

// The offset is in the collider's local space, so it has to be added before `AddOutline` applies
// the object's transform.
std::vector<Vec2> Shifted(const std::vector<Vec2>& points, Vec2 by) {
  std::vector<Vec2> out;
  for (Vec2 p : points) out.push_back(p + by);
  return out;
}

// The outlines of the map's level geometry: solid colliders no body carries.
std::vector<Segment> GroundOf(const engine::GameObject& map) {
  std::vector<physics::Collider2D*> colliders;
  map.GetComponentsInChildren(colliders, true);
  std::vector<Segment> out;
  for (const physics::Collider2D* c : colliders) {
    const engine::GameObject& o = c->gameObject();
    // A prop with a solid body would otherwise find its own collider beneath it and pass as
    // resting on the ground.
    if (c->isTrigger() || o.GetComponentInParent<physics::Rigidbody2D>()) continue;
    if (auto* p = dynamic_cast<const physics::PolygonCollider2D*>(c))
      AddOutline(o, Shifted(p->points(), c->offset()), true, out);
    else if (auto* e = dynamic_cast<const physics::EdgeCollider2D*>(c))
      AddOutline(o, Shifted(e->points(), c->offset()), false, out);
    else if (auto* b = dynamic_cast<const physics::BoxCollider2D*>(c)) {
      Vec2 h = b->size() * 0.5f;
      AddOutline(o, Shifted({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, c->offset()),
                 true, out);
    }
  }
  return out;
}

// The highest ground at `x` no higher than a little above `y`.
std::optional<float> GroundUnder(const std::vector<Segment>& ground, float x, float y) {
  std::optional<float> best;
  for (const Segment& s : ground) {
    float lo = std::min(s.a.x, s.b.x), hi = std::max(s.a.x, s.b.x);
    // A wall has no single height at `x`, and its tiny width would be the divisor in the next
    // step.
    if (x < lo || x > hi || hi - lo < 1e-4f) continue;
    // Interpolates along the segment: from (0, 1) to (4, 3), `x` = 1 gives 1.5.
    float at = s.a.y + (s.b.y - s.a.y) * (x - s.a.x) / (s.b.x - s.a.x);
    // The allowance lets a prop sunk slightly into the ground still find it, while ceilings and
    // ledges above are passed over. For `y` = 2, ground at 2.4 counts and ground at 2.6 does not.
    if (at <= y + kRests && (!best || at > *best)) best = at;
  }
  return best;
}

// Lowers `lowest` to the shape's bottom in world space. A rect gives its two local lower corners,
// a polygon or line its points alone, and other kinds the point one radius below the centre.
void Lowest(const render::SpriteShape& s, const engine::Transform& t, float& lowest) {
  auto take = [&](Vec2 local) { lowest = std::min(lowest, t.TransformPoint(local).y); };
  for (Vec2 p : s.points) take(p);
  if (s.kind == render::SpriteShape::Kind::Rect) {
    take(s.center - s.size * 0.5f);
    take(s.center + Vec2{s.size.x * 0.5f, -s.size.y * 0.5f});
  } else if (s.kind != render::SpriteShape::Kind::Polygon &&
             s.kind != render::SpriteShape::Kind::Line) {
    take(s.center - Vec2{0, s.radius});
  }
}

// The lowest drawn point of `o` and what is under it, world y.
std::optional<float> LowestDrawn(const engine::GameObject& o) {
  std::vector<render::SpriteRenderer*> pictures;
  o.GetComponentsInChildren(pictures, true);
  float lowest = std::numeric_limits<float>::max();
  for (const render::SpriteRenderer* p : pictures)
    for (const render::SpriteShape& s : p->shapes) Lowest(s, p->transform(), lowest);
  // The starting value is still there when no shape gave a point; such an object has no bottom to
  // compare, and `Check` passes over it.
  if (lowest == std::numeric_limits<float>::max()) return std::nullopt;
  return lowest;
}

template <class T>
bool HeldBelow(const engine::GameObject& o) {
  std::vector<T*> found;
  o.GetComponentsInChildren(found, true);
  return !found.empty();
}

// Climbs from the object itself and stops before the map, so a mount on the map's root would not
// count as holding every drop.
bool HeldAbove(const engine::GameObject& o, const engine::GameObject& map) {
  for (const engine::GameObject* up = &o; up && up != &map; up = up->parentObject())
    if (up->GetComponent<Mount>()) return true;
  return false;
}

// "DropCrate/Sign": the map object's name and the part's path under it.
std::string PathOf(const engine::GameObject& o, const engine::GameObject& map) {
  std::string path = o.name();
  for (const engine::GameObject* up = o.parentObject(); up && up != &map; up = up->parentObject()) {
    // For map > layer > DropCrate > Sign, the climb adds DropCrate, then stops at the layer
    // because its parent is the map.
    if (up->parentObject() == &map) break;  // a layer
    path = up->name() + "/" + path;
  }
  return path;
}

double PixelsPerUnit(const std::string& path) {
  // Problems reading the file go into this throwaway report; the scale falls back to the default
  // instead.
  content::LoadReport ignored(path);
  std::optional<nlohmann::json> j = content::ReadJsonFile(path, ignored);
  if (!j || !j->contains("properties") || !(*j)["properties"].is_array())
    return kDefaultPixelsPerUnit;
  for (const nlohmann::json& p : (*j)["properties"])
    if (p.value("name", "") == "pixelsPerUnit" && p.contains("value") && p["value"].is_number() &&
        p["value"].get<double>() > 0)
      return p["value"].get<double>();
  return kDefaultPixelsPerUnit;
}

// Holds references to the map and the report, so it must not outlive the call that made it.
struct Checker {
  const engine::GameObject& map;
  std::vector<Segment> ground;
  double pixelsPerUnit;
  content::LoadReport& report;

  void Check(const engine::GameObject& o) {
    std::optional<float> bottom = LowestDrawn(o);
    if (!bottom) return;
    float x = o.transform().position().x;
    std::optional<float> under = GroundUnder(ground, x, *bottom);
    // A bottom at 1.3 over ground at 1.0 rests. At 3.0 the gap is 2 units, reported as 64 px at 32
    // pixels per unit. A sunk prop has a negative gap and passes too.
    if (under && *bottom - *under <= kRests) return;
    std::string what = PathOf(o, map);
    if (!under) return report.File(fmt::format("{}: floats over no ground", what));
    report.File(fmt::format("{}: floats {} px above ground", what,
                            std::lround((*bottom - *under) * pixelsPerUnit)));
  }
};
}  // namespace

void CheckFloatingProps(const std::string& path, const engine::GameObject& map,
                        content::LoadReport& report) {
  Checker checker{map, GroundOf(map), PixelsPerUnit(path), report};
  std::vector<WarningSign*> signs;
  map.GetComponentsInChildren(signs, true);
  for (const WarningSign* s : signs)
    if (!HeldBelow<Mount>(s->gameObject())) checker.Check(s->gameObject());
  std::vector<DropObject*> drops;
  map.GetComponentsInChildren(drops, true);
  for (const DropObject* d : drops)
    if (!HeldAbove(d->gameObject(), map)) checker.Check(d->gameObject());
}

void AddFloatingPropsToValidator() {
  content::AssetValidator::AddMapCheck(CheckFloatingProps);
}

}  // namespace app
