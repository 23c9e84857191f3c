/*
 * Name lookups over a skeleton's lists. The four finders share one linear scan, so with duplicate
 * names the first entry wins. A miss gives -1 for an index and null for a pointer.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>

namespace anim {
namespace {
template <class List, class Name>
int IndexOf(const List& list, std::string_view name, Name nameOf) {
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& e) { return nameOf(e) == name; });
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}
}  // namespace

int SkeletonData::FindBone(std::string_view name) const {
  return IndexOf(bones, name, [](const BoneData& b) { return b.name; });
}

int SkeletonData::FindSlot(std::string_view name) const {
  return IndexOf(slots, name, [](const SlotData& s) { return s.name; });
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  int i = IndexOf(skins, name, [](const std::unique_ptr<Skin>& s) { return s->name(); });
  return i < 0 ? nullptr : skins[static_cast<size_t>(i)].get();
}

// The pointer aims into the animations vector itself, so adding an animation may invalidate it.
// FindSkin's result survives growth, because each skin is separately allocated.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  int i = IndexOf(animations, name, [](const Animation& a) { return a.name(); });
  return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

}  // namespace anim
