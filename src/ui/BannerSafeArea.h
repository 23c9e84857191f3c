#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

/// The part of the canvas the screens lay out in: all of it but the room the
/// bottom banner takes. The room is known before the screens are laid out
/// and followed afterwards (ads removed, banners switched off remotely).
class BannerSafeArea : public engine::ComponentOf<BannerSafeArea> {
 public:
  /// Makes `area` the safe area: stretched over its parent, ending above the
  /// banner's room as it is now.
  static BannerSafeArea& AddTo(engine::GameObject& area);
  void LateUpdate() override;

 private:
  void Apply(float room);
  float applied_ = -1;
};
