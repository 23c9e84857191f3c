#pragma once

#include <cstdint>

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"
#include "uistate/UICoinEvents.h"

namespace audio {
class AudioClip;
}
namespace ui {
class Text;
}

/// A coin-count label. While enabled it follows the saved coin total: it
/// shows the total at once when enabled, and counts to each new total over
/// `duration` scaled seconds, with a sound.
class UICoin : public content::Registered<UICoin>, public UICoinEvents {
 public:
  static void Describe(content::TypeBuilder<UICoin>& t);

  engine::Ref<ui::Text> txtCoin;
  /// Played once at the start of a count that changes the number.
  const audio::AudioClip* clipAddCoin = nullptr;
  float duration = 1;
  /// The value most recently written to the label.
  int32_t currentCoins = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdateCoin();
  engine::Routine Count(int32_t start, int32_t end);
  void Write(int32_t value);
};
