#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}
namespace ui {
class Text;
}
class ButtonBase;

/// Says why a dimmed button does nothing: a tap on one that has a reason
/// shows it for a moment just above the button, over every screen.
class DimmedNotice : public engine::ComponentOf<DimmedNotice> {
 public:
  /// How long the reason stays, in real seconds.
  static constexpr double kShownSeconds = 2.0;

  /// The notice, hidden, as the last element of `root` (drawn on top).
  static DimmedNotice& AddTo(engine::GameObject& root);
  /// The reason on screen, or empty.
  const std::string& Shown() const;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Show(const ButtonBase& button);

  engine::Ref<engine::GameObject> pill_;
  engine::Ref<ui::Text> label_;
  double hideAt_ = 0;
};
