/*
 * Draws the supports of a prop: one post, or two joined by a beam when spread is above zero. Each
 * Draw first has Fit settle where the posts stand and then builds the mesh from the stored ends,
 * so Fit must run before DrawPost. The ray cast for the ground is repeated only when a post's top
 * has moved.
 */
#include "level/scenery/Mount.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ColorCodec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace {
using engine::Vec2;
}  // namespace

void Mount::Describe(content::TypeBuilder<Mount>& t) {
  t.Field("from", &Mount::from)
      .Field("spread", &Mount::spread)
      .Field("width", &Mount::width)
      .Field("foot", &Mount::foot)
      .Field("reach", &Mount::reach)
      .Field("color", &Mount::color)
      .Field("light", &Mount::light)
      .Field("sortingOrder", &Mount::sortingOrder);
}

void Mount::OnEnable() {
  render::DrawList::Current().Add(this);
}

void Mount::OnDisable() {
  render::DrawList::Current().Remove(this);
}

int Mount::DrawOrder() const {
  return static_cast<int>(render::DrawLayer::World) + sortingOrder;
}

void Mount::Fit(Post& post, Vec2 top) const {
  // Props that move (a lift) refit their posts; still ones ask once.
  if (post.top && Vec2::Distance(*post.top, top) <= 0.01f) return;
  // Stored only on a refit, so the check above measures from the last fit and not the last frame,
  // and slow motion still adds up to a new one.
  post.top = top;
  // From a little above, so a prop set on the ground finds that ground.
  Vec2 start = top + Vec2{0, 0.25f}, end = top - Vec2{0, reach};
  // When the ray hits nothing the post runs its full reach, so foot has a value after every fit
  // and DrawPost can read it.
  post.foot = physics::PhysicsWorld::Of(gameObject()).RaycastStatic(start, end).value_or(end);
}

void Mount::DrawPost(render::Renderer& r, const Post& post) {
  Vec2 a = r.WorldToScreen(*post.top), b = r.WorldToScreen(*post.foot);
  float w = r.WorldToPixels(width);
  mesh_.Rect({a.x - w * 0.5f, a.y}, {w, b.y - a.y}, color);
  mesh_.Rect({a.x - w * 0.5f, a.y}, {w * 0.3f, b.y - a.y}, light);
  if (foot <= 0) return;
  float f = r.WorldToPixels(foot), h = r.WorldToPixels(0.5f);
  mesh_.Rect({b.x - f * 0.5f, b.y - h}, {f, h}, color);
  mesh_.Rect({b.x - f * 0.5f, b.y - h}, {f, h * 0.3f}, light);
}

void Mount::Draw(render::Renderer& r) {
  Vec2 top = transform().position() + from;
  Vec2 half{spread * 0.5f, 0};
  int count = spread > 0 ? 2 : 1;
  Fit(posts_[0], count == 2 ? top - half : top);
  if (count == 2) Fit(posts_[1], top + half);
  mesh_.Clear();
  for (int i = 0; i < count; ++i) DrawPost(r, posts_[i]);
  if (count == 2) {
    // The beam reaches one width past the middle of each post and is centred on their tops: with a
    // width of 0.5 and a spread of 4 it is 5 long and 0.6 high, starting 0.3 above.
    Vec2 a = r.WorldToScreen(top - half - Vec2{width, -width * 0.6f});
    Vec2 size = Vec2{spread + 2 * width, 1.2f * width} * r.worldView().pixelsPerUnit;
    mesh_.Rect(a, size, color);
    mesh_.Rect(a, {size.x, size.y * 0.3f}, light);
  }
  mesh_.Draw(r);
}
