#pragma once

#include <functional>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/ui/Binder.h"
#include "platform/ui/ScrollRect.h"

class ButtonBase;
class UIElementAnim;

/// The base of every screen and pop-up. Screens are built once under the
/// screen root and only switched on and off through `UIManager`. Opening and
/// closing complete on the real-time clock, so they finish while game time
/// is frozen, and never inside the call that started them.
class PanelBase : public engine::ComponentOf<PanelBase>, public ui::Bindable {
 public:
  using Callback = std::function<void()>;

  /// When set, its click runs `HomeOnClick`.
  ButtonBase* btnHome = nullptr;
  std::vector<UIElementAnim*> m_elementAnims;
  /// Scrolled back to the top whenever the screen closes.
  ui::ScrollRect* scrollRect = nullptr;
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

  void Bind(ui::Binder& b) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Show(Callback done);
  void Hide(Callback done);
  /// Runs `done` after the longest element animation, on the real-time clock.
  static void AfterLongest(float duration, Callback done);
};
