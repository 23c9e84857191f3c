#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/ui/Binder.h"

namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
class ButtonBase;

/// One button of the level list: its label, a lock while out of reach and a
/// flag once passed; a tap starts that level.
class UILevelItem : public engine::ComponentOf<UILevelItem>, public ui::Bindable {
 public:
  ButtonBase* btnSelect = nullptr;
  ui::Text* txtLevel = nullptr;
  ui::Image* lockFrame = nullptr;
  ui::Image* flag = nullptr;
  /// Blocks touches while the level starts; the list's own group, so the
  /// list's next open lets the items take touches again.
  ui::CanvasGroup* _canvasGroup = nullptr;
  /// The map position of this item (0 is the tutorial).
  int32_t index = 0;

  /// Sets the position and refreshes the label, lock and flag.
  void Init(int32_t i);
  void OpenGamePlay();

  void Start() override;
  void OnDestroy() override;
  void Bind(ui::Binder& b) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Refresh();
};
