#pragma once

#include "core/AccessSettings.h"
#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}
class ButtonBase;

/// The settings screen's accessibility rows: screen shake, control size,
/// left-handed layout and reduced effects. Each tap saves at once; the rows
/// show the saved choices whenever the screen opens.
class AccessibilityRows : public content::Registered<AccessibilityRows> {
 public:
  static void Describe(content::TypeBuilder<AccessibilityRows>& t);

  engine::Ref<ButtonBase> btnShake;
  engine::Ref<ui::Text> txtShake;
  engine::Ref<ButtonBase> btnSizeSmall;
  engine::Ref<ButtonBase> btnSizeMedium;
  engine::Ref<ButtonBase> btnSizeLarge;
  engine::Ref<ButtonBase> btnLeftHanded;
  engine::Ref<ui::Text> txtLeftHanded;
  engine::Ref<ButtonBase> btnEffects;
  engine::Ref<ui::Text> txtEffects;

  /// Every row shows its saved choice.
  void UpdateUI();

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Listen(ButtonBase* button, void (AccessibilityRows::*onClick)());
  void Shake_OnClick();
  void Small_OnClick();
  void Medium_OnClick();
  void Large_OnClick();
  void LeftHanded_OnClick();
  void Effects_OnClick();
};
