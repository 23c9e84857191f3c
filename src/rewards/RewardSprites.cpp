/*
 * Registers the reward pictures under the names that screens and data files use, all of them drawn
 * by code. Skins and vehicles are rider skeletons posed once at registration and repainted from
 * that pose, while the wheel, pointer and check mark are built from filled shapes. Painters lay
 * out their points in the element's rectangle, with y pointing down, and `map` carries them to the
 * canvas. Registration must come before the reward files are read, because RecordReader::Sprite
 * rejects a name it cannot find.
 */
#include "rewards/RewardSprites.h"

#include <cmath>
#include <string>

#include "core/EnumNames.h"
#include "platform/anim/AttachmentPainter.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/ui/Sprite.h"
#include "rewards/RiderArt.h"

namespace {
using engine::Vec2;
using render::Rect;
using ui::Color;
using ui::ToCanvas;
constexpr float kPi = 3.14159265358979f;

// A skeleton posed once in its setup pose, drawn into a picture's rectangle:
// `height` skeleton units fill the rectangle, the origin `shiftX` units right
// of the bottom centre.
struct Figure {
  std::shared_ptr<anim::Skeleton> skeleton;
  float height = 1;
  float shiftX = 0;
  bool vehicleOnly = false;
};

// These names must match the skeleton's bones: a vehicle part on a bone not listed here would be
// missing from the vehicle pictures.
bool IsVehicleBone(const std::string& bone) {
  return bone == "frame" || bone == "wheel" || bone == "pedal_a" || bone == "pedal_b";
}

void PaintFigure(const Figure& f, render::Renderer& r, const ToCanvas& map, const Rect& local) {
  if (!f.skeleton) return;
  // The usable height is capped at 1.25 times the width, so a narrow rectangle shrinks the figure.
  // At 100 by 200 it is 125, and a skin 12.6 units high is drawn at about 9.9 per unit, still
  // standing on the bottom edge.
  float k = std::min(local.h, local.w * 1.25f) / f.height;
  Vec2 origin{local.x + local.w / 2 + f.shiftX * k, local.y + local.h};
  // Skeleton y points up and the element's points down, hence the minus sign.
  ToCanvas toCanvas = [&](Vec2 p) { return map(origin + Vec2{p.x * k, -p.y * k}); };
  // The length of one skeleton unit on the canvas. Subtracting two mapped points cancels the map's
  // offset and leaves its scale.
  float pixels = (map({k, 0}) - map({0, 0})).Length();
  const anim::Skeleton& s = *f.skeleton;
  anim::AttachmentPainter::SlotFilter filter;
  if (f.vehicleOnly)
    filter = [&s](size_t i) { return IsVehicleBone(s.data().bones[s.slots()[i].data->bone].name); };
  anim::AttachmentPainter painter;
  painter.Paint(r, s, toCanvas, pixels, filter);
}

// Without skeleton data the figure keeps a null skeleton. Its picture is still registered, so its
// name can be found, but PaintFigure draws nothing.
Figure Pose(const std::string& base, const std::string& vehicle, float height, float shiftX,
            bool vehicleOnly) {
  Figure f{nullptr, height, shiftX, vehicleOnly};
  auto data = RiderSkeletonData();
  if (!data) return f;
  f.skeleton = std::make_shared<anim::Skeleton>(data);
  if (!base.empty()) f.skeleton->SetBaseSkin(base);
  f.skeleton->SetSkin(vehicle);
  f.skeleton->UpdateWorldTransform();
  return f;
}

void AddFigure(const std::string& name, Figure f) {
  // The painter holds its own copy of the figure, whose shared pointer keeps the skeleton alive as
  // long as the sprite. The colour is ignored, so a tint does not change these pictures.
  ui::Sprite::Add(std::make_unique<ui::Sprite>(
      name, [f](render::Renderer& r, const ToCanvas& map, const Rect& local, Color) {
        PaintFigure(f, r, map, local);
      }));
}

Vec2 OnCircle(Vec2 c, float radius, float degrees) {
  float a = degrees * kPi / 180;
  // Counter-clockwise on screen: the element's y points down.
  return c + Vec2{std::cos(a), -std::sin(a)} * radius;
}

void Sector(render::Renderer& r, const ToCanvas& map, Vec2 c, float radius, float from, float to,
            Color color) {
  // The fan is the centre plus nine rim points, hence kSteps + 2. A 45-degree sector gets an edge
  // every 5.625 degrees, and a sector must stay under 180 degrees to be convex.
  constexpr int kSteps = 8;
  Vec2 fan[kSteps + 2];
  fan[0] = c;
  for (int i = 0; i <= kSteps; ++i)
    fan[i + 1] = OnCircle(c, radius, from + (to - from) * static_cast<float>(i) / kSteps);
  ui::shapes::FillConvex(r, map, fan, kSteps + 2, color);
}

Color Tint(Color c, Color tint) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

Rect Square(const Rect& r) {
  float s = std::min(r.w, r.h);
  return {r.x + (r.w - s) / 2, r.y + (r.h - s) / 2, s, s};
}

void LuckyWheel(render::Renderer& r, const ToCanvas& map, const Rect& local, Color tint) {
  static constexpr uint32_t kColors[] = {0xFF5A5F, 0xFFC93C, 0x3CC75A, 0x2F9BFF,
                                         0xFF8A3C, 0xB45CFF, 0x2FD3C4, 0xFF5AB4};
  Rect q = Square(local);
  Vec2 c{q.x + q.w / 2, q.y + q.h / 2};
  float outer = q.w / 2;
  ui::shapes::FillEllipse(r, map, q, Color::Rgb(0x5A2A0A), Color::Rgb(0x3A1804));
  // Sector i runs counter-clockwise from 45 * i degrees, with 0 at the right, so sector 2 starts
  // at the top. Stopping at 0.9 of the radius leaves a rim for the bulbs, which reach from 0.915
  // to 0.985.
  for (int i = 0; i < 8; ++i)
    Sector(r, map, c, outer * 0.9f, 45.0f * static_cast<float>(i),
           45.0f * static_cast<float>(i + 1), Tint(Color::Rgb(kColors[i]), tint));
  for (int i = 0; i < 16; ++i) {
    Vec2 bulb = OnCircle(c, outer * 0.95f, 22.5f * static_cast<float>(i));
    float b = outer * 0.035f;
    ui::shapes::FillEllipse(r, map, {bulb.x - b, bulb.y - b, 2 * b, 2 * b}, Color::Rgb(0xFFF6B0),
                            Color::Rgb(0xFFD54A));
  }
  float hub = outer * 0.14f;
  ui::shapes::FillEllipse(r, map, {c.x - hub, c.y - hub, 2 * hub, 2 * hub}, Color::Rgb(0xFFE270),
                          Color::Rgb(0xC46A00));
}

void Pointer(render::Renderer& r, const ToCanvas& map, const Rect& local, Color tint) {
  Vec2 tip{local.x + local.w / 2, local.y + local.h};
  Vec2 outline[3] = {{local.x, local.y}, {local.x + local.w, local.y}, tip};
  ui::shapes::FillConvex(r, map, outline, 3, Tint(Color::Rgb(0x7A1010), tint));
  float d = local.w * 0.12f;
  // Insets the lighter triangle to leave a dark border. For a width of 100, d is 12: the sides
  // move in by 12, the top by 8.4, and the tip rises by 19.2, more than the rest because the
  // outline narrows there.
  Vec2 inner[3] = {{local.x + d, local.y + d * 0.7f},
                   {local.x + local.w - d, local.y + d * 0.7f},
                   {tip.x, tip.y - d * 1.6f}};
  ui::shapes::FillConvex(r, map, inner, 3, Tint(Color::Rgb(0xFF4040), tint));
}

void Check(render::Renderer& r, const ToCanvas& map, const Rect& local, Color tint) {
  Rect q = Square(local);
  auto at = [&](float u, float v) { return Vec2{q.x + q.w * u, q.y + q.h * v}; };
  // A tick is not convex, so it is filled as two convex arms that meet at the corner (0.38, 0.82).
  Vec2 shortArm[4] = {at(0.08f, 0.55f), at(0.22f, 0.42f), at(0.45f, 0.65f), at(0.38f, 0.82f)};
  Vec2 longArm[4] = {at(0.38f, 0.82f), at(0.3f, 0.66f), at(0.8f, 0.16f), at(0.94f, 0.3f)};
  ui::shapes::FillConvex(r, map, shortArm, 4, tint);
  ui::shapes::FillConvex(r, map, longArm, 4, tint);
}

void AddPicture(const char* name, ui::Sprite::Painter p) {
  ui::Sprite::Add(std::make_unique<ui::Sprite>(name, std::move(p)));
}
}  // namespace

void AddRewardSprites() {
  for (std::string_view skin : kCharacterTypeNames)
    AddFigure("skin_" + std::string(skin), Pose(std::string(skin), "Origin", 12.6f, 0, false));
  // Vehicles are posed without a base skin and filtered to the vehicle bones. Fitting 8.2 units
  // instead of 12.6 shows them about 1.5 times larger than under a rider in the same rectangle.
  for (std::string_view wheel : kWheelTypeNames)
    AddFigure("vehicle_" + std::string(wheel), Pose("", std::string(wheel), 8.2f, 0.3f, true));
  AddPicture("lucky_wheel", LuckyWheel);
  AddPicture("wheel_pointer", Pointer);
  AddPicture("check", Check);
}
