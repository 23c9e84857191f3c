/*
 * Implements device vibration as a no-op, ignoring the requested duration.
 */
#include "platform/audio/DeviceVibration.h"

namespace audio {

void VibrateDevice(unsigned) {}

}  // namespace audio
