#include "platform/audio/Haptics.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/audio/DeviceVibration.h"
#include "platform/engine/Log.h"

namespace audio {
namespace {

struct Rumble {
  Uint16 low;
  Uint16 high;
  Uint32 ms;
};

Rumble RumbleOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::LightImpact:
      return {0x1800, 0x5000, 25};
    case HapticPreset::MediumImpact:
      return {0x4000, 0x8000, 35};
    case HapticPreset::HeavyImpact:
      return {0x9000, 0xc000, 50};
  }
  return {0, 0, 0};
}

const char* NameOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::LightImpact:
      return "LightImpact";
    case HapticPreset::MediumImpact:
      return "MediumImpact";
    case HapticPreset::HeavyImpact:
      return "HeavyImpact";
  }
  return "?";
}

}  // namespace

// After SDL has shut down its controllers are gone already.
Haptics::~Haptics() {
  if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(controller_);
}

void Haptics::Play(HapticPreset preset) {
  ++played_;
  // A desktop has no vibration motor: the log shows where the phone would buzz.
  char line[48];
  auto written = fmt::format_to_n(line, sizeof line, "haptic: {}", NameOf(preset));
  engine::Log::Debug({line, written.size});
  Rumble r = RumbleOf(preset);
  VibrateDevice(r.ms);
  if (SDL_GameController* pad = Controller()) SDL_GameControllerRumble(pad, r.low, r.high, r.ms);
}

// The first attached controller, opened once; only when the front end has
// started SDL's controller support (headless runs never do).
SDL_GameController* Haptics::Controller() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return controller_ = nullptr;
  if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
  return controller_;
}

}  // namespace audio
