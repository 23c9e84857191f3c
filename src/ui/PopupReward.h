#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Binder.h"

/// Marks a reward pop-up: tells whoever listens when it comes and goes.
class PopupReward : public engine::ComponentOf<PopupReward>, public ui::Bindable {
 public:
  static inline engine::Event<> OnPopup;
  static inline engine::Event<> OffPopup;

  void OnEnable() override { OnPopup.Raise(); }
  void OnDisable() override { OffPopup.Raise(); }
  void Bind(ui::Binder&) override {}
};
