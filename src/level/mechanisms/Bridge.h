#pragma once

#include "platform/content/Registered.h"

namespace anim {
class Animator;
}
namespace audio {
class AudioClip;
}
/// A bridge that falls apart on request: `Collapse` plays its authored
/// "BridgeCollapse" animation with its sound, every time it is called.
class Bridge : public content::Registered<Bridge> {
 public:
  static void Describe(content::TypeBuilder<Bridge>& t);

  anim::Animator* animator = nullptr;
  /// A dust effect the bridge's animation may show; not played from code.
  engine::GameObject* par = nullptr;
  const audio::AudioClip* clip = nullptr;

  /// Plays the collapse from its start. Wired from switches in maps.
  void Collapse();
};
