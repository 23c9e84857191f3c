/*
 * Interpolates the poses of a recorded run and turns the run into JSON and back. A frame is the
 * root's pose followed by one for each bone, and in JSON a flat list of x, y and degrees. FromJson
 * gives no run at all after the first error, and PosesAt relies on what it checks: `every` is at
 * least 1 and all frames have the same size.
 */
#include "app/GhostRun.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace app {
namespace {
constexpr long kMostEvery = 1000;
constexpr size_t kMostBones = 64;

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// Turns the short way round between two angles in degrees.
float LerpDegrees(float a, float b, float t) {
  // The remainder lies between -180 and 180: from 350 to 10 it is 20, not -340, so halfway is 360.
  // The result may leave the range 0 to 360, which is still the same direction.
  float d = std::remainder(b - a, 360.0f);
  return a + d * t;
}

double Rounded(float v, double per) {
  // `per` is the number of steps in one unit: 1.23456 with 1000 becomes 1235 / 1000 = 1.235.
  // Working in double keeps a float's extra digits out of the JSON.
  return std::round(static_cast<double>(v) * per) / per;
}

// A pose value: finite and within any map, so it fits a float.
std::optional<float> Coordinate(const nlohmann::json& v) {
  constexpr double kFarthest = 1e7;
  if (!v.is_number()) return std::nullopt;
  double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > kFarthest) return std::nullopt;
  return static_cast<float>(d);
}

bool ReadFrame(const nlohmann::json& f, size_t poses, GhostRun::Frame& out) {
  // The size is checked before the indexing below, which does not check it. On false `out` may be
  // partly filled and must not be used.
  if (!f.is_array() || f.size() != poses * 3) return false;
  out.clear();
  for (size_t i = 0; i < poses; ++i) {
    std::optional<float> x = Coordinate(f[i * 3]);
    std::optional<float> y = Coordinate(f[i * 3 + 1]);
    std::optional<float> r = Coordinate(f[i * 3 + 2]);
    if (!x || !y || !r) return false;
    out.push_back({{*x, *y}, *r});
  }
  return true;
}
}  // namespace

bool GhostRun::PosesAt(long step, Frame& out) const {
  if (frames.empty() || step < 0) return false;
  // With `every` at 5, step 12 falls in frame 2 and t is 0.4, two fifths of the way to frame 3.
  size_t i = static_cast<size_t>(step / every);
  if (i >= frames.size()) return false;
  const Frame& a = frames[i];
  // The last frame has no successor and is blended with itself, so it holds still: with 3 frames
  // and `every` at 5, steps 10 to 14 show it and step 15 returns false.
  const Frame& b = i + 1 < frames.size() ? frames[i + 1] : a;
  float t = static_cast<float>(step % every) / static_cast<float>(every);
  out.resize(a.size());
  for (size_t k = 0; k < a.size(); ++k)
    out[k] = {
        {Lerp(a[k].position.x, b[k].position.x, t), Lerp(a[k].position.y, b[k].position.y, t)},
        LerpDegrees(a[k].rotation, b[k].rotation, t)};
  return true;
}

nlohmann::json GhostRun::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Frame& f : frames) {
    nlohmann::json numbers = nlohmann::json::array();
    // Millimetres and tenths of a degree are finer than any screen shows.
    for (const Pose& p : f) {
      numbers.push_back(Rounded(p.position.x, 1000.0));
      numbers.push_back(Rounded(p.position.y, 1000.0));
      numbers.push_back(Rounded(p.rotation, 10.0));
    }
    list.push_back(std::move(numbers));
  }
  return {{"every", every}, {"skin", skin}, {"base", baseSkin}, {"bones", bones}, {"frames", list}};
}

std::optional<GhostRun> GhostRun::FromJson(const nlohmann::json& j, std::string& error) {
  GhostRun g;
  if (!j.is_object()) {
    error = "a ghost is an object with \"every\", \"bones\" and \"frames\"";
    return std::nullopt;
  }
  // The key is looked for first because operator[] on a const object must not be given a missing
  // one.
  const nlohmann::json* every = j.contains("every") ? &j["every"] : nullptr;
  if (!every || !every->is_number_integer() || every->get<int64_t>() < 1 ||
      every->get<int64_t>() > kMostEvery) {
    error = "\"every\": expected a whole number of steps from 1 to " + std::to_string(kMostEvery);
    return std::nullopt;
  }
  g.every = every->get<long>();
  for (auto [key, out] : {std::pair{"skin", &g.skin}, std::pair{"base", &g.baseSkin}}) {
    if (!j.contains(key) || !j[key].is_string()) {
      error = std::string("\"") + key + "\": expected a skin name";
      return std::nullopt;
    }
    *out = j[key].get<std::string>();
  }
  const nlohmann::json* bones = j.contains("bones") ? &j["bones"] : nullptr;
  // An empty list passes: such a ghost has only its root, with three numbers to a frame.
  if (!bones || !bones->is_array() || bones->size() > kMostBones) {
    error = "\"bones\": expected a list of at most " + std::to_string(kMostBones) + " bone names";
    return std::nullopt;
  }
  for (const nlohmann::json& b : *bones) {
    if (!b.is_string()) {
      error = "\"bones\": expected a list of bone names";
      return std::nullopt;
    }
    g.bones.push_back(b.get<std::string>());
  }
  const nlohmann::json* frames = j.contains("frames") ? &j["frames"] : nullptr;
  // An empty list passes here too, and PosesAt then returns false for each step.
  if (!frames || !frames->is_array()) {
    error = "\"frames\": expected a list of poses";
    return std::nullopt;
  }
  Frame frame;
  for (size_t i = 0; i < frames->size(); ++i) {
    // With 2 bones a frame needs 9 numbers. Holding each frame to this size lets PosesAt index two
    // neighbours alike.
    if (!ReadFrame((*frames)[i], g.bones.size() + 1, frame)) {
      error = "frames[" + std::to_string(i) + "]: expected " +
              std::to_string((g.bones.size() + 1) * 3) +
              " finite numbers (x, y, degrees for the root and each bone)";
      return std::nullopt;
    }
    g.frames.push_back(frame);
  }
  return g;
}

}  // namespace app
