/*
 * Loads the rider skeleton through the shared JSON cache and logs the reason when that yields
 * null, which callers must handle.
 */
#include "rewards/RiderArt.h"

#include "core/SourceDir.h"
#include "platform/anim/SkeletonJson.h"
#include "platform/engine/Log.h"

std::shared_ptr<const anim::SkeletonData> RiderSkeletonData() {
  std::string error;
  auto data = anim::SkeletonJson::Cached(SourceDir() + "/assets/riders/rider.skel.json", error);
  if (!data) engine::Log::Error("Rider skeleton: " + error);
  return data;
}
