#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "platform/engine/Vec2.h"

namespace engine {
class GameObject;
}

namespace content {

class LoadReport;
class TiledFrame;

/// Places a Tiled object in the world and gives it the collider its shape
/// describes: rectangle → box, ellipse → circle (or capsule when not round),
/// polygon → polygon, polyline → edge; a point gets none.
class TiledShapes {
 public:
  /// The largest pixel coordinate or size a map may give.
  static constexpr double kMaxPixels = 1e7;

  TiledShapes(const TiledFrame& frame, LoadReport& report, int id, std::string name);
  /// `at` is the object's pixel position (layer offsets included), `degrees`
  /// Tiled's clockwise rotation; adds the collider only when `withCollider`.
  void Place(engine::GameObject& o, const nlohmann::json& j, engine::Vec2 at, float degrees,
             bool withCollider);

 private:
  /// Reads a polygon (`least` 3) or polyline into world units; false, with
  /// the problem reported, when Box2D could not take it.
  bool Points(const nlohmann::json& j, const char* key, size_t least,
              std::vector<engine::Vec2>& out);
  /// A width or height in pixels; 0, with the problem reported, when it is
  /// not a size or too large in world units.
  float Size(const nlohmann::json& j, const char* key);
  const TiledFrame& frame_;
  LoadReport& report_;
  int id_;
  std::string name_;
};

}  // namespace content
