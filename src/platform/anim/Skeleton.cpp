/*
 * Builds live bones, slots and constraints from shared data and keeps them posed. Skins decide
 * each slot's attachment and colours when they change, not when drawn. A world update runs through
 * the bones parents first, lets followed poses override them, then applies the constraints in
 * order, so a later one sees what an earlier one moved.
 */
#include "platform/anim/Skeleton.h"

namespace anim {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Children, slots and constraints keep pointers into this vector, so it must not reallocate
  // while it fills, nor grow afterwards.
  bones_.reserve(data_->bones.size());
  for (const BoneData& b : data_->bones)
    bones_.emplace_back(b, b.parent >= 0 ? &bones_[static_cast<size_t>(b.parent)] : nullptr);
  follow_.resize(bones_.size());
  moved_.resize(bones_.size());
  for (const SlotData& s : data_->slots)
    slots_.push_back(Slot{&s, &bones_[static_cast<size_t>(s.bone)], nullptr, {}, {}});
  for (const IkConstraintData& ik : data_->ikConstraints) {
    std::vector<Bone*> chain;
    for (int b : ik.bones) chain.push_back(&bones_[static_cast<size_t>(b)]);
    ik_.emplace_back(ik, std::move(chain), &bones_[static_cast<size_t>(ik.target)]);
  }
  ApplySkins();
  UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* s = data_->FindSkin(name);
  if (!s) return false;
  skin_ = s;
  ApplySkins();
  return true;
}

bool Skeleton::SetBaseSkin(std::string_view name) {
  const Skin* s = data_->FindSkin(name);
  if (!s) return false;
  baseSkin_ = s;
  ApplySkins();
  return true;
}

void Skeleton::ApplySkins() {
  for (size_t i = 0; i < slots_.size(); ++i) ResolveSlot(slots_[i], i);
}

void Skeleton::ResolveSlot(Slot& slot, size_t index) {
  slot.attachment = nullptr;
  // The first skin with an attachment for this slot wins: chosen, then base, then default.
  for (const Skin* s : {skin_, baseSkin_, data_->defaultSkin()}) {
    if (!s) continue;
    slot.attachment = s->GetAttachment(static_cast<int>(index), slot.data->attachment);
    if (slot.attachment) break;
  }
  // An empty slot keeps its old colours; the painter skips it.
  if (!slot.attachment) return;
  slot.fill = ResolveColor(slot.attachment->fill);
  slot.outline = ResolveColor(slot.attachment->outline);
}

// A name is looked up in the same skin order as attachments, whichever skin the attachment came
// from; the literal value is the fallback.
render::Color Skeleton::ResolveColor(const ColorRef& ref) const {
  if (ref.name.empty()) return ref.value;
  for (const Skin* s : {skin_, baseSkin_, data_->defaultSkin()})
    if (s)
      if (auto c = s->FindColor(ref.name)) return *c;
  return ref.value;
}

// Leaves the IK mixes alone, so values set at run time last from frame to frame.
void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  for (IkConstraint& ik : ik_) {
    ik.mix = ik.data().mix;
    ik.bendPositive = ik.data().bendPositive;
  }
}

void Skeleton::Follow(int index, engine::Vec2 position, float rotationDegrees) {
  follow_[static_cast<size_t>(index)] = {true, position, rotationDegrees};
}

void Skeleton::Unfollow(int index) {
  follow_[static_cast<size_t>(index)].on = false;
}

void Skeleton::UpdateBone(size_t i) {
  bones_[i].UpdateWorldTransform();
  const FollowPose& f = follow_[i];
  // Comes after the normal update because SetWorld keeps the scale found in the matrix, which must
  // be this update's.
  if (f.on) bones_[i].SetWorld(f.position, f.rotation);
}

void Skeleton::UpdateWorldTransform() {
  for (size_t i = 0; i < bones_.size(); ++i) UpdateBone(i);
  for (IkConstraint& ik : ik_) {
    if (ik.mix <= 0.0f) continue;
    ik.Apply();
    // Bones below the chain move with it, unless they follow a body themselves.
    std::fill(moved_.begin(), moved_.end(), 0);
    // The bones are contiguous, so subtracting pointers gives the index.
    for (Bone* b : ik.bones()) moved_[static_cast<size_t>(b - bones_.data())] = 1;
    size_t first = static_cast<size_t>(ik.bones().front() - bones_.data());
    // One forward pass reaches every descendant because parents come first. If the chain is 2 and
    // 3, bone 4 under 3 is marked, and then bone 5 under 4. Chain bones are marked already and
    // skipped, as recomputing them from their local pose would undo the constraint.
    for (size_t i = first + 1; i < bones_.size(); ++i) {
      int parent = bones_[i].data().parent;
      if (moved_[i] || parent < 0 || !moved_[static_cast<size_t>(parent)]) continue;
      moved_[i] = 1;
      if (!follow_[i].on) bones_[i].UpdateWorldTransform();
    }
  }
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

IkConstraint* Skeleton::FindIkConstraint(std::string_view name) {
  for (IkConstraint& ik : ik_)
    if (ik.data().name == name) return &ik;
  return nullptr;
}

}  // namespace anim
