#pragma once

/// The settings profile asset. Authored only; the live switches are the
/// progress record's.
struct Profile {
  bool Sound = true;
  bool Music = true;
  bool Haptic = true;
};
