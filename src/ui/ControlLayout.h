#pragma once

#include "core/AccessSettings.h"

/// Where one on-screen control sits: its centre measured from the bottom
/// corner of its side of the screen, and its width and height.
struct ControlPlace {
  bool fromRight = false;
  float edgeToCenter = 0;
  float bottomToCenter = 0;
  float size = 0;
};

/// The three driving controls of one layout.
struct ControlPlaces {
  ControlPlace left;
  ControlPlace right;
  ControlPlace jump;
};

/// Drive left and right sit side by side in one bottom corner, jump in the
/// other (drive on the left unless `leftHanded`). When a size leaves no room
/// for jump beside the drive pair on a screen `width` pixels wide, jump moves
/// up over the drive row, so no two controls ever share a pixel.
ControlPlaces PlaceControls(ControlSize size, bool leftHanded, float width);
