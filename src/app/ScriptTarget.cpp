/*
 * Resolves the name a UI script uses to a shown element. A plain name goes straight to the UI
 * system; "Class/field" walks every canvas for owners of that class, collects what the field
 * refers to, then searches below each owner for a match.
 */
#include "app/ScriptTarget.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace app {

// Checks the element itself and then each parent. A disabled group does not hide it, and an alpha
// of 0.1 still counts as shown.
bool IsShown(const engine::GameObject& o) {
  if (!o.activeInHierarchy() || !o.GetComponent<ui::RectTransform>()) return false;
  for (const engine::GameObject* at = &o; at; at = at->parentObject())
    if (const auto* g = at->GetComponent<ui::CanvasGroup>(); g && g->enabled() && g->alpha <= 0)
      return false;
  return true;
}

namespace {

bool HasClass(const engine::GameObject& o, std::string_view cls) {
  return std::any_of(o.components().begin(), o.components().end(),
                     [cls](const auto& c) { return engine::TypeName(typeid(*c)) == cls; });
}

// Visits a parent before its children and siblings in order. FindField relies on this, as it keeps
// the last match.
template <class F>
void Walk(engine::GameObject& o, const F& visit) {
  visit(o);
  const engine::Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i)->gameObject(), visit);
}

// True when `o` (or its transform or a component on it) is one of `targets`.
bool IsAmong(const engine::GameObject& o, const std::vector<const void*>& targets) {
  auto among = [&](const void* p) {
    return std::find(targets.begin(), targets.end(), p) != targets.end();
  };
  if (among(&o) || among(&o.transform())) return true;
  // The cast to `void` gives the address of the whole object, so a component matches whichever of
  // its base classes the pointer is held through.
  return std::any_of(o.components().begin(), o.components().end(),
                     [&](const auto& c) { return among(dynamic_cast<const void*>(c.get())); });
}

// What the field `field` of the component of class `cls` on `owner` refers
// to now; empty when the class has no such reference field.
std::vector<const void*> FieldTargets(const engine::GameObject& owner, std::string_view cls,
                                      std::string_view field) {
  std::vector<const void*> targets;
  for (const auto& c : owner.components()) {
    const auto& component = *c;  // clang warns on typeid of a dereference
    if (engine::TypeName(typeid(component)) != cls) continue;
    const content::ComponentType* type = content::ComponentRegistry::Global().Find(*c);
    const content::FieldDesc* desc = type ? type->FindField(field) : nullptr;
    // An unregistered class or unknown field adds nothing, which leaves the list empty for the
    // caller's fallback.
    if (desc && desc->referents) desc->referents(*c, targets);
  }
  return targets;
}

engine::GameObject* FindField(std::string_view cls, std::string_view field) {
  engine::GameObject* found = nullptr;
  for (const ui::Canvas* canvas : ui::UiSystem::Current().canvases())
    Walk(canvas->gameObject(), [&](engine::GameObject& owner) {
      if (!HasClass(owner, cls)) return;
      std::vector<const void*> targets = FieldTargets(owner, cls, field);
      Walk(owner, [&](engine::GameObject& o) {
        // With no targets the field text is taken as an object name, looked for only within this
        // owner.
        bool named = targets.empty() ? o.name() == field : IsAmong(o, targets);
        // Each later match replaces the earlier one, and hidden matches never do.
        if (named && IsShown(o)) found = &o;
      });
    });
  return found;
}
}  // namespace

engine::GameObject* FindScriptTarget(std::string_view target) {
  size_t slash = target.find('/');
  if (slash == std::string_view::npos) return ui::UiSystem::Current().FindShown(target);
  // Splits at the first slash: "A/b/c" means class "A" and field "b/c".
  return FindField(target.substr(0, slash), target.substr(slash + 1));
}

}  // namespace app
