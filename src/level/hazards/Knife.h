#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Vec2.h"

/// A blade that slides up and down its column for ever. It kills by impact
/// only: the rider's parts break on the blow by their own rules.
class Knife : public content::Registered<Knife> {
 public:
  static void Describe(content::TypeBuilder<Knife>& t);

  /// Ends of the slide in local units; their x is replaced by the knife's own.
  engine::Vec2 StartPost;
  engine::Vec2 EndPost;
  /// Legs per second.
  float SpeedLerp = 1.0f;
  bool isMove2End = true;
  float tLerp = 0.0f;

  void Start() override;
  void Update() override;
};
