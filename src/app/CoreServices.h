#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

/// Where the game scene's long-lived services find their files, and whether
/// sound goes to the device (a window) or is only timed (headless).
struct CoreServicesSetup {
  std::string dataDir;
  std::string assetsDir;
  bool audible = false;
};

/// Adds the progress record's `DataManager` (on the save store in
/// `dataDir`/save.db) and the `SoundManager` with its voices and cue clips
/// (from `assetsDir`/audio) to the scene being built. Call first when
/// building the game scene, so the record exists before anything reads it.
void AddCoreServices(engine::Engine& engine, const CoreServicesSetup& setup);

/// Adds a `SoundManager` without music to the splash's scene, so the splash
/// and its bar are heard; the switches come from the stored record.
void AddSplashSound(engine::Engine& engine, const CoreServicesSetup& setup);

}  // namespace app
