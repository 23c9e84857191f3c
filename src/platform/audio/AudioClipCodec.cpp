#include "platform/audio/AudioClipCodec.h"

#include "platform/audio/AudioSystem.h"

namespace content {

std::string FieldCodec<const audio::AudioClip*>::Read(const nlohmann::json& j,
                                                      const audio::AudioClip*& out, FieldContext&) {
  if (!j.is_string()) return "expected sound name, " + Got(j);
  const std::string name = j.get<std::string>();
  out = name.empty() ? nullptr : audio::AudioSystem::Find(name);
  if (!name.empty() && !out) return "no sound " + name;
  return {};
}

}  // namespace content
