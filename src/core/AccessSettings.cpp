/*
 * Reads and writes the choices straight through the current save store and holds no copy. The
 * setters share one helper, which stores first and raises the event second, so a listener that
 * reads back gets the new value.
 */
#include "core/AccessSettings.h"

#include "core/SaveKeys.h"
#include "platform/store/SaveStore.h"

namespace {
template <class T>
void Save(const store::TypedKey<T>& key, T value) {
  store::SaveStore::Current().Set(key, value);
  AccessSettings::Changed.Raise();
}
}  // namespace

bool AccessSettings::ScreenShake() {
  return store::SaveStore::Current().Get(SaveKeys::ScreenShake);
}

ControlSize AccessSettings::Size() {
  return static_cast<ControlSize>(store::SaveStore::Current().Get(SaveKeys::ControlSize));
}

bool AccessSettings::LeftHanded() {
  return store::SaveStore::Current().Get(SaveKeys::LeftHanded);
}

bool AccessSettings::ReducedEffects() {
  return store::SaveStore::Current().Get(SaveKeys::ReducedEffects);
}

void AccessSettings::SetScreenShake(bool on) {
  Save(SaveKeys::ScreenShake, on);
}

void AccessSettings::SetSize(ControlSize size) {
  // Stored as its number, Medium as 1, so reordering the enumerators would change what existing
  // saves mean.
  Save(SaveKeys::ControlSize, static_cast<int32_t>(size));
}

void AccessSettings::SetLeftHanded(bool on) {
  Save(SaveKeys::LeftHanded, on);
}

void AccessSettings::SetReducedEffects(bool on) {
  Save(SaveKeys::ReducedEffects, on);
}
