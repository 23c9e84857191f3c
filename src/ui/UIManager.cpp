/*
 * Keeps the screens below its object in a map by class name and routes opening, closing and named
 * operations through it. `Awake` fills the map and then picks the first screen, so the screens
 * must already be children when this component wakes. `Start` sets the target frame rate and asks
 * for a banner that had to wait, and `Update` keeps the frame-rate label current. `ShowByName`,
 * `HideByName` and `Call` all go through `Find` and only log a warning for an unknown name.
 */
#include "ui/UIManager.h"

#include <fmt/format.h>

#include <cmath>

#include "ads/NativeOverlayCollapController.h"
#include "core/GamePlay.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Strings.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/InputDispatcher.h"
#include "platform/ui/Text.h"
#include "rider/ChacracterBase.h"
#include "ui/PanelRating.h"
#include "ui/SavedSwitch.h"

void UIManager::Describe(content::TypeBuilder<UIManager>& t) {
  // The screens themselves are found again when a copy wakes.
  t.Internal("_eventSystem", &UIManager::_eventSystem)
      .Internal("fpsText", &UIManager::fpsText)
      .Internal("Rate", &UIManager::Rate);
}

namespace {
// Exponential smoothing settles a few float steps short of the true frame
// time; without this slack a steady 60 frames a second would read 61.
constexpr float kFpsSlack = 1e-3f;
}  // namespace

void UIManager::Awake() {
  Instance.Set(this);
  Current.Set(this);
  // Has to come before `ChooseFirstScreen`, which finds its screen in the map filled here.
  Register();
  ShowFps();
  SavedSwitch::Changed.Subscribe(this, [this] { ShowFps(); });
  ChacracterBase::LoseScreenDue.Subscribe(this, [this] { ShowByName("PanelWinLose", {}); });
  ChooseFirstScreen();
}

void UIManager::OnDestroy() {
  SavedSwitch::Changed.Unsubscribe(this);
}

void UIManager::ShowFps() {
  if (fpsText) fpsText->gameObject().SetActive(SavedSwitch::IsOn(SavedChoice::FrameRate));
}

void UIManager::Register() {
  gameObject().GetComponentsInChildren(_panelBases, true);
  // A prompt that is already set is kept; the search only fills an empty reference.
  if (!Rate) Rate = gameObject().GetComponentInChildren<PanelRating>(true);
  for (PanelBase* panel : _panelBases) {
    // `typeid(*panel)` gives the object's actual class, so `Show<T>` finds a screen by its exact
    // class and not by a base class.
    std::string name = engine::TypeName(typeid(*panel));
    // The first screen found of a class keeps the name. A later one stays in `_panelBases` but
    // cannot be reached by name.
    if (_mapper.count(name)) {
      engine::Log::Warning(name + "has been register !");
      continue;
    }
    _mapper[name] = panel;
  }
}

void UIManager::ChooseFirstScreen() {
  if (!chooseFirstScreen) return;
  // The tutorial skips the home screen and runs its `PlayGame` directly. `Find` is tested first
  // because `Call` would only log a missing screen, leaving nothing started.
  if (GamePlay::Instance && GamePlay::Instance->IsTutorial() && Find("PanelHome")) {
    Call("PanelHome", "PlayGame");
    // The ad layer below this root wakes after it: the banner comes at Start.
    bannerAtStart_ = true;
    return;
  }
  ShowByName("PanelHome", {});
}

void UIManager::Start() {
  engine::Time::SetTargetFrameRate(60);
  if (bannerAtStart_ && NativeOverlayCollapController::I)
    NativeOverlayCollapController::I->ShowBanner();
}

void UIManager::Update() {
  // Each frame closes a tenth of the gap to the real frame time. Starting from 0, a first frame of
  // 1/60 s gives 1/600 s, so the readout begins near 600 and falls towards 60.
  deltaTime += (engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
  // The average is 0 until time has passed, and the division below needs it positive.
  if (!fpsText || deltaTime <= 0) return;
  // Rounded up after the slack: 60.0005 becomes 59.9995 and reads 60, while 60.4 reads 61.
  auto fps = static_cast<long>(std::ceil(1.0f / deltaTime - kFpsSlack));
  // Written only when it changes: at a steady rate it shows one number.
  if (fps == shownFps_) return;
  shownFps_ = fps;
  fpsText->text = content::Strings::Format("hud.fps", {int64_t{fps}});
}

PanelBase* UIManager::Find(const std::string& name) const {
  auto it = _mapper.find(name);
  return it == _mapper.end() ? nullptr : it->second;
}

void UIManager::ShowByName(const std::string& name, Callback callBack) {
  PanelBase* panel = Find(name);
  if (!panel) return engine::Log::Warning(name + " not register");
  panel->ActiveMe(std::move(callBack));
}

void UIManager::HideByName(const std::string& name, Callback callBack) {
  PanelBase* panel = Find(name);
  if (!panel) return engine::Log::Warning(name + "not register");
  panel->DeActiveMe(std::move(callBack));
}

void UIManager::Call(const std::string& name, const std::string& operation) {
  PanelBase* panel = Find(name);
  if (!panel) return engine::Log::Warning(name + " not register");
  // An unregistered class and an unknown operation both leave `op` null and end in the same throw.
  const content::ComponentType* type = content::ComponentRegistry::Global().Find(*panel);
  const content::Operation* op = type ? type->FindOperation(operation) : nullptr;
  if (!op) throw std::logic_error(name + " has no operation " + operation);
  op->call(*panel, {});
}

void UIManager::Ignore(bool isIgnore) {
  if (_eventSystem) _eventSystem->SetEnabled(!isIgnore);
  engine::Log::Error(std::string("isIgnore : ") + (isIgnore ? "True" : "False"));
}

void UIManager::ShowRate() {
  if (Rate) Rate->ShowIfSatisfiedCondition(true);
}

void UIManager::ShowSetting() {
  ShowByName("PanelSetting", {});
}
