#pragma once

#include "platform/engine/Event.h"

/// The coin-change announcement: the save record raises it after every change
/// of the coin total, and every enabled coin label (`UICoin`, which inherits
/// it as `UICoin::UpdateCoin`) listens.
struct UICoinEvents {
  static inline engine::Event<> UpdateCoin;
};
