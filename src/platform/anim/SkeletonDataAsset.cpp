/*
 * Reads a skeleton field: checks the JSON value, resolves its path and fetches the shared
 * skeleton. An empty result means success.
 */
#include "platform/anim/SkeletonDataAsset.h"

#include "platform/anim/SkeletonJson.h"

namespace content {

std::string FieldCodec<anim::SkeletonDataAsset>::Read(const nlohmann::json& j,
                                                      anim::SkeletonDataAsset& out,
                                                      FieldContext& ctx) {
  if (!j.is_string()) return "expected a skeleton file, " + Got(j);
  std::string full = ctx.AssetPath(j.get<std::string>());
  if (full.empty()) return "the path leaves the asset folder, " + Got(j);
  std::string error;
  auto data = anim::SkeletonJson::Cached(full, error);
  if (!data) return error;
  // Assigned only after everything succeeded; the path is kept as written, not in its resolved
  // form.
  out = {j.get<std::string>(), std::move(data)};
  return {};
}

}  // namespace content
