/*
 * Reads and writes one boolean in the current save store; both methods share one key, whose
 * default is false.
 */
#include "uistate/PanelRatingState.h"

#include "platform/store/SaveStore.h"
#include "platform/store/TypedKey.h"

namespace {
constexpr store::TypedKey<bool> kIsCallShowRate{"PanelRating_IsCallShowRate", false};
}

bool PanelRatingState::IsCallShowRate() {
  return store::SaveStore::Current().Get(kIsCallShowRate);
}

void PanelRatingState::SetIsCallShowRate(bool value) {
  store::SaveStore::Current().Set(kIsCallShowRate, value);
}
