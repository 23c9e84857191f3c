#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/content/FieldCodec.h"

namespace content {

/// A sound named by its clip name (the WAV file name without ".wav" in the
/// audio folder); "" for none.
template <>
struct FieldCodec<const audio::AudioClip*> {
  static std::string TypeName() { return "sound"; }
  static std::string Read(const nlohmann::json& j, const audio::AudioClip*& out, FieldContext&);
};

}  // namespace content
