#include "ui/PopupReward.h"

#include "platform/content/TypeBuilder.h"

void PopupReward::Describe(content::TypeBuilder<PopupReward>&) {}

// The native overlay's banners that a reward pop-up swaps come with the
// overlay ads; the pop-up's own news goes out already.
void PopupReward::OnEnable() {
  OnPopup.Raise();
}

void PopupReward::OnDisable() {
  OffPopup.Raise();
}
