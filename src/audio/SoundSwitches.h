#pragma once

#include "core/SaveData.h"

/// The player's sound, music and haptics switches as the sound code reads
/// them: the progress record's; before one exists (the splash), the stored
/// record's, or a new record's (all on) on a first start.
class SoundSwitches {
 public:
  static const SaveData& Get();
};
