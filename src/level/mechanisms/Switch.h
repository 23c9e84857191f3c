#pragma once

#include "platform/content/ActionList.h"
#include "platform/content/Registered.h"

/// A floor switch that the vehicle's wheel presses once: it sinks into the
/// floor in half a second and then fires the calls wired to it in the map.
namespace audio {
class AudioClip;
}

class Switch : public content::Registered<Switch> {
 public:
  static void Describe(content::TypeBuilder<Switch>& t);

  /// The calls made once the switch has sunk (for example `Bridge.Collapse`).
  content::ActionList actionSwitch;
  bool isOn = false;
  /// The click of the switch going down.
  const audio::AudioClip* clip = nullptr;

  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
