#pragma once

#include "core/SaveData.h"

/// The player's sound, music and haptics switches as the sound code reads
/// them: the progress record's, or a new record's (all on) before one exists.
class SoundSwitches {
 public:
  static const SaveData& Get();
};
