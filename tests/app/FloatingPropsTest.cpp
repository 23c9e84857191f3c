#include <gtest/gtest.h>

#include <string>

#include "app/FloatingProps.h"
#include "level/base/WarningSign.h"
#include "level/hazards/DropObject.h"
#include "level/scenery/Mount.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using engine::GameObject;
using engine::Vec2;

/// A map's object tree as the loader makes it: a flat road at height 0 from
/// x = 0 to 100 (32 map pixels a unit), and the props placed on it.
struct FloatMap {
  GameObject map{"level_x"};
  GameObject* layer = map.CreateChild("Objects");

  FloatMap() {
    GameObject* ground = layer->CreateChild("Ground");
    ground->AddComponent<physics::PolygonCollider2D>()->SetPoints(
        {{0, -10}, {100, -10}, {100, 0}, {0, 0}});
  }
  /// A picture on `o` whose lowest point is `bottom` under its origin.
  static void Picture(GameObject& o, float bottom) {
    render::SpriteShape s;
    s.kind = render::SpriteShape::Kind::Rect;
    s.center = {0, 1 - bottom};
    s.size = {1, 2};
    o.AddComponent<render::SpriteRenderer>()->shapes.push_back(s);
  }
  /// A warning sign whose board is drawn from `at` up; `post` stands it on a `Mount`.
  GameObject& Sign(const std::string& name, Vec2 at, bool post) {
    GameObject* o = layer->CreateChild(name);
    o->transform().SetLocalPosition(at);
    o->AddComponent<WarningSign>();
    Picture(*o, 0);
    if (post) o->AddComponent<Mount>();
    return *o;
  }
  /// A drop hung at `height`, in a frame when `frame`.
  void Drop(const std::string& name, float height, bool frame) {
    GameObject* o = layer->CreateChild(name);
    o->transform().SetLocalPosition({50, 0});
    if (frame) o->AddComponent<Mount>()->spread = 12;
    GameObject* crate = o->CreateChild("Crate");
    crate->transform().SetLocalPosition({0, height});
    crate->AddComponent<physics::Rigidbody2D>();
    crate->AddComponent<DropObject>();
    Picture(*crate, 2.5f);
  }
  std::vector<std::string> Problems() {
    content::LoadReport report("level_x.tmj");
    app::CheckFloatingProps("level_x.tmj", map, report);
    return report.errors();
  }
};

TEST(FloatingProps, ASignOrDropInTheAirIsReportedWithItsHeightInMapPixels) {
  FloatMap m;
  m.Sign("Resting", {10, 0}, false);
  m.Sign("OnAPost", {20, 6}, true);
  m.Sign("Floating", {30, 5}, false);
  m.Sign("OverNothing", {150, 5}, false);
  m.Drop("Framed", 20, true);
  m.Drop("Hung", 20, false);
  m.Drop("Fallen", 2.5f, false);
  EXPECT_EQ(m.Problems(), (std::vector<std::string>{
                              "level_x.tmj: Floating: floats 160 px above ground",
                              "level_x.tmj: OverNothing: floats over no ground",
                              "level_x.tmj: Hung/Crate: floats 560 px above ground",
                          }));
}

}  // namespace
