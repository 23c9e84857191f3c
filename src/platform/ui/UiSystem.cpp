/*
 * Keeps the list of canvases and answers which element is on top, for a point or for a name. Both
 * searches rank by sorting order and then by time of adding, so they agree with what is drawn
 * last. Canvases are held as plain pointers and not owned, so each must be removed before it is
 * destroyed.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace ui {

UiSystem& UiSystem::Current() {
  return engine::Engine::Current().System<UiSystem>();
}

void UiSystem::Add(Canvas* c) {
  // Adding a canvas twice keeps its first place in the list.
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::Remove(Canvas* c) {
  std::erase(canvases_, c);
}

Graphic* UiSystem::Raycast(engine::Vec2 canvasPoint) const {
  // Drawn last is on top: the highest order, and among equals the latest added.
  const Canvas* best = nullptr;
  Graphic* hit = nullptr;
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
    const Canvas* c = *it;
    // Going backwards, a canvas of equal order was added earlier and lies below the hit. Only a
    // hit sets `best`, so a canvas that was missed does not block those under it.
    if (best && c->sortingOrder <= best->sortingOrder) continue;
    if (Graphic* g = c->Raycast(canvasPoint)) {
      best = c;
      hit = g;
    }
  }
  return hit;
}

namespace {
// Depth-first in drawing order, so the last match is the one drawn on top.
void FindIn(engine::GameObject& o, std::string_view name, engine::GameObject*& found) {
  // Returning here skips the children too, as does the faded group below; a disabled group hides
  // nothing.
  if (!o.activeInHierarchy()) return;
  if (const auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && g->alpha <= 0) return;
  if (o.name() == name && o.GetComponent<RectTransform>()) found = &o;
  const engine::Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) FindIn(t.GetChild(i)->gameObject(), name, found);
}
}  // namespace

engine::GameObject* UiSystem::FindShown(std::string_view name) const {
  engine::GameObject* found = nullptr;
  // Sorts a copy so that `canvases_` keeps its adding order, which breaks ties here and in
  // Raycast.
  std::vector<const Canvas*> order(canvases_.begin(), canvases_.end());
  std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  for (const Canvas* c : order) FindIn(c->gameObject(), name, found);
  return found;
}

}  // namespace ui
