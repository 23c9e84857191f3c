#pragma once

#include <cstdint>

/// The kinds of button; only `noneSound` changes behaviour (a silent click).
enum class ButtonType : int32_t {
  Normal = 0,
  Tab = 1,
  Other = 4,
  Click = 5,
  endCall = 6,
  message = 7,
  ring = 8,
  sendMessage = 9,
  noneSound = 10,
};
