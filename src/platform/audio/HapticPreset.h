#pragma once

namespace audio {

/// The haptics library's impact presets; the game defines no pattern of its own.
enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };

}  // namespace audio
