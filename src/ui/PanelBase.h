#pragma once

#include <functional>
#include <vector>

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollRect.h"

class ButtonBase;
class UIElementAnim;

/// The base of every screen and pop-up. Screens are built once under the
/// screen root and only switched on and off through `UIManager`. Opening and
/// closing complete on the real-time clock, so they finish while game time
/// is frozen, and never inside the call that started them.
class PanelBase : public content::Registered<PanelBase> {
 public:
  using Callback = std::function<void()>;
  /// How long a panel's closing clip plays before it is switched off.
  static constexpr float kCloseSeconds = 0.5f;

  static void Describe(content::TypeBuilder<PanelBase>& t);

  /// When set, its click runs `HomeOnClick`.
  engine::Ref<ButtonBase> btnHome;
  std::vector<engine::Ref<UIElementAnim>> m_elementAnims;
  /// Scrolled back to the top whenever the screen closes.
  engine::Ref<ui::ScrollRect> scrollRect;
  /// True from the start of `ActiveMe` until the end of `DeActiveMe`.
  bool IsShowing = false;

  void Start() override;
  void OnDestroy() override;
  /// Opens the screen; `callBack` runs when the opening completes.
  virtual void ActiveMe(Callback callBack);
  /// Closes the screen; it stays shown until the closing completes, then it
  /// is switched off and `callBack` runs.
  virtual void DeActiveMe(Callback callBack);
  /// Binds the screen's buttons (the first time it becomes active).
  virtual void AddEvent();
  virtual void RemoveEvent();
  virtual void HomeOnClick() {}
  /// An opening or closing started here has not completed yet.
  bool IsMoving() const { return moving_ > 0; }

 private:
  /// Counts `done` as a move until it runs.
  Callback Moving(Callback done);
  void Show(Callback done);
  void Hide(Callback done);
  /// Runs `done` after the longest element animation, on the real-time clock.
  void AfterLongest(float duration, Callback done);
  int moving_ = 0;
};
