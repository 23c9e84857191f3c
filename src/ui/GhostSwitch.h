#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}
class ButtonBase;

/// The settings row that lets the ghost of the best run ride along or not
/// (saved); its label tells the state.
class GhostSwitch : public content::Registered<GhostSwitch> {
 public:
  static void Describe(content::TypeBuilder<GhostSwitch>& t);
  engine::Ref<ButtonBase> btnGhost;
  engine::Ref<ui::Text> txtGhost;

  void Toggle();

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
};
