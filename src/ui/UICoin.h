#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

/// The coin-count label. Its event is raised after every change of the saved
/// coin total.
class UICoin : public engine::ComponentOf<UICoin> {
 public:
  static engine::Event<> UpdateCoin;
};
