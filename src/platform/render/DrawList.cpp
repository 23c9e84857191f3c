/*
 * Holds plain pointers it does not own, so a drawable must be removed before it is destroyed.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace render {

DrawList& DrawList::Current() {
  return engine::Engine::Current().System<DrawList>();
}

void DrawList::Add(Drawable* d) {
  if (std::find(items_.begin(), items_.end(), d) == items_.end()) items_.push_back(d);
}

void DrawList::Remove(Drawable* d) {
  std::erase(items_, d);
}

void DrawList::DrawAll(Renderer& r) {
  // Iterates a copy because a Draw may add or remove drawables. One removed meanwhile is skipped
  // by the lookup below; one added waits for the next call.
  sorted_ = items_;
  std::stable_sort(sorted_.begin(), sorted_.end(),
                   [](Drawable* a, Drawable* b) { return a->DrawOrder() < b->DrawOrder(); });
  for (Drawable* d : sorted_)
    if (std::find(items_.begin(), items_.end(), d) != items_.end()) d->Draw(r);
}

}  // namespace render
