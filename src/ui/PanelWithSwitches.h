#pragma once

#include "platform/engine/Ref.h"
#include "ui/PanelBase.h"

namespace ui {
class Image;
class Sprite;
}  // namespace ui

/// A pop-up with the music, sound and haptics switches (pause, settings):
/// each tap inverts the player's switch, shows the icon of the new state and
/// tells the sound manager; the record is saved with the rest of progress.
class PanelWithSwitches : public content::Registered<PanelWithSwitches, PanelBase> {
 public:
  static void Describe(content::TypeBuilder<PanelWithSwitches>& t);
  engine::Ref<ButtonBase> btnMusic;
  engine::Ref<ButtonBase> btnSound;
  engine::Ref<ButtonBase> btnHaptic;
  engine::Ref<ui::Image> imgMusic;
  engine::Ref<ui::Image> imgSound;
  engine::Ref<ui::Image> imgHaptic;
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
};
