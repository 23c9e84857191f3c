#pragma once

#include "platform/content/Registered.h"
#include "ui/PanelBase.h"

namespace content {
class ComponentType;
}
namespace engine {
class GameObject;
}
namespace ui {
class Image;
class Text;
}  // namespace ui
class Control;

/// The overlay of a level run: the driving controls, pause, replay and home,
/// and the pointing hands of the tutorial level.
class PanelGamePlay : public content::Registered<PanelGamePlay, PanelBase> {
 public:
  static const content::ComponentType& kType;

  ButtonBase* btnPause = nullptr;
  /// Hidden on bonus maps.
  ButtonBase* btnReplay = nullptr;
  engine::GameObject* rightHand = nullptr;
  engine::GameObject* leftHand = nullptr;
  engine::GameObject* jumpHand = nullptr;
  Control* gameControl = nullptr;
  ui::Image* BG = nullptr;
  ui::Text* txtTut = nullptr;

  void ActiveMe(Callback callBack) override;
  void ActiveAction();
  void DeActiveAction();
  void ActiveJump();
  void DeActiveJump();
  /// The replay button is shown exactly on normal maps.
  void UpdateUI();
  void ShowRightHand();
  void ShowLeftHand();
  void ShowJumpHand();
  void HideRightHand();
  void HideLeftHand();
  void HideJumpHand();
  void PauseOnClick();
  void ReplayOnClick();
  void HomeOnClick() override;

  void AddEvent() override;
  void RemoveEvent() override;
  void Bind(ui::Binder& b) override;
};
