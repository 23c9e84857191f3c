#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

#include "platform/anim/SkeletonData.h"

namespace anim {

/// Reads skeleton files (JSON): "bones" (parents first), "slots" (back to
/// front), "skins" (name → {"colors", "attachments": slot → name → shape}),
/// "ik" and "animations" (name → bone → property → [[time, value], ...]).
class SkeletonJson {
 public:
  /// The skeleton described by `j`, or null with `error` saying where it is wrong.
  static std::shared_ptr<const SkeletonData> Read(const nlohmann::json& j, std::string& error);
  /// Reads a file; `error` names the file and the problem.
  static std::shared_ptr<const SkeletonData> ReadFile(const std::string& path, std::string& error);
  /// Loads `path` once and shares it afterwards (riders of one kind share one skeleton).
  static std::shared_ptr<const SkeletonData> Cached(const std::string& path, std::string& error);
};

}  // namespace anim
