#pragma once

#include "platform/engine/Component.h"

/// Tells the long-lived `AdsManager` that the game scene has started: it
/// counts the open and re-allows app-open ads.
class AdsGameScene : public engine::ComponentOf<AdsGameScene> {
 public:
  void Start() override;
};
