#pragma once

#include "platform/audio/HapticPreset.h"
#include "platform/engine/EngineSystem.h"

struct _SDL_GameController;

namespace engine {
class Engine;
}

namespace audio {

/// The phone's vibration: the page's vibration call in a browser, and a
/// connected game controller's rumble; every impact is counted and logged as
/// "haptic: <preset>".
class Haptics final : public engine::EngineSystem {
 public:
  explicit Haptics(engine::Engine&) {}
  ~Haptics() override;

  /// Plays one impact of `preset`.
  void Play(HapticPreset preset);
  /// Impacts asked for since the engine started, rumbled or not.
  int PlayedCount() const { return played_; }

 private:
  _SDL_GameController* Controller();
  _SDL_GameController* controller_ = nullptr;
  int played_ = 0;
};

}  // namespace audio
