/*
 * Turns a sound name from JSON into a clip pointer, or checks only that its file exists when no
 * engine is running. An empty result means success.
 */
#include "platform/audio/AudioClipCodec.h"

#include <filesystem>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace content {

std::string FieldCodec<const audio::AudioClip*>::Read(const nlohmann::json& j,
                                                      const audio::AudioClip*& out,
                                                      FieldContext& ctx) {
  if (!j.is_string()) return "expected sound name, " + Got(j);
  const std::string name = j.get<std::string>();
  // Cleared first, so an empty name succeeds with no clip. The check without an engine also leaves
  // it null, even on success.
  out = nullptr;
  if (name.empty()) return {};
  if (!engine::Engine::CurrentOrNull()) {
    // Checking assets without a running game: the file must be there.
    std::string file = ctx.AssetPath("audio/" + name + ".wav");
    return !file.empty() && std::filesystem::exists(file) ? std::string() : "no sound " + name;
  }
  out = audio::AudioSystem::Find(name);
  if (!out) return "no sound " + name;
  return {};
}

}  // namespace content
