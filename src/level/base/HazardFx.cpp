/*
 * Gives the hazards sound, vibration, camera shake and particles, looking up the sound manager and
 * camera rig on each call. Nothing is cached, so a service that appears or goes away between calls
 * needs no notice here.
 */
#include "level/base/HazardFx.h"

#include <limits>
#include <vector>

#include "audio/SoundManager.h"
#include "core/AccessSettings.h"
#include "platform/camera/CameraRig.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"

void HazardFx::Play(const audio::AudioClip* clip) {
  if (clip && SoundManager::Instance) SoundManager::Instance->PlaySound(clip, false);
}

void HazardFx::Vibrate() {
  if (SoundManager::Instance) SoundManager::Instance->PlayVibrate();
}

void HazardFx::ShakeCamera() {
  if (camera::CameraRig* rig = camera::CameraRig::Main()) rig->Shake(0);
}

void HazardFx::Flash(render::ParticleSystem& particles) {
  if (AccessSettings::ReducedEffects()) return;
  // The blast's flash and debris are particle systems of their own under it.
  std::vector<render::ParticleSystem*> parts;
  particles.gameObject().GetComponentsInChildren(parts, true);
  for (render::ParticleSystem* p : parts) p->Play();
}

float HazardFx::CameraDistance(engine::Vec2 world) {
  camera::CameraRig* rig = camera::CameraRig::Main();
  // Infinity fails any "nearer than" test, so without a camera the bomb's check against its
  // hearing range keeps the fuse silent.
  if (!rig) return std::numeric_limits<float>::infinity();
  return engine::Vec2::Distance(world, rig->position());
}
