#pragma once

#include <memory>

namespace anim {
class SkeletonData;
}

/// The rider's skeleton (assets/riders/rider.skel.json), read once: the shop's
/// previews and the catalogue's icons draw from it. Null (logged) when the
/// file cannot be read.
std::shared_ptr<const anim::SkeletonData> RiderSkeletonData();
