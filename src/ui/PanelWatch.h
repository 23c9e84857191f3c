#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/PanelBase.h"

namespace ui {
class Image;
}

/// The bar over a watched run: how far it has played and the way back to
/// the result screen.
class PanelWatch : public content::Registered<PanelWatch, PanelBase> {
 public:
  static void Describe(content::TypeBuilder<PanelWatch>& t);
  /// The player asked to leave the watch.
  static inline engine::Event<> BackAsked;

  engine::Ref<ButtonBase> btnBack;
  /// Filled as the run plays.
  engine::Ref<ui::Image> progress;

  /// `done` of the run played (0..1).
  void SetProgress(float done);
  void BackOnClick();

  void AddEvent() override;
  void RemoveEvent() override;
};
