#include "platform/ui/InputDispatcher.h"

#include "platform/engine/Engine.h"
#include "platform/ui/UiSystem.h"

namespace ui {

void InputDispatcher::LateUpdate() {
  engine::Engine& e = *gameObject().engine();
  PointerRouter& router = e.System<UiSystem>().router();
  // Index loop: a handler may push more events (they are handled this frame too).
  const auto& events = e.input().Pointers();
  for (size_t i = 0; i < events.size(); ++i) {
    engine::PointerEvent ev = events[i];
    if (!isActiveAndEnabled()) return;
    if (ev.consumed) continue;
    router.Handle(ev);
  }
}

void InputDispatcher::OnDisable() {
  if (engine::Engine* e = gameObject().engine()) e->System<UiSystem>().router().ReleaseAll();
}

}  // namespace ui
