#include "ui/ControlLayout.h"

namespace {
// Medium is the authored layout; small and large keep its margins.
constexpr float kSideMargin = 20;
constexpr float kBottomMargin = 35;
constexpr float kGap = 20;
// Between the drive pair and jump when they share the bottom row.
constexpr float kJumpGap = 10;

struct Sizes {
  float drive;
  float jump;
};

Sizes SizesOf(ControlSize size) {
  switch (size) {
    case ControlSize::Small:
      return {110, 125};
    case ControlSize::Large:
      return {185, 210};
    case ControlSize::Medium:
      break;
  }
  return {150, 170};
}
}  // namespace

ControlPlaces PlaceControls(ControlSize size, bool leftHanded, float width) {
  const Sizes s = SizesOf(size);
  const float driveRow = kBottomMargin + s.drive / 2;
  // The left arrow stays left of the right arrow on either side.
  const float inner = kSideMargin + s.drive + kGap + s.drive / 2;
  const float outer = kSideMargin + s.drive / 2;
  ControlPlaces p;
  p.left = {leftHanded, leftHanded ? inner : outer, driveRow, s.drive};
  p.right = {leftHanded, leftHanded ? outer : inner, driveRow, s.drive};
  const float driveSpan = kSideMargin + 2 * s.drive + kGap;
  const bool besideFits = driveSpan + kJumpGap + s.jump + kSideMargin <= width;
  const float jumpBottom = besideFits ? kBottomMargin : kBottomMargin + s.drive + kGap;
  p.jump = {!leftHanded, kSideMargin + s.jump / 2, jumpBottom + s.jump / 2, s.jump};
  return p;
}
