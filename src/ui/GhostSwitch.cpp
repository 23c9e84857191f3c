/*
 * Flips the saved ghost setting on each click and redraws the row from it. The save holds the only
 * copy of the state, so `Refresh` must follow each write.
 */
#include "ui/GhostSwitch.h"

#include "core/SaveKeys.h"
#include "platform/content/TypeBuilder.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/SwitchLook.h"

void GhostSwitch::Toggle() {
  store::SaveStore& save = store::SaveStore::Current();
  save.Set(SaveKeys::GhostOn, !save.Get(SaveKeys::GhostOn));
  Refresh();
}

void GhostSwitch::Refresh() {
  switchlook::Show(btnGhost.get(), txtGhost.get(),
                   store::SaveStore::Current().Get(SaveKeys::GhostOn));
}

// Reads the save again each time the row appears, picking up changes made while it was hidden.
void GhostSwitch::OnEnable() {
  Refresh();
}

void GhostSwitch::Start() {
  btnGhost->AddEvent(ui::Action(this, &GhostSwitch::Toggle));
}

void GhostSwitch::OnDestroy() {
  btnGhost->RemoveEvent(ui::Action(this, &GhostSwitch::Toggle));
}

void GhostSwitch::Describe(content::TypeBuilder<GhostSwitch>& t) {
  t.Field("btnGhost", &GhostSwitch::btnGhost, content::Required)
      .Field("txtGhost", &GhostSwitch::txtGhost, content::Required);
}
