#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Vec2.h"

/// Keeps a screen element (the driving controls) above the ads at the bottom
/// of the screen: it moves up by what they cover, and back when they go.
class AdSafeArea : public content::Registered<AdSafeArea> {
 public:
  static void Describe(content::TypeBuilder<AdSafeArea>&) {}
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Vec2 rest_;
  float applied_ = 0;
};
