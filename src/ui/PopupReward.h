#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Event.h"

/// Marks a reward pop-up: tells whoever listens when it comes and goes.
class PopupReward : public content::Registered<PopupReward> {
 public:
  static void Describe(content::TypeBuilder<PopupReward>& t);
  static inline engine::Event<> OnPopup;
  static inline engine::Event<> OffPopup;

  void OnEnable() override;
  void OnDisable() override;
};
