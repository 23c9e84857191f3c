#pragma once

#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"

/// How the settings screen's on/off switches look: green "On" while on,
/// grey "Off" while off, in the player's language.
namespace switchlook {

inline constexpr ui::Color kOn = ui::Color::Rgb(0x3CC75A);
inline constexpr ui::Color kOff = ui::Color::Rgb(0x8A94A8);

inline void Show(ButtonBase* button, ui::Text* text, bool on) {
  if (button) button->SetColor(on ? kOn : kOff);
  if (text) text->SetKey(on ? "settings.on" : "settings.off");
}

}  // namespace switchlook
