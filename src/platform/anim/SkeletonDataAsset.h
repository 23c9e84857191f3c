#pragma once

#include <memory>
#include <string>

#include "platform/anim/SkeletonData.h"
#include "platform/content/FieldCodec.h"

namespace anim {

/// A skeleton file named in data (relative to the asset folder) and the
/// skeleton read from it, shared by every figure that names the same file.
struct SkeletonDataAsset {
  std::string path;
  std::shared_ptr<const SkeletonData> data;
};

}  // namespace anim

namespace content {

template <>
struct FieldCodec<anim::SkeletonDataAsset> {
  static std::string TypeName() { return "skeleton file"; }
  static std::string Read(const nlohmann::json& j, anim::SkeletonDataAsset& out, FieldContext& ctx);
};

}  // namespace content
