#pragma once

#include <string>

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}
class ButtonBase;

/// The settings screen's keys row: each cell shows the keys of one action;
/// a tap makes it wait for the next key pressed ("Press a key"), which becomes
/// that action's key and is saved. A second tap, or closing the screen,
/// stops the wait. Without keyboard bindings (`KeyRemap`) the cells show a
/// dash and taps do nothing.
class KeyRemapRow : public content::Registered<KeyRemapRow> {
 public:
  static void Describe(content::TypeBuilder<KeyRemapRow>& t);
  static constexpr const char* kWaiting = "settings.key.waiting";

  engine::Ref<ButtonBase> btnLeft;
  engine::Ref<ui::Text> txtLeft;
  engine::Ref<ButtonBase> btnRight;
  engine::Ref<ui::Text> txtRight;
  engine::Ref<ButtonBase> btnJump;
  engine::Ref<ui::Text> txtJump;
  engine::Ref<ButtonBase> btnPause;
  engine::Ref<ui::Text> txtPause;

  /// Every cell shows its action's keys, or the wait.
  void UpdateUI();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Tap(const std::string& action);
  std::string waiting_;
};
