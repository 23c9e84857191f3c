/*
 * Resolves names in screen data to objects and audio clips, with a depth-first search that takes
 * the first match, the starting object included.
 */
#include "platform/ui/Binder.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace ui {
namespace {
engine::GameObject* Search(engine::GameObject& o, const std::string& name) {
  if (o.name() == name) return &o;
  const engine::Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (engine::GameObject* hit = Search(t.GetChild(i)->gameObject(), name)) return hit;
  return nullptr;
}
}  // namespace

engine::GameObject* Binder::FindElement(const std::string& name) const {
  if (name.find('/') != std::string::npos) {
    engine::Transform* t = screen_.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  }
  if (engine::GameObject* below = Search(element_, name)) return below;
  // Searched second, so that when two widgets each hold an "Icon", each binds to its own.
  return Search(screen_, name);
}

void Binder::Clip(const char* key, const audio::AudioClip*& out) {
  std::string name;
  fields_.Read(key, name);
  // Outside a live load `out` stays untouched, though Read has already reported a wrong type.
  if (name.empty() || !live_ || !engine::Engine::CurrentOrNull()) return;
  out = audio::AudioSystem::Find(name);
}

}  // namespace ui
