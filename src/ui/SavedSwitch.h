#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}
class ButtonBase;

/// The saved on-off choices that a settings row switches.
enum class SavedChoice {
  /// The ghost of the best run rides along ("ghost_on").
  Ghost,
  /// The frame-rate readout is shown ("fps_on").
  FrameRate,
};

/// A settings row that switches one saved choice on or off, saved on the
/// tap; its label tells the state.
class SavedSwitch : public content::Registered<SavedSwitch> {
 public:
  static void Describe(content::TypeBuilder<SavedSwitch>& t);
  /// Raised after any row has changed its choice.
  static inline engine::Event<> Changed;
  static bool IsOn(SavedChoice choice);

  engine::Ref<ButtonBase> btnSwitch;
  engine::Ref<ui::Text> txtSwitch;
  SavedChoice key = SavedChoice::Ghost;

  void Toggle();

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
};
