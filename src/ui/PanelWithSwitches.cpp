#include "ui/PanelWithSwitches.h"

#include "audio/SoundManager.h"
#include "core/DataManager.h"
#include "platform/ui/Image.h"
#include "ui/ButtonBase.h"

namespace {
SaveData* Record() {
  return DataManager::Instance ? &DataManager::Instance->SaveData : nullptr;
}

void ShowIcon(ui::Image* image, bool on, const ui::Sprite* onIcon, const ui::Sprite* offIcon) {
  if (image) image->sprite = on ? onIcon : offIcon;
}
}  // namespace

void PanelWithSwitches::UpdateUI() {
  SaveData* record = Record();
  if (!record) return;
  ShowIcon(imgHaptic, record->IsHaptic, IconHapticOn, IconHapticOff);
  ShowIcon(imgSound, record->IsSound, IconSoundOn, IconSoundOff);
  ShowIcon(imgMusic, record->IsMusic, IconMusicOn, IconMusicOff);
}

void PanelWithSwitches::Music_OnClick() {
  SaveData* record = Record();
  if (!record) return;
  record->IsMusic = !record->IsMusic;
  ShowIcon(imgMusic, record->IsMusic, IconMusicOn, IconMusicOff);
  if (SoundManager::Instance) SoundManager::Instance->UpdateMusicStatus();
}

void PanelWithSwitches::Sound_OnClick() {
  SaveData* record = Record();
  if (!record) return;
  record->IsSound = !record->IsSound;
  ShowIcon(imgSound, record->IsSound, IconSoundOn, IconSoundOff);
  if (SoundManager::Instance) SoundManager::Instance->UpdateSoundStatus();
}

void PanelWithSwitches::Haptic_OnClick() {
  SaveData* record = Record();
  if (!record) return;
  // The vibration reads the switch each time; nothing else to tell.
  record->IsHaptic = !record->IsHaptic;
  ShowIcon(imgHaptic, record->IsHaptic, IconHapticOn, IconHapticOff);
}

void PanelWithSwitches::AddEvent() {
  PanelBase::AddEvent();
  btnMusic->AddEvent(ui::Action(this, &PanelWithSwitches::Music_OnClick));
  btnSound->AddEvent(ui::Action(this, &PanelWithSwitches::Sound_OnClick));
  btnHaptic->AddEvent(ui::Action(this, &PanelWithSwitches::Haptic_OnClick));
}

void PanelWithSwitches::RemoveEvent() {
  PanelBase::RemoveEvent();
  btnMusic->RemoveEvent(ui::Action(this, &PanelWithSwitches::Music_OnClick));
  btnSound->RemoveEvent(ui::Action(this, &PanelWithSwitches::Sound_OnClick));
  btnHaptic->RemoveEvent(ui::Action(this, &PanelWithSwitches::Haptic_OnClick));
}

void PanelWithSwitches::Bind(ui::Binder& b) {
  PanelBase::Bind(b);
  b.Ref("btnMusic", btnMusic);
  b.Ref("btnSound", btnSound);
  b.Ref("btnHaptic", btnHaptic);
  b.Ref("imgMusic", imgMusic);
  b.Ref("imgSound", imgSound);
  b.Ref("imgHaptic", imgHaptic);
  b.Picture("IconMusicOn", IconMusicOn);
  b.Picture("IconMusicOff", IconMusicOff);
  b.Picture("IconSoundOn", IconSoundOn);
  b.Picture("IconSoundOff", IconSoundOff);
  b.Picture("IconHapticOn", IconHapticOn);
  b.Picture("IconHapticOff", IconHapticOff);
}
