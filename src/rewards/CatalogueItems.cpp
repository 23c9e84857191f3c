/*
 * Decides whether a catalogue item is owned: a default item is, with no save entry; others must
 * have their type listed in the save.
 */
#include <algorithm>

#include "core/SaveData.h"
#include "platform/compat/Ranges.h"
#include "rewards/CharacterDataSo.h"
#include "rewards/WheelDataSo.h"

bool CharacterDataSo::IsUnlocked(const SaveData& save) const {
  return IsDefault || compat::ranges::find(save.CharacterData, Type) != save.CharacterData.end();
}

bool WheelDataSo::IsUnlocked(const SaveData& save) const {
  return IsDefault || compat::ranges::find(save.WheelData, Type) != save.WheelData.end();
}
