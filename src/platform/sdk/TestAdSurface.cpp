/*
 * Holds at most one full-screen test ad and a set of placeholder boxes, and runs them from two
 * entry points that share this state. OnFrame first turns pointer releases into clicks, then moves
 * the full-screen ad through completion to automatic closing. Draw only reads the state and paints
 * the boxes with the full-screen ad over them. The owner of an ad or box learns what happened
 * through the callbacks stored with it.
 */
#include "platform/sdk/TestAdSurface.h"

#include <algorithm>

#include <cmath>

#include "platform/content/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace sdk {
namespace {

constexpr render::Color kText{255, 255, 255, 255};
constexpr render::Color kBorder{255, 214, 0, 255};
constexpr render::Color kFullScreen{24, 28, 44, 255};
constexpr render::Color kCloseFill{0, 0, 0, 200};
// Every test ad reads the same, in the player's language: the ad unit and
// format mean nothing to a player.
constexpr const char* kPlainLabel = "ad.test";

render::Rect ToRender(const AdRect& a) {
  return {a.x, a.y, a.w, a.h};
}

}  // namespace

TestAdSurface::TestAdSurface(engine::Engine& engine) : engine_(engine) {
  // Both live until the engine drops its systems, and nothing draws then, so
  // the surface never unregisters.
  engine.System<render::DrawList>().Add(this);
}

double TestAdSurface::Now() const {
  return engine_.clock().Now();
}

// A refused ad is dropped with its callbacks, so none of them ever run.
bool TestAdSurface::Present(FullScreenTestAd ad) {
  if (current_) return false;
  current_ = Presented{std::move(ad), Now(), false};
  return true;
}

bool TestAdSurface::CanClose() const {
  return current_ && current_->completed;
}

// On a canvas 1080 wide the left edge is 1080 - 72 - 16 = 992.
AdRect TestAdSurface::CloseButtonRect() {
  constexpr float kMargin = 16.0f;
  return {CanvasWidth() - kCloseButtonSize - kMargin, kMargin, kCloseButtonSize, kCloseButtonSize};
}

// Ids count up and are not reused after a removal, so a stale id finds nothing instead of a newer
// box.
int TestAdSurface::AddPlaceholder(AdPlaceholder placeholder) {
  int id = nextId_++;
  placeholders_.emplace(id, std::move(placeholder));
  return id;
}

// The pointer stays valid while other boxes come and go, until this one is removed.
AdPlaceholder* TestAdSurface::Placeholder(int id) {
  auto it = placeholders_.find(id);
  return it == placeholders_.end() ? nullptr : &it->second;
}

void TestAdSurface::RemovePlaceholder(int id) {
  placeholders_.erase(id);
}

void TestAdSurface::OnFrame() {
  engine::Input& input = engine_.input();
  for (size_t i = 0; i < input.Pointers().size(); ++i) {
    engine::PointerEvent e = input.Pointers()[i];
    // A full-screen ad takes every touch; a placeholder the touches that start
    // on it. Releases pass on so presses begun before the ad can end.
    bool ours = current_ || PlaceholderAt(e.position.x, e.position.y);
    if (e.phase == engine::PointerEvent::Phase::Up)
      HandleClick(e.position.x, e.position.y);
    else if (ours)
      input.Consume(i);
  }
  // Checked after the clicks, since one of them may have just closed the ad.
  if (!current_) return;
  double elapsed = Now() - current_->shownAt;
  if (!current_->completed && elapsed >= current_->ad.completeAfterSeconds) {
    // Set before the callback, so CanClose() is already true inside it and it runs once per ad.
    current_->completed = true;
    if (current_->ad.onCompleted) current_->ad.onCompleted();
  }
  const std::optional<double>& autoClose = current_->ad.autoCloseSeconds;
  // Both times count from when the ad was shown: completing at 5 with auto-close at 3 closes at 5,
  // with auto-close at 8 at 8.
  if (current_->completed && autoClose && elapsed >= *autoClose) Close();
}

const AdPlaceholder* TestAdSurface::PlaceholderAt(float x, float y) const {
  for (auto it = placeholders_.rbegin(); it != placeholders_.rend(); ++it)
    if (it->second.visible && it->second.rect.Contains(x, y)) return &it->second;
  return nullptr;
}

void TestAdSurface::HandleClick(float x, float y) {
  if (current_) {
    if (CloseButtonRect().Contains(x, y)) {
      // A click on the button's area before completion is swallowed and does not count as an ad
      // click.
      if (CanClose()) Close();
    } else if (current_->ad.onClicked) {
      current_->ad.onClicked();
    }
    return;
  }
  // Topmost (newest) placeholder first.
  if (const AdPlaceholder* p = PlaceholderAt(x, y); p && p->onClick) {
    // Copied because the handler may remove its own placeholder, which would destroy the function
    // while it runs.
    std::function<void()> click = p->onClick;
    click();
  }
}

void TestAdSurface::Close() {
  // The callback is moved out and the slot emptied first, so the handler can present the next ad
  // at once.
  std::function<void()> closed = std::move(current_->ad.onClosed);
  current_.reset();
  if (closed) closed();
}

}  // namespace sdk

namespace sdk {

void TestAdSurface::Draw(render::Renderer& r) {
  // Ascending ids paint the newest box last, matching the order PlaceholderAt searches.
  for (const auto& [id, p] : placeholders_)
    if (p.visible) DrawPlaceholder(r, p);
  if (current_) DrawFullScreen(r);
}

void TestAdSurface::DrawPlaceholder(render::Renderer& r, const AdPlaceholder& p) const {
  const Rgba& b = p.background;
  r.FillRect(ToRender(p.rect), {b.r, b.g, b.b, b.a});
  r.DrawRect(ToRender(p.rect), kBorder, 2);
  constexpr int kTextSize = 16;
  float y = p.rect.y + (p.rect.h - kTextSize) / 2.0f;
  r.DrawText(content::Strings::Get(kPlainLabel), {p.rect.x + p.rect.w / 2.0f, y}, kTextSize, kText,
             render::Align::Center);
}

void TestAdSurface::DrawFullScreen(render::Renderer& r) const {
  r.FillRect({0, 0, CanvasWidth(), CanvasHeight()}, kFullScreen);
  r.DrawRect({8, 8, CanvasWidth() - 16, CanvasHeight() - 16}, kBorder, 3);
  float cx = CanvasWidth() / 2.0f;
  r.DrawText(content::Strings::Get(kPlainLabel), {cx, CanvasHeight() / 2.0f - 80}, 48, kBorder,
             render::Align::Center);
  if (!current_->completed) {
    // Rounded up when drawn: with 5 seconds required and 1.2 elapsed, 3.8 remain and the text says
    // 4.
    double left = current_->ad.completeAfterSeconds - (Now() - current_->shownAt);
    r.DrawText(
        content::Strings::Format("ad.rewardin", {int64_t{static_cast<int>(std::ceil(left))}}),
        {cx, CanvasHeight() / 2.0f + 48}, 20, kText, render::Align::Center);
    return;
  }
  AdRect c = CloseButtonRect();
  r.FillRect(ToRender(c), kCloseFill);
  r.DrawRect(ToRender(c), kText, 2);
  constexpr float kInset = 20.0f;
  r.DrawLine({c.x + kInset, c.y + kInset}, {c.x + c.w - kInset, c.y + c.h - kInset}, kText, 4);
  r.DrawLine({c.x + c.w - kInset, c.y + kInset}, {c.x + kInset, c.y + c.h - kInset}, kText, 4);
}

}  // namespace sdk
