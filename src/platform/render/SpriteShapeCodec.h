#pragma once

#include "platform/content/FieldCodec.h"
#include "platform/render/SpriteShape.h"

namespace content {

/// A piece of a vector picture: `{"shape": "poly", "points": [[0, 0], [1, 0],
/// [0, 1]], "color": "#c0c8d0"}`; shapes "poly", "rect" (center, size,
/// angle), "circle" and "ring" (center, radius; a ring also width) and "line"
/// (points, width); any of them may add "repeat" and "step".
template <>
struct FieldCodec<render::SpriteShape> {
  static std::string TypeName() { return "shape"; }
  static std::string Read(const nlohmann::json& j, render::SpriteShape& out, FieldContext& ctx);
};

}  // namespace content
