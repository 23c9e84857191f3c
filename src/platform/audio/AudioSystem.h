#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/EngineSystem.h"

namespace engine {
class Engine;
}

namespace audio {

/// The engine's audio: the backend every audio source sounds through and the
/// clips by name. Starts silent (clips "play" on the engine clock); the window
/// front end switches to the sound device with `UseMixer`.
class AudioSystem final : public engine::EngineSystem {
 public:
  explicit AudioSystem(engine::Engine& engine);
  ~AudioSystem() override;

  /// The audio system of `engine`, made on first use.
  static AudioSystem& Of(engine::Engine& engine);
  /// The current engine's clip `name`; see `Clip`.
  static const AudioClip* Find(std::string_view name);

  /// Replaces the backend; call before any audio source is created.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  /// Switches to the sound device; false (still silent) when there is none.
  bool UseMixer();
  /// True once sound goes to the device.
  bool UsingMixer() const { return usingMixer_; }
  AudioBackend& backend() { return *backend_; }

  /// The folder clips are read from (`<name>.wav`).
  void SetClipFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  /// Clip `name`, loaded on first request and kept; null (one warning) when
  /// the folder has no such WAV.
  const AudioClip* Clip(std::string_view name);

 private:
  std::unique_ptr<AudioBackend> backend_;
  bool usingMixer_ = false;
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace audio
