#pragma once

#include "level/base/TutorialHands.h"
#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"
#include "ui/PanelBase.h"
#include "ui/PlayCover.h"

namespace engine {
class GameObject;
}
namespace ui {
class Image;
class Text;
}  // namespace ui
class Control;

/// The overlay of a level run: the driving controls, pause, replay and home,
/// and the pointing hands of the tutorial level, which the tutorial's hint
/// zones drive while the overlay exists.
class PanelGamePlay : public content::Registered<PanelGamePlay, PanelBase>, public TutorialHands {
 public:
  static void Describe(content::TypeBuilder<PanelGamePlay>& t);

  engine::Ref<ButtonBase> btnPause;
  /// Hidden on bonus maps.
  engine::Ref<ButtonBase> btnReplay;
  engine::Ref<engine::GameObject> rightHand;
  engine::Ref<engine::GameObject> leftHand;
  engine::Ref<engine::GameObject> jumpHand;
  engine::Ref<Control> gameControl;
  engine::Ref<ui::Image> BG;
  engine::Ref<ui::Text> txtTut;

  void ActiveMe(Callback callBack) override;
  void ActiveAction();
  void DeActiveAction();
  void ActiveJump();
  void DeActiveJump();
  /// The replay button is shown exactly on normal maps.
  void UpdateUI();
  /// A watched run hides the buttons and the driving controls.
  void SetWatching(bool watching);
  /// The hints show only while the first-play tutorial is pending, and not
  /// over a watched run.
  void ShowRightHand() override;
  void ShowLeftHand() override;
  void ShowJumpHand() override;
  void HideRightHand() override;
  void HideLeftHand() override;
  void HideJumpHand() override;
  void PauseOnClick();
  void ReplayOnClick();
  void HomeOnClick() override;

  void Awake() override;
  /// Tells the camera what the overlay covers, so the road stays clear of it.
  void LateUpdate() override;
  void OnDestroy() override;
  void AddEvent() override;
  void RemoveEvent() override;

 private:
  /// A new map starts with every hand and the hint text off, but the
  /// tutorial's, which starts with its first hint.
  void StartHints();
  PlayCover cover_;
};
