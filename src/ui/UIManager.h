#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/content/Registered.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeName.h"
#include "ui/PanelBase.h"
#include "uistate/Screens.h"

namespace ui {
class InputDispatcher;
class Text;
}  // namespace ui
class PanelRating;

/// The screen registry on the screen root: finds every screen below the root
/// when created, keeps them by class name, chooses the first screen, and is
/// the only way to open, close or reach a screen.
class UIManager : public content::Registered<UIManager>, public Screens {
 public:
  static void Describe(content::TypeBuilder<UIManager>& t);
  using Callback = PanelBase::Callback;
  static inline engine::InstanceSlot<UIManager> Instance;

  /// The rating prompt, which is not a screen of the registry.
  engine::Ref<PanelRating> Rate;
  /// Switched off by `Ignore(true)`.
  engine::Ref<ui::InputDispatcher> _eventSystem;
  /// Shows the frame-rate readout, while the settings switch it on.
  engine::Ref<ui::Text> fpsText;
  /// False leaves the first screen to the caller (a level started from the
  /// command line); read when the manager is created.
  bool chooseFirstScreen = true;
  /// Smoothed real frame time.
  float deltaTime = 0;

  /// Opens the screen of class T; a class never registered is logged and
  /// its callback dropped.
  template <class T>
  void Show(Callback callBack = {}) {
    ShowByName(engine::TypeName(typeid(T)), std::move(callBack));
  }
  template <class T>
  void Hide(Callback callBack = {}) {
    HideByName(engine::TypeName(typeid(T)), std::move(callBack));
  }
  /// The registered screen of class T; asking for one never registered
  /// throws, ending the calling operation.
  template <class T>
  T& Get() const {
    std::string name = engine::TypeName(typeid(T));
    auto* screen = dynamic_cast<T*>(Find(name));
    if (!screen) throw std::out_of_range(name + " is not a registered screen");
    return *screen;
  }
  /// The same by class name, for screens whose class this code cannot name.
  void ShowByName(const std::string& name, Callback callBack) override;
  void HideByName(const std::string& name, Callback callBack);
  /// Calls `operation` (a named operation of the screen's registered class)
  /// on the screen registered under `name`, for code that cannot name the
  /// screen's class. A screen not registered is logged like `Show` and
  /// skipped; a registered screen without that operation throws.
  void Call(const std::string& name, const std::string& operation) override;
  /// The screen registered under `name`, or null.
  PanelBase* Find(const std::string& name) const;
  /// Switches the UI input dispatcher off (true) or on (false).
  void Ignore(bool isIgnore);
  void ShowSetting();
  /// The rating prompt, without the level test.
  void ShowRate();
  const std::vector<PanelBase*>& panels() const { return _panelBases; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Register();
  void ChooseFirstScreen();
  /// The readout follows its settings switch.
  void ShowFps();

  std::vector<PanelBase*> _panelBases;
  std::map<std::string, PanelBase*> _mapper;
  /// The tutorial started at once: the banner area is asked for at Start.
  bool bannerAtStart_ = false;
  long shownFps_ = -1;  // the rate the readout shows
};
