#include "app/ScriptTarget.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace app {
namespace {
bool IsShown(const engine::GameObject& o) {
  if (!o.activeInHierarchy() || !o.GetComponent<ui::RectTransform>()) return false;
  for (const engine::GameObject* at = &o; at; at = at->parentObject())
    if (const auto* g = at->GetComponent<ui::CanvasGroup>(); g && g->enabled() && g->alpha <= 0)
      return false;
  return true;
}

bool HasClass(const engine::GameObject& o, std::string_view cls) {
  return std::any_of(o.components().begin(), o.components().end(),
                     [cls](const auto& c) { return engine::TypeName(typeid(*c)) == cls; });
}

template <class F>
void Walk(engine::GameObject& o, const F& visit) {
  visit(o);
  const engine::Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i)->gameObject(), visit);
}

engine::GameObject* FindField(std::string_view cls, std::string_view field) {
  engine::GameObject* found = nullptr;
  for (const ui::Canvas* canvas : ui::UiSystem::Current().canvases())
    Walk(canvas->gameObject(), [&](engine::GameObject& owner) {
      if (!HasClass(owner, cls)) return;
      Walk(owner, [&](engine::GameObject& o) {
        if (o.name() == field && IsShown(o)) found = &o;
      });
    });
  return found;
}
}  // namespace

engine::GameObject* FindScriptTarget(std::string_view target) {
  size_t slash = target.find('/');
  if (slash == std::string_view::npos) return ui::UiSystem::Current().FindShown(target);
  return FindField(target.substr(0, slash), target.substr(slash + 1));
}

}  // namespace app
