/*
 * Draws a tree of UI elements and finds the graphic under a point, with two recursive walks that
 * mirror each other. Drawing goes parent first and children in order; hit testing goes through the
 * children backwards and then the parent, so what was painted last is hit first. Both walks apply
 * groups and masks on the way down, and a change to one order needs the same change in the other.
 * A canvas takes part in drawing and input only between being enabled and disabled.
 */
#include "platform/ui/Canvas.h"

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/DrawList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ClipScope.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiSystem.h"

namespace ui {
namespace {
using engine::GameObject;
using engine::Vec2;

// A disabled group counts as no group, so its alpha and flags stop applying.
const CanvasGroup* GroupOf(const GameObject& o) {
  const CanvasGroup* g = o.GetComponent<CanvasGroup>();
  return g && g->enabled() ? g : nullptr;
}

// Null means no clipping: no mask, a disabled one, or an object without a rectangle.
const RectTransform* MaskOf(const GameObject& o) {
  const RectMask* m = o.GetComponent<RectMask>();
  return m && m->enabled() ? o.GetComponent<RectTransform>() : nullptr;
}

void DrawTree(const GameObject& o, render::Renderer& r, float alpha) {
  if (!o.activeInHierarchy()) return;
  // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 draws at 0.25.
  if (const CanvasGroup* g = GroupOf(o)) alpha *= g->alpha;
  // Skips the whole subtree. `HitTree` does not look at alpha, so fading a group out does not by
  // itself stop it taking hits.
  if (alpha <= 0) return;
  for (const auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) g->DrawGraphic(r, alpha);
  // Set after the object's own graphics are drawn, so a mask cuts only its children. It lives
  // until the return, which puts the previous clip back after the last child.
  std::optional<ClipScope> clip;
  if (const RectTransform* mask = MaskOf(o)) {
    clip.emplace(r, mask->CanvasBounds());
    if (!clip->visible()) return;
  }
  const engine::Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) DrawTree(t.GetChild(i)->gameObject(), r, alpha);
}

Graphic* HitTree(const GameObject& o, Vec2 p) {
  if (!o.activeInHierarchy()) return nullptr;
  // Only `blocksRaycasts` lets a pointer through; `interactable` plays no part in choosing the
  // hit.
  if (const CanvasGroup* g = GroupOf(o); g && !g->blocksRaycasts) return nullptr;
  const RectTransform* mask = MaskOf(o);
  // Outside the mask the children are skipped, as they are not drawn there, but the object's own
  // graphics are still tested below.
  if (!mask || mask->Contains(p)) {
    const engine::Transform& t = o.transform();
    for (int i = t.childCount() - 1; i >= 0; --i)
      if (Graphic* hit = HitTree(t.GetChild(i)->gameObject(), p)) return hit;
  }
  const auto& comps = o.components();
  // Backwards, because a later component draws over an earlier one.
  for (auto it = comps.rbegin(); it != comps.rend(); ++it)
    if (auto* g = dynamic_cast<Graphic*>(it->get()); g && g->enabled() && g->Raycast(p)) return g;
  return nullptr;
}
}  // namespace

Canvas* Canvas::AddTo(GameObject& object) {
  auto* rt = object.GetComponent<RectTransform>();
  if (!rt) rt = object.AddComponent<RectTransform>();
  rt->pivot = {0.5f, 0.5f};
  Canvas* canvas = object.AddComponent<Canvas>();
  canvas->FitShape();
  return canvas;
}

// Cheap to call every frame: it returns at once while the size is unchanged.
void Canvas::FitShape() {
  auto* rt = GetComponent<RectTransform>();
  Vec2 size{static_cast<float>(render::CanvasShape::width()),
            static_cast<float>(render::CanvasShape::height())};
  if (!rt || rt->sizeDelta == size) return;
  rt->sizeDelta = size;
  // With the pivot in the middle, half the size puts the rectangle's low corner at the origin: a
  // 1280 by 720 canvas sits at (640, 360).
  transform().SetLocalPosition(size * 0.5f);
  for (int i = 0; i < transform().childCount(); ++i)
    if (auto* child = transform().GetChild(i)->gameObject().GetComponent<RectTransform>())
      child->Relayout();
}

void Canvas::OnEnable() {
  render::DrawList::Current().Add(this);
  UiSystem::Current().Add(this);
}

void Canvas::OnDisable() {
  render::DrawList::Current().Remove(this);
  UiSystem::Current().Remove(this);
}

int Canvas::DrawOrder() const {
  // `sortingOrder` is an offset from the UI layer's base, so a negative value sorts below that
  // base.
  return static_cast<int>(render::DrawLayer::Ui) + sortingOrder;
}

void Canvas::Draw(render::Renderer& r) {
  // The window may have changed shape since the last frame.
  FitShape();
  DrawTree(gameObject(), r, 1.0f);
}

Graphic* Canvas::Raycast(Vec2 canvasPoint) const {
  return HitTree(gameObject(), canvasPoint);
}

}  // namespace ui
