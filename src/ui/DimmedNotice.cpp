/*
 * Shows a button's `whyDimmed` text in a pill above it when the button reports a dimmed tap. AddTo
 * builds the pill once, hidden, and puts the component on the root, so it keeps listening and
 * updating while the pill is inactive. A tap then leads to Show, which fills, places and reveals
 * the pill, and Update hides it when its time is up.
 */
#include "ui/DimmedNotice.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"

namespace {
constexpr engine::Vec2 kPillSize{440, 60};
constexpr float kAboveButton = 16;
constexpr float kMargin = 8;
}  // namespace

DimmedNotice& DimmedNotice::AddTo(engine::GameObject& root) {
  engine::GameObject* pill = root.CreateChild("DimmedNotice");
  auto* rect = pill->AddComponent<ui::RectTransform>();
  // Anchored to the canvas's top left corner, so Show can use canvas coordinates directly as the
  // position.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->sizeDelta = kPillSize;
  auto* back = pill->AddComponent<ui::Image>();
  back->color = ui::Color::Rgb(0x14285A, 0.92f);
  back->cornerRadius = kPillSize.y / 2;
  // It tells; it never stands in the way of the next tap.
  back->raycastTarget = false;
  engine::GameObject* text = pill->CreateChild("Label");
  auto* textRect = text->AddComponent<ui::RectTransform>();
  textRect->anchorMin = {0, 0};
  textRect->anchorMax = {1, 1};
  textRect->sizeDelta = {-24, 0};
  textRect->SetAnchoredPosition({0, 0});
  auto* label = text->AddComponent<ui::Text>();
  label->fontSize = 24;
  label->color = ui::Color::Rgb(0xFFFFFF);
  label->raycastTarget = false;
  auto* notice = root.AddComponent<DimmedNotice>();
  notice->pill_ = pill;
  notice->label_ = label;
  pill->SetActive(false);
  return *notice;
}

const std::string& DimmedNotice::Shown() const {
  // The function returns a reference, so the empty result needs a string that outlives the call.
  static const std::string kNone;
  return pill_ && pill_->activeSelf() ? label_->text : kNone;
}

void DimmedNotice::Awake() {
  ButtonBase::DimmedTapped.Subscribe(this, [this](const ButtonBase* b) { Show(*b); });
}

void DimmedNotice::OnDestroy() {
  ButtonBase::DimmedTapped.Unsubscribe(this);
}

void DimmedNotice::Show(const ButtonBase& button) {
  if (!pill_ || !label_) return;
  label_->text = button.whyDimmed;
  auto* rect = pill_->GetComponent<ui::RectTransform>();
  render::Rect at = button.GetComponent<ui::RectTransform>()->CanvasBounds();
  engine::Vec2 canvas = rect->ParentRect()->size();
  // Above the button, inside the canvas; y points down.
  float x =
      std::clamp(at.x + at.w / 2, kPillSize.x / 2 + kMargin, canvas.x - kPillSize.x / 2 - kMargin);
  // The position is the pill's centre: a button whose top is at 300 gives 300 - 16 - 30 = 254. One
  // at 20 would give -26 and is held at 38, which leaves the margin of 8 above the pill.
  float y = std::max(at.y - kAboveButton - kPillSize.y / 2, kPillSize.y / 2 + kMargin);
  rect->SetAnchoredPosition({x, y});
  pill_->SetActive(true);
  // Another tap while the pill is up moves it and starts the time afresh.
  hideAt_ = engine::Time::RealtimeSinceStartup() + kShownSeconds;
}

void DimmedNotice::Update() {
  if (pill_ && pill_->activeSelf() && engine::Time::RealtimeSinceStartup() >= hideAt_)
    pill_->SetActive(false);
}
