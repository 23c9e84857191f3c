#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

namespace ui {

UiSystem& UiSystem::Current() {
  return engine::Engine::Current().System<UiSystem>();
}

void UiSystem::Add(Canvas* c) {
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
    if (best && c->sortingOrder <= best->sortingOrder) continue;
    if (Graphic* g = c->Raycast(canvasPoint)) {
      best = c;
      hit = g;
    }
  }
  return hit;
}

}  // namespace ui
