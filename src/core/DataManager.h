#pragma once

#include <string_view>

#include "core/Profile.h"
#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "platform/engine/Component.h"
#include "platform/engine/InstanceSlot.h"

/// Owns the progress record: loads it (or makes and writes a new one) from the
/// current save store when created, and writes it back whole at the end of
/// every frame that changed it, and when the app is paused, loses focus or
/// quits. A change made in one call (a prize and what paid for it) lands in
/// one write, so a kill keeps the record from before it or after it.
class DataManager : public engine::ComponentOf<DataManager> {
 public:
  static inline engine::InstanceSlot<DataManager> Instance;
  static constexpr std::string_view KEYDATA = SaveKeys::KEY_DATA_101;

  /// The record in memory; assigning replaces it whole.
  ::SaveData SaveData;
  /// The authored settings profile; read by nothing.
  const ::Profile* Profile = nullptr;

  /// Loads the stored record, or makes a new one and writes it at once. A
  /// stored record with values out of range is repaired, logged in one line
  /// and written back; one that is not a record at all is kept aside as a
  /// ".corrupt" file and replaced by a new one.
  void Init();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void LateUpdate() override;

 private:
  void Save();
  void StartNewRecord();

  /// The record as last written, to tell a frame's changes.
  ::SaveData stored_;
};
