/*
 * Connects the accessibility buttons to `AccessSettings`. A tap handler only writes the setting
 * and does not touch the rows; `UpdateUI` redraws them when the component is enabled and whenever
 * `AccessSettings::Changed` is raised. The component keeps no copy of the settings, so the rows
 * also follow changes made elsewhere that raise the event.
 */
#include "ui/AccessibilityRows.h"

#include "platform/content/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/SwitchLook.h"

namespace {
constexpr ui::Color kChosen = ui::Color::Rgb(0x2F7BEA);

void ShowSwitch(ButtonBase* button, ui::Text* text, bool on) {
  switchlook::Show(button, text, on);
}

void ShowChoice(ButtonBase* button, bool chosen) {
  // An unchosen size takes its colour from `switchlook`, so restyling the off look there changes
  // the size buttons too.
  if (button) button->SetColor(chosen ? kChosen : switchlook::kOff);
}
}  // namespace

void AccessibilityRows::UpdateUI() {
  ShowSwitch(btnShake.get(), txtShake.get(), AccessSettings::ScreenShake());
  ShowSwitch(btnLeftHanded.get(), txtLeftHanded.get(), AccessSettings::LeftHanded());
  ShowSwitch(btnEffects.get(), txtEffects.get(), AccessSettings::ReducedEffects());
  // Read once, so the three size buttons are compared with the same value and at most one is
  // highlighted.
  ControlSize size = AccessSettings::Size();
  ShowChoice(btnSizeSmall.get(), size == ControlSize::Small);
  ShowChoice(btnSizeMedium.get(), size == ControlSize::Medium);
  ShowChoice(btnSizeLarge.get(), size == ControlSize::Large);
}

void AccessibilityRows::OnEnable() {
  UpdateUI();
}

void AccessibilityRows::Listen(ButtonBase* button, void (AccessibilityRows::*onClick)()) {
  // An unset button is skipped, leaving the other rows working.
  if (button) button->AddEvent(ui::Action(this, onClick));
}

void AccessibilityRows::Start() {
  Listen(btnShake.get(), &AccessibilityRows::Shake_OnClick);
  Listen(btnSizeSmall.get(), &AccessibilityRows::Small_OnClick);
  Listen(btnSizeMedium.get(), &AccessibilityRows::Medium_OnClick);
  Listen(btnSizeLarge.get(), &AccessibilityRows::Large_OnClick);
  Listen(btnLeftHanded.get(), &AccessibilityRows::LeftHanded_OnClick);
  Listen(btnEffects.get(), &AccessibilityRows::Effects_OnClick);
  // The handler captures `this`, so `OnDestroy` has to unsubscribe with the same key before the
  // component goes away.
  AccessSettings::Changed.Subscribe(this, [this] { UpdateUI(); });
}

void AccessibilityRows::OnDestroy() {
  AccessSettings::Changed.Unsubscribe(this);
}

void AccessibilityRows::Shake_OnClick() {
  // Toggles from the stored setting, not from what the button shows: if shake is on, the tap
  // stores off.
  AccessSettings::SetScreenShake(!AccessSettings::ScreenShake());
}

void AccessibilityRows::Small_OnClick() {
  AccessSettings::SetSize(ControlSize::Small);
}

void AccessibilityRows::Medium_OnClick() {
  AccessSettings::SetSize(ControlSize::Medium);
}

void AccessibilityRows::Large_OnClick() {
  AccessSettings::SetSize(ControlSize::Large);
}

void AccessibilityRows::LeftHanded_OnClick() {
  AccessSettings::SetLeftHanded(!AccessSettings::LeftHanded());
}

void AccessibilityRows::Effects_OnClick() {
  AccessSettings::SetReducedEffects(!AccessSettings::ReducedEffects());
}

// The quoted names are the keys under which content fills these fields, so renaming one here means
// renaming it in the content as well.
void AccessibilityRows::Describe(content::TypeBuilder<AccessibilityRows>& t) {
  t.Field("btnShake", &AccessibilityRows::btnShake, content::Required)
      .Field("txtShake", &AccessibilityRows::txtShake, content::Required)
      .Field("btnSizeSmall", &AccessibilityRows::btnSizeSmall, content::Required)
      .Field("btnSizeMedium", &AccessibilityRows::btnSizeMedium, content::Required)
      .Field("btnSizeLarge", &AccessibilityRows::btnSizeLarge, content::Required)
      .Field("btnLeftHanded", &AccessibilityRows::btnLeftHanded, content::Required)
      .Field("txtLeftHanded", &AccessibilityRows::txtLeftHanded, content::Required)
      .Field("btnEffects", &AccessibilityRows::btnEffects, content::Required)
      .Field("txtEffects", &AccessibilityRows::txtEffects, content::Required);
}
