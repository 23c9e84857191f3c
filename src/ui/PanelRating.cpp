#include "ui/PanelRating.h"

#include "core/SaveKeys.h"
#include "platform/store/SaveStore.h"

bool PanelRating::IsCallShowRate() {
  return store::SaveStore::Current().Get(SaveKeys::IsCallShowRate);
}

void PanelRating::SetIsCallShowRate(bool value) {
  store::SaveStore::Current().Set(SaveKeys::IsCallShowRate, value);
}
