/*
 * Keeps the clips by name and the backend that sounds them. Clips load on first request and are
 * prepared at once on the current backend.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Engine.h"

namespace audio {

AudioSystem::AudioSystem(engine::Engine& engine)
    : backend_(std::make_unique<SilentAudioBackend>(engine.clock())) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(engine::Engine& engine) {
  return engine.System<AudioSystem>();
}

const AudioClip* AudioSystem::Find(std::string_view name) {
  return Of(engine::Engine::Current()).Clip(name);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  usingMixer_ = false;
  // Clips loaded earlier were prepared only on the old backend. Null entries are failed loads.
  for (auto& [name, clip] : clips_)
    if (clip) backend_->Prepare(*clip);
}

bool AudioSystem::UseMixer() {
  auto mixer = MixerAudioBackend::Open();
  if (!mixer) return false;
  SetBackend(std::move(mixer));
  // Must follow SetBackend, which clears the flag.
  usingMixer_ = true;
  return true;
}

const AudioClip* AudioSystem::Clip(std::string_view name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    auto clip = AudioClip::LoadWav(folder_ / (std::string(name) + ".wav"));
    if (clip) backend_->Prepare(*clip);
    // A failed load is stored as null too, so later requests neither read the disk nor warn again.
    it = clips_.emplace(std::string(name), std::move(clip)).first;
  }
  return it->second.get();
}

}  // namespace audio
