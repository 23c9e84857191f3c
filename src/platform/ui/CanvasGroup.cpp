/*
 * Decides whether input may reach an object by walking up its parents; one enabled,
 * non-interactable group is enough to refuse.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace ui {

bool CanvasGroup::AllowsInteraction(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parentObject()) {
    const CanvasGroup* g = o->GetComponent<CanvasGroup>();
    if (g && g->enabled() && !g->interactable) return false;
  }
  return true;
}

}  // namespace ui
