#pragma once

#include "ui/PanelBase.h"

namespace ui {
class Image;
class Sprite;
}  // namespace ui

/// A pop-up with the music, sound and haptics switches (pause, settings):
/// each tap inverts the player's switch, shows the icon of the new state and
/// tells the sound manager; the record is saved with the rest of progress.
class PanelWithSwitches : public engine::ComponentOf<PanelWithSwitches, PanelBase> {
 public:
  ButtonBase* btnMusic = nullptr;
  ButtonBase* btnSound = nullptr;
  ButtonBase* btnHaptic = nullptr;
  ui::Image* imgMusic = nullptr;
  ui::Image* imgSound = nullptr;
  ui::Image* imgHaptic = nullptr;
  const ui::Sprite* IconMusicOn = nullptr;
  const ui::Sprite* IconMusicOff = nullptr;
  const ui::Sprite* IconSoundOn = nullptr;
  const ui::Sprite* IconSoundOff = nullptr;
  const ui::Sprite* IconHapticOn = nullptr;
  const ui::Sprite* IconHapticOff = nullptr;

  /// Each icon shows the state of its switch.
  void UpdateUI();
  void Music_OnClick();
  void Sound_OnClick();
  void Haptic_OnClick();

  void AddEvent() override;
  void RemoveEvent() override;
  void Bind(ui::Binder& b) override;
};
