#include "platform/sdk/TestAdSurface.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace sdk {

double TestAdSurface::Now() const {
  return engine_.clock().Now();
}

bool TestAdSurface::Present(FullScreenTestAd ad) {
  if (current_) return false;
  current_ = Presented{std::move(ad), Now(), false};
  return true;
}

bool TestAdSurface::CanClose() const {
  return current_ && current_->completed;
}

AdRect TestAdSurface::CloseButtonRect() {
  constexpr float kMargin = 16.0f;
  return {kCanvasWidth - kCloseButtonSize - kMargin, kMargin, kCloseButtonSize, kCloseButtonSize};
}

int TestAdSurface::AddPlaceholder(AdPlaceholder placeholder) {
  int id = nextId_++;
  placeholders_.emplace(id, std::move(placeholder));
  return id;
}

AdPlaceholder* TestAdSurface::Placeholder(int id) {
  auto it = placeholders_.find(id);
  return it == placeholders_.end() ? nullptr : &it->second;
}

void TestAdSurface::RemovePlaceholder(int id) {
  placeholders_.erase(id);
}

void TestAdSurface::OnFrame() {
  for (const engine::PointerEvent& e : engine_.input().Pointers())
    if (e.phase == engine::PointerEvent::Phase::Up) HandleClick(e.position.x, e.position.y);
  if (!current_) return;
  double elapsed = Now() - current_->shownAt;
  if (!current_->completed && elapsed >= current_->ad.completeAfterSeconds) {
    current_->completed = true;
    if (current_->ad.onCompleted) current_->ad.onCompleted();
  }
  const std::optional<double>& autoClose = current_->ad.autoCloseSeconds;
  if (current_->completed && autoClose && elapsed >= *autoClose) Close();
}

void TestAdSurface::HandleClick(float x, float y) {
  if (current_) {
    if (CloseButtonRect().Contains(x, y)) {
      if (CanClose()) Close();
    } else if (current_->ad.onClicked) {
      current_->ad.onClicked();
    }
    return;
  }
  // Topmost (newest) placeholder first.
  for (auto it = placeholders_.rbegin(); it != placeholders_.rend(); ++it) {
    const AdPlaceholder& p = it->second;
    if (!p.visible || !p.rect.Contains(x, y)) continue;
    if (p.onClick) {
      std::function<void()> click = p.onClick;
      click();
    }
    return;
  }
}

void TestAdSurface::Close() {
  std::function<void()> closed = std::move(current_->ad.onClosed);
  current_.reset();
  if (closed) closed();
}

}  // namespace sdk
