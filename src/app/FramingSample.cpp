/*
 * Measures one moment of play in screen pixels and turns it into JSON. `Take` gathers the rider,
 * camera and overlay, projects the rider's joined body bounds and the road ahead through the same
 * camera view, then tests both against each cover. `ToJson` only formats the finished sample.
 */
#include "app/FramingSample.h"

#include <algorithm>

#include "level/scenery/RoadAhead.h"
#include "platform/camera/CameraRig.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/JoinedBounds.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "ui/PlayCover.h"

namespace app {
namespace {
// Enough for a probe every half unit of the fastest run's road.
constexpr int kProbes = 200;

// World y grows upwards and screen y downwards, so the box's upper left corner becomes the rect's
// origin and its height comes out positive.
render::Rect OnScreen(const render::WorldView& view, const engine::WorldBox& box) {
  engine::Vec2 a = view.ToScreen({box.min.x, box.max.y});
  engine::Vec2 b = view.ToScreen({box.max.x, box.min.y});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

nlohmann::json RectJson(const render::Rect& r) {
  return nlohmann::json::array({r.x, r.y, r.w, r.h});
}

// Needs the sample's rider and ground filled in first, since each cover is tested against them.
void AddCovers(FramingSample& s, const PlayCover& cover) {
  for (const render::Rect& r : cover.controls) s.blocked.emplace_back("controls", r);
  if (cover.banner) s.blocked.emplace_back("banner", *cover.banner);
  for (const render::Rect& r : cover.buttons) s.blocked.emplace_back("buttons", r);
  if (cover.hint) s.blocked.emplace_back("hint", *cover.hint);
  for (const auto& [kind, r] : s.blocked) {
    bool hit = Overlap(s.rider, r) || (s.ground && Overlap(*s.ground, r));
    // Two buttons hit still give a single "buttons".
    if (hit && std::find(s.overlaps.begin(), s.overlaps.end(), kind) == s.overlaps.end())
      s.overlaps.push_back(kind);
  }
}
}  // namespace

// The comparisons are strict, so rects that only touch do not overlap: one ending at x = 10 and
// one starting there share no area.
bool Overlap(const render::Rect& a, const render::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::optional<FramingSample> FramingSample::Take(double t) {
  const CharacterManager* riders = CharacterManager::Instance;
  const ChacracterBase* rider = riders ? riders->CZCharacter() : nullptr;
  const camera::CameraRig* rig = camera::CameraRig::Main();
  std::optional<PlayCover> cover = PlayCover::OfGamePlay();
  if (!rider || !rider->rbBody || !rig || !cover) return std::nullopt;
  std::vector<const b2Body*> bodies;
  std::optional<engine::WorldBox> box = physics::JoinedBounds(*rider->rbBody, bodies);
  if (!box) return std::nullopt;
  render::WorldView view = rig->view();
  FramingSample s;
  s.t = t;
  s.screen = {0, 0, static_cast<float>(view.width), static_cast<float>(view.height)};
  s.rider = OnScreen(view, *box);
  float speed = rider->rbBody->velocity().x;
  const auto& world = physics::PhysicsWorld::Of(rider->gameObject());
  // Without a road the ground stays empty; `ToJson` writes null and only the rider is tested.
  if (auto road = RoadAhead(world, *box, speed, kRoadSeconds, kProbes, kRoadDepth))
    s.ground = OnScreen(view, *road);
  AddCovers(s, *cover);
  return s;
}

// `blocked` is written as bare rects without their kinds; the kinds that were hit appear in
// `overlaps`.
nlohmann::json FramingSample::ToJson() const {
  nlohmann::json blockedJson = nlohmann::json::array();
  for (const auto& b : blocked) blockedJson.push_back(RectJson(b.second));
  return {{"t", t},
          {"screen", {screen.w, screen.h}},
          {"rider", RectJson(rider)},
          {"ground", ground ? RectJson(*ground) : nlohmann::json(nullptr)},
          {"blocked", blockedJson},
          {"overlaps", overlaps}};
}

}  // namespace app
