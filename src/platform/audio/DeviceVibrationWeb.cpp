#include "platform/audio/DeviceVibration.h"

#include <emscripten.h>

// Browsers without a motor (or that refuse before the first tap) have no
// vibrate, or answer false: either way nothing more is owed.
EM_JS(void, game_vibrate_page, (unsigned ms), {
  if (navigator.vibrate) navigator.vibrate(ms);
});

namespace audio {

void VibrateDevice(unsigned ms) {
  game_vibrate_page(ms);
}

}  // namespace audio
