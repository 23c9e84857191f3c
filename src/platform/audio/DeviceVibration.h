#pragma once

namespace audio {

/// Runs the device's own vibration motor for `ms` milliseconds: the browser's
/// vibration call in the page; a desktop has no motor, so nothing there.
void VibrateDevice(unsigned ms);

}  // namespace audio
