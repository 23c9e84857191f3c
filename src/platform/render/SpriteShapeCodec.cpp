/*
 * Reads one JSON object into a `SpriteShape`, sending each key to the codec of its field. Problems
 * travel back as strings, where an empty one means success, and the first problem ends the read.
 * Rules that involve several keys are checked after all of them are read. Keys that are absent
 * leave the values already in `out`.
 */
#include "platform/render/SpriteShapeCodec.h"

#include <array>
#include <utility>

#include "platform/render/ColorCodec.h"

namespace content {
namespace {

using Kind = render::SpriteShape::Kind;

// A new kind needs a pair here, a larger array size and a mention in the message of `ReadKind`.
constexpr std::array<std::pair<const char*, Kind>, 5> kKinds{{
    {"poly", Kind::Polygon},
    {"rect", Kind::Rect},
    {"circle", Kind::Circle},
    {"ring", Kind::Ring},
    {"line", Kind::Line},
}};

std::string ReadKind(const nlohmann::json& j, Kind& out) {
  if (j.is_string())
    for (const auto& [name, kind] : kKinds)
      if (j.get<std::string>() == name) {
        out = kind;
        return {};
      }
  return "shape: expected poly, rect, circle, ring or line, " + Got(j);
}

// Puts the key in front of a field's problem, so the message tells which part of the shape is
// wrong.
template <class V>
std::string ReadKey(const nlohmann::json& j, const std::string& key, V& out, FieldContext& ctx) {
  std::string problem = FieldCodec<V>::Read(j, out, ctx);
  return problem.empty() ? problem : key + ": " + problem;
}

// Keys are not matched against the kind: a "radius" on a "poly" is read and stored too. A misspelt
// key is reported as unknown.
std::string ReadEntry(const std::string& key, const nlohmann::json& v, render::SpriteShape& s,
                      FieldContext& ctx) {
  if (key == "shape") return ReadKind(v, s.kind);
  if (key == "points") return ReadKey(v, key, s.points, ctx);
  if (key == "center") return ReadKey(v, key, s.center, ctx);
  if (key == "size") return ReadKey(v, key, s.size, ctx);
  if (key == "angle") return ReadKey(v, key, s.angle, ctx);
  if (key == "radius") return ReadKey(v, key, s.radius, ctx);
  if (key == "width") return ReadKey(v, key, s.width, ctx);
  if (key == "color") return ReadKey(v, key, s.color, ctx);
  if (key == "repeat") return ReadKey(v, key, s.repeat, ctx);
  if (key == "step") return ReadKey(v, key, s.step, ctx);
  return "unknown key " + key;
}

}  // namespace

std::string FieldCodec<render::SpriteShape>::Read(const nlohmann::json& j, render::SpriteShape& out,
                                                  FieldContext& ctx) {
  if (!j.is_object() || !j.contains("shape")) return "expected a shape object, " + Got(j);
  for (const auto& [key, value] : j.items()) {
    std::string problem = ReadEntry(key, value, out, ctx);
    if (!problem.empty()) return problem;
  }
  bool needsPoints = out.kind == Kind::Polygon || out.kind == Kind::Line;
  if (needsPoints && out.points.size() < (out.kind == Kind::Polygon ? 3u : 2u))
    return "points: too few for a " + j["shape"].get<std::string>();
  if (out.repeat < 1) return "repeat: must be at least 1";
  return {};
}

}  // namespace content
