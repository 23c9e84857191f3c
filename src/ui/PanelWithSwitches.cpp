/*
 * Flips the music, sound and haptics flags in the player's save record and keeps three icons in
 * step with them. A tap fetches the record, inverts one flag, redraws that flag's icon and, for
 * music and sound, has the sound manager catch up. AddEvent and RemoveEvent hook and unhook the
 * tap handlers as a matching pair.
 */
#include "ui/PanelWithSwitches.h"

#include "platform/content/TypeBuilder.h"
#include "platform/ui/UiCodecs.h"

#include "audio/SoundManager.h"
#include "core/DataManager.h"
#include "platform/ui/Image.h"
#include "ui/ButtonBase.h"

namespace {
// Fetched anew for each use and null while there is no data manager; callers then leave flags and
// icons as they are. The pointer leads into the manager's own record, so a write through it
// changes the live data.
SaveData* Record() {
  return DataManager::Instance ? &DataManager::Instance->SaveData : nullptr;
}

// Only the image is checked: an icon that was not set puts a null sprite on it.
void ShowIcon(ui::Image* image, bool on, const ui::Sprite* onIcon, const ui::Sprite* offIcon) {
  if (image) image->sprite = on ? onIcon : offIcon;
}
}  // namespace

// Redraws all three, while a tap redraws just its own icon, so a flag changed elsewhere shows
// after this runs.
void PanelWithSwitches::UpdateUI() {
  SaveData* record = Record();
  if (!record) return;
  ShowIcon(imgHaptic.get(), record->IsHaptic, IconHapticOn, IconHapticOff);
  ShowIcon(imgSound.get(), record->IsSound, IconSoundOn, IconSoundOff);
  ShowIcon(imgMusic.get(), record->IsMusic, IconMusicOn, IconMusicOff);
}

void PanelWithSwitches::Music_OnClick() {
  SaveData* record = Record();
  if (!record) return;
  record->IsMusic = !record->IsMusic;
  ShowIcon(imgMusic.get(), record->IsMusic, IconMusicOn, IconMusicOff);
  // Called after the flip because it is passed no value: the new state has to be in the record by
  // then.
  if (SoundManager::Instance) SoundManager::Instance->UpdateMusicStatus();
}

void PanelWithSwitches::Sound_OnClick() {
  SaveData* record = Record();
  if (!record) return;
  record->IsSound = !record->IsSound;
  ShowIcon(imgSound.get(), record->IsSound, IconSoundOn, IconSoundOff);
  if (SoundManager::Instance) SoundManager::Instance->UpdateSoundStatus();
}

void PanelWithSwitches::Haptic_OnClick() {
  SaveData* record = Record();
  if (!record) return;
  // The vibration reads the switch each time; nothing else to tell.
  record->IsHaptic = !record->IsHaptic;
  ShowIcon(imgHaptic.get(), record->IsHaptic, IconHapticOn, IconHapticOff);
}

void PanelWithSwitches::AddEvent() {
  PanelBase::AddEvent();
  btnMusic->AddEvent(ui::Action(this, &PanelWithSwitches::Music_OnClick));
  btnSound->AddEvent(ui::Action(this, &PanelWithSwitches::Sound_OnClick));
  btnHaptic->AddEvent(ui::Action(this, &PanelWithSwitches::Haptic_OnClick));
}

void PanelWithSwitches::RemoveEvent() {
  PanelBase::RemoveEvent();
  // Each action names the same object and method as in AddEvent; a handler added there needs its
  // line here.
  btnMusic->RemoveEvent(ui::Action(this, &PanelWithSwitches::Music_OnClick));
  btnSound->RemoveEvent(ui::Action(this, &PanelWithSwitches::Sound_OnClick));
  btnHaptic->RemoveEvent(ui::Action(this, &PanelWithSwitches::Haptic_OnClick));
}

void PanelWithSwitches::Describe(content::TypeBuilder<PanelWithSwitches>& t) {
  // The buttons and images are required, as AddEvent and RemoveEvent use the buttons unchecked;
  // the icons may be left out and then stay null.
  t.Field("btnMusic", &PanelWithSwitches::btnMusic, content::Required)
      .Field("btnSound", &PanelWithSwitches::btnSound, content::Required)
      .Field("btnHaptic", &PanelWithSwitches::btnHaptic, content::Required)
      .Field("imgMusic", &PanelWithSwitches::imgMusic, content::Required)
      .Field("imgSound", &PanelWithSwitches::imgSound, content::Required)
      .Field("imgHaptic", &PanelWithSwitches::imgHaptic, content::Required)
      .Field("IconMusicOn", &PanelWithSwitches::IconMusicOn)
      .Field("IconMusicOff", &PanelWithSwitches::IconMusicOff)
      .Field("IconSoundOn", &PanelWithSwitches::IconSoundOn)
      .Field("IconSoundOff", &PanelWithSwitches::IconSoundOff)
      .Field("IconHapticOn", &PanelWithSwitches::IconHapticOn)
      .Field("IconHapticOff", &PanelWithSwitches::IconHapticOff);
}
