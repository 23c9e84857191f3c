/*
 * Turns one Tiled object's JSON into a transform and, when asked, a 2D collider. Place sets
 * rotation and position first, then reads sizes and outline points through Size and Points, which
 * check raw pixels before converting and the world-unit result after. Bad input is reported under
 * the object's id and name and costs it the collider, not the transform.
 */
#include "platform/loader/TiledShapes.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/content/FieldCodec.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/GameObject.h"
#include "platform/loader/TiledFrame.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/ShapeCheck.h"

namespace content {
namespace {

// A missing key or a value that is not a boolean counts as false, with nothing reported.
bool Flag(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

TiledShapes::TiledShapes(const TiledFrame& frame, LoadReport& report, int id, std::string name)
    : frame_(frame), report_(report), id_(id), name_(std::move(name)) {}

// Besides the minimum count, `least` picks the rule set: 3 or more is checked as a polygon, less
// as a chain. On false, `out` may still hold points read before the bad one, so use it only on
// true.
bool TiledShapes::Points(const nlohmann::json& j, const char* key, size_t least,
                         std::vector<engine::Vec2>& out) {
  // The const operator[] needs the key to exist; Place tests `contains` before calling.
  const nlohmann::json& list = j[key];
  bool ok = list.is_array() && list.size() >= least;
  for (size_t i = 0; ok && i < list.size(); ++i) {
    const nlohmann::json& p = list[i];
    ok = p.is_object() && p.contains("x") && p.contains("y") && p["x"].is_number() &&
         p["y"].is_number() && std::fabs(p["x"].get<double>()) < kMaxPixels &&
         std::fabs(p["y"].get<double>()) < kMaxPixels;
    if (ok) out.push_back(frame_.Offset({p["x"].get<float>(), p["y"].get<float>()}));
  }
  if (!ok) {
    report_.Object(id_, name_, key,
                   "expected at least " + std::to_string(least) + " points {x, y}, " + Got(list));
    return false;
  }
  // In world units, as Box2D will get them.
  std::string problem = least >= 3 ? physics::PolygonProblem(out) : physics::ChainProblem(out);
  if (!problem.empty()) report_.Object(id_, name_, key, problem);
  return problem.empty();
}

float TiledShapes::Size(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) return 0.0f;
  if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > kMaxPixels) {
    report_.Object(id_, name_, key, "expected a size of at least 0, " + Got(*it));
    return 0.0f;
  }
  float size = it->get<float>();
  // A size of 0 is legal and means no extent, so only a positive one has to pass the world-unit
  // check.
  if (std::string problem = physics::LengthProblem(frame_.Length(size));
      size > 0 && !problem.empty()) {
    report_.Object(id_, name_, key, problem);
    return 0.0f;
  }
  return size;
}

void TiledShapes::Place(engine::GameObject& o, const nlohmann::json& j, engine::Vec2 at,
                        float degrees, bool withCollider) {
  float rotation = TiledFrame::Rotation(degrees);
  engine::Transform& t = o.transform();
  t.SetLocalRotation(rotation);
  // Final for points and outlines, whose vertices are relative to this position; a box or ellipse
  // is moved to its centre below.
  t.SetLocalPosition(frame_.Point(at));
  // Checked on every object, though points and outlines do not use them.
  float w = Size(j, "width"), h = Size(j, "height");
  std::vector<engine::Vec2> points;
  if (j.contains("polygon")) {
    if (Points(j, "polygon", 3, points) && withCollider)
      o.AddComponent<physics::PolygonCollider2D>()->SetPoints(std::move(points));
    return;
  }
  if (j.contains("polyline")) {
    if (Points(j, "polyline", 2, points) && withCollider)
      o.AddComponent<physics::EdgeCollider2D>()->SetPoints(std::move(points));
    return;
  }
  // A size that Size rejected also arrives here as 0, so such an object keeps its anchor position
  // and gets no collider.
  if (Flag(j, "point") || w <= 0 || h <= 0) return;
  // Tiled anchors rectangles and ellipses at their top-left corner.
  t.SetLocalPosition(frame_.Point(at) + frame_.Offset({w * 0.5f, h * 0.5f}).Rotated(rotation));
  if (!withCollider) return;
  engine::Vec2 size{frame_.Length(w), frame_.Length(h)};
  if (!Flag(j, "ellipse")) {
    // Equality is exact and in pixels: 32 by 32 becomes a circle, 32 by 32.5 a vertical capsule.
    o.AddComponent<physics::BoxCollider2D>()->SetSize(size);
  } else if (w == h) {
    o.AddComponent<physics::CircleCollider2D>()->SetRadius(size.x * 0.5f);
  } else {
    auto* capsule = o.AddComponent<physics::CapsuleCollider2D>();
    capsule->SetSize(size);
    capsule->SetDirection(w > h ? physics::CapsuleDirection2D::Horizontal
                                : physics::CapsuleDirection2D::Vertical);
  }
}

}  // namespace content
