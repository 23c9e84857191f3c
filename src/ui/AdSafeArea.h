#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Vec2.h"

/// Keeps a screen element (the driving controls) above an ad that grows past
/// the banner's room at the bottom of the screen (the native overlay): it
/// moves up by what the ad covers beyond that room, and back when it goes.
class AdSafeArea : public content::Registered<AdSafeArea> {
 public:
  static void Describe(content::TypeBuilder<AdSafeArea>&) {}
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Vec2 rest_;
  float applied_ = 0;
};
