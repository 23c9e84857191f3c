#pragma once

#include <cstdint>

#include "platform/engine/Event.h"

/// The sizes of the on-screen driving controls.
enum class ControlSize : int32_t { Small, Medium, Large };

/// The player's accessibility choices, kept in the save store: each read
/// asks the store, each change is saved at once and then raises `Changed`,
/// so the camera, the controls and the effects follow without a restart.
struct AccessSettings {
  static inline engine::Event<> Changed;

  static bool ScreenShake();
  static ControlSize Size();
  static bool LeftHanded();
  /// No confetti bursts and no flashes.
  static bool ReducedEffects();

  static void SetScreenShake(bool on);
  static void SetSize(ControlSize size);
  static void SetLeftHanded(bool on);
  static void SetReducedEffects(bool on);
};
