#include "app/ScreenKeys.h"

#include <algorithm>
#include <span>

#include "core/GamePlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeName.h"
#include "platform/sdk/TestAdSurface.h"
#include "platform/ui/InputDispatcher.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "rewards/PanelDailyReward.h"
#include "rewards/PanelLuckyPopup.h"
#include "rewards/PanelShop.h"
#include "ui/ButtonBase.h"
#include "ui/PanelGamePlay.h"
#include "ui/PanelLevel.h"
#include "ui/PanelPause.h"
#include "ui/PanelSetting.h"
#include "ui/PanelWatch.h"
#include "ui/TransitionScene.h"
#include "ui/UIManager.h"

namespace app {
namespace {

using ButtonOfScreen = ButtonBase* (*)(const UIManager&);

// The button `field` of the registered screen `Screen`, while it is open.
template <class Screen, auto field>
ButtonBase* ButtonOf(const UIManager& screens) {
  auto* screen = dynamic_cast<Screen*>(screens.Find(engine::TypeName(typeid(Screen))));
  return screen && screen->IsShowing ? (screen->*field).get() : nullptr;
}

// The pause pop-up counts as open only until its close starts.
ButtonBase* PauseResume(const UIManager& screens) {
  return PanelPause::IsShow ? ButtonOf<PanelPause, &PanelPause::btnClose>(screens) : nullptr;
}

// Top-most first. Each button is pressed only where a tap would reach it, so
// a screen under a pop-up's dim is never pressed; the order settles which
// wins where two could be reached.
constexpr ButtonOfScreen kPauseButtons[] = {
    PauseResume,
    ButtonOf<PanelGamePlay, &PanelGamePlay::btnPause>,
};
constexpr ButtonOfScreen kBackButtons[] = {
    ButtonOf<PanelWatch, &PanelWatch::btnBack>,
    ButtonOf<PanelLuckyPopup, &PanelLuckyPopup::btnCloseRewardFrame>,
    ButtonOf<PanelLuckyPopup, &PanelLuckyPopup::btnClose>,
    ButtonOf<PanelDailyReward, &PanelDailyReward::btnClose>,
    ButtonOf<PanelSetting, &PanelSetting::btnClose>,
    PauseResume,
    ButtonOf<PanelShop, &PanelBase::btnHome>,
    ButtonOf<PanelLevel, &PanelLevel::btnBack>,
};

std::span<const ButtonOfScreen> ButtonsOf(PlayerAction action) {
  if (action == PlayerAction::Pause) return kPauseButtons;
  if (action == PlayerAction::Back) return kBackButtons;
  return {};
}

bool ScreensTakeKeys(engine::Engine& engine, const UIManager& screens, PlayerAction action) {
  // The watch view hides the pause button as well; a watched run never pauses.
  if (action == PlayerAction::Pause && GamePlay::Instance && GamePlay::Instance->IsWatching)
    return false;
  if (!screens._eventSystem || !screens._eventSystem->isActiveAndEnabled()) return false;
  if (const auto* ads = engine.FindSystem<sdk::TestAdSurface>(); ads && ads->IsPresenting())
    return false;
  const auto& panels = screens.panels();
  return std::none_of(panels.begin(), panels.end(), [](const PanelBase* p) {
    return p->IsMoving() || (p->IsShowing && dynamic_cast<const TransitionScene*>(p));
  });
}

}  // namespace

bool ScreenKeys::Press(engine::Engine& engine, PlayerAction action) {
  const UIManager* screens = UIManager::Instance;
  std::span<const ButtonOfScreen> buttons = ButtonsOf(action);
  if (!screens || buttons.empty() || !ScreensTakeKeys(engine, *screens, action)) return false;
  ui::PointerRouter& router = engine.System<ui::UiSystem>().router();
  for (ButtonOfScreen find : buttons) {
    ButtonBase* button = find(*screens);
    const auto* rect = button ? button->GetComponent<ui::RectTransform>() : nullptr;
    if (!rect || !router.Reaches(*button, rect->CanvasCenter())) continue;
    // The top-most button answers even when disabled: a tap would do nothing.
    return button->interactable && router.TapOnly(*button, rect->CanvasCenter());
  }
  return false;
}

}  // namespace app
