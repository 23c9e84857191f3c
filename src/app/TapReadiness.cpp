/*
 * Explains why a tap on an element would do nothing. It finds the component that would handle the
 * tap, then tests the screens, ads, covering elements and the button's own state in turn.
 */
#include "app/TapReadiness.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/TestAdSurface.h"
#include "platform/ui/InputDispatcher.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiSystem.h"
#include "ui/ButtonBase.h"
#include "ui/UIManager.h"

namespace app {

// The nearest active handler wins, starting at the element and going up its parents, so a label
// inside a button yields the button.
engine::Component* TapHandlerOf(engine::GameObject& element) {
  for (engine::GameObject* o = &element; o; o = o->parentObject())
    for (const auto& c : o->components())
      if (c->isActiveAndEnabled() && dynamic_cast<ui::PointerHandler*>(c.get())) return c.get();
  return nullptr;
}

// The first obstacle found is the one reported; an empty string means none was found.
std::string WhyNoTap(engine::Engine& engine, engine::GameObject& element, engine::Vec2 at) {
  engine::Component* handler = TapHandlerOf(element);
  if (!handler) return "nothing there takes taps";
  const UIManager* screens = UIManager::Instance;
  if (screens && screens->_eventSystem && !screens->_eventSystem->isActiveAndEnabled())
    return "the screens take no input now";
  if (const auto* ads = engine.FindSystem<sdk::TestAdSurface>(); ads && ads->IsPresenting())
    return "an ad is showing";
  if (!engine.System<ui::UiSystem>().router().Reaches(*handler, at))
    return "something else takes taps there (a screen still opening or one on top)";
  const auto* button = dynamic_cast<const ButtonBase*>(handler);
  // A dimmed button with a `whyDimmed` text is not reported as an obstacle.
  if (button && !button->interactable && button->whyDimmed.empty()) return "it is dimmed";
  return {};
}

}  // namespace app
