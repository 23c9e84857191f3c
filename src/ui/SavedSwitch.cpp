/*
 * Links a settings button to one saved boolean. The row keeps no copy of the state: the label and
 * IsOn both read the store, so they agree with what was last set.
 */
#include "ui/SavedSwitch.h"

#include "core/SaveKeys.h"
#include "platform/content/TypeBuilder.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/SwitchLook.h"

namespace {
const store::TypedKey<bool>& KeyOf(SavedChoice choice) {
  return choice == SavedChoice::FrameRate ? SaveKeys::FpsOn : SaveKeys::GhostOn;
}
}  // namespace

bool SavedSwitch::IsOn(SavedChoice choice) {
  return store::SaveStore::Current().Get(KeyOf(choice));
}

void SavedSwitch::Toggle() {
  // The order matters: Refresh reads the store back, so the new value must be set first, and
  // listeners to Changed then find the value and this row's label up to date.
  store::SaveStore::Current().Set(KeyOf(key), !IsOn(key));
  Refresh();
  Changed.Raise();
}

void SavedSwitch::Refresh() {
  switchlook::Show(btnSwitch.get(), txtSwitch.get(), IsOn(key));
}

void SavedSwitch::OnEnable() {
  Refresh();
}

void SavedSwitch::Start() {
  btnSwitch->AddEvent(ui::Action(this, &SavedSwitch::Toggle));
}

void SavedSwitch::OnDestroy() {
  btnSwitch->RemoveEvent(ui::Action(this, &SavedSwitch::Toggle));
}

void SavedSwitch::Describe(content::TypeBuilder<SavedSwitch>& t) {
  t.Field("btnSwitch", &SavedSwitch::btnSwitch, content::Required)
      .Field("txtSwitch", &SavedSwitch::txtSwitch, content::Required)
      .Field("key", &SavedSwitch::key, {"ghost_on", "fps_on"}, content::Required);
}
