#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vec2.h"

namespace app {

/// The poses of a recorded rider, enough to draw it again without physics:
/// its skins, the skeleton's root and every driven bone (world position and
/// rotation in degrees), sampled every `every` physics steps of the run.
struct GhostRun {
  struct Pose {
    engine::Vec2 position;
    float rotation = 0.0f;
  };
  /// One sample: the root first, then one pose per name of `bones`.
  using Frame = std::vector<Pose>;

  static constexpr long kEvery = 5;
  long every = kEvery;
  std::string skin;
  std::string baseSkin;
  std::vector<std::string> bones;
  std::vector<Frame> frames;

  /// The poses at physics step `step`, between the two samples around it;
  /// false past the last sample.
  bool PosesAt(long step, Frame& out) const;

  /// `{"every":5,"skin":"Origin","base":"AgentNoir","bones":[...],"frames":[[x,y,deg,...],...]}`
  nlohmann::json ToJson() const;
  /// Null with `error` set when `j` is not such a record: a frame holds
  /// three finite numbers for the root and for each bone.
  static std::optional<GhostRun> FromJson(const nlohmann::json& j, std::string& error);
};

}  // namespace app
