/*
 * Draws a test banner as a placeholder on the shared surface and plays out its life through the
 * context's timers. LoadAd hides the banner and queues an outcome from the script; a fill reaches
 * Loaded, which lays the placeholder out, and Refresh then decides whether it shows and whether
 * its impression is due. Timer and click callbacks hold weak pointers, so the view must be owned
 * by a shared_ptr before LoadAd.
 */
#include "platform/sdk/LocalNetworkBannerView.h"

namespace sdk {

LocalNetworkBannerView::LocalNetworkBannerView(LocalNetworkContext& context, std::string adUnitId,
                                               NetworkAdSize size, NetworkAdPosition position)
    : context_(context), adUnitId_(std::move(adUnitId)) {
  auto w = static_cast<float>(size.Width);
  auto h = static_cast<float>(size.Height);
  float y = position == NetworkAdPosition::Top ? 0.0f : TestAdSurface::CanvasHeight() - h;
  AdPlaceholder p;
  p.label = "Test banner " + adUnitId_;
  created_ = {(TestAdSurface::CanvasWidth() - w) / 2.0f, y, w, h};
  p.rect = created_;
  placeholder_ = context_.surface.AddPlaceholder(std::move(p));
}

LocalNetworkBannerView::~LocalNetworkBannerView() {
  Destroy();
}

void LocalNetworkBannerView::LoadAd(const NetworkAdRequest& request) {
  AdPlaceholder* p = context_.surface.Placeholder(placeholder_);
  if (!p) return;
  // Click handling is attached here because weak_from_this is still empty inside the constructor.
  std::weak_ptr<LocalNetworkBannerView> self = weak_from_this();
  p->onClick = [self] {
    if (auto v = self.lock()) v->Tap();
  };
  loaded_ = false;
  paid_ = false;
  Refresh();
  // Each load takes a new number, so when a second LoadAd comes before the first has answered, the
  // first answer no longer matches and is dropped.
  int generation = ++generation_;
  bool collapsible = !request.Extra("collapsible").empty();
  LoadOutcome outcome = context_.script.NextLoad(AdKind::Banner);
  context_.timers.After(context_.settings.loadLatencySeconds,
                        [self, generation, collapsible, outcome] {
                          auto v = self.lock();
                          if (!v || v->generation_ != generation || !v->placeholder_) return;
                          if (outcome == LoadOutcome::Fill)
                            v->Loaded(collapsible);
                          else
                            v->OnBannerAdLoadFailed.Raise(LocalNetworkContext::LoadError(outcome));
                        });
}

void LocalNetworkBannerView::Loaded(bool collapsible) {
  loaded_ = true;
  collapsible_ = collapsible;
  expanded_ = collapsible;
  response_ = context_.NextResponse();
  Layout();
  // Raised before Refresh, so a listener that calls Hide here keeps the banner unseen and its
  // impression unpaid.
  OnBannerAdLoaded.Raise();
  Refresh();
}

void LocalNetworkBannerView::Tap() {
  if (!expanded_) return OnAdClicked.Raise();
  expanded_ = false;
  Layout();
}

void LocalNetworkBannerView::Layout() {
  AdPlaceholder* p = context_.surface.Placeholder(placeholder_);
  if (!p) return;
  p->rect = created_;
  p->label = "Test banner " + adUnitId_ + (collapsible_ ? " (collapsible)" : "");
  if (!expanded_) return;
  // It grows away from its edge of the screen.
  p->rect.h = created_.h * 3;
  // A bottom banner keeps its lower edge: with height 50 and y 1000 it becomes 150 high at y 900,
  // still ending at 1050. A top banner has y 0 and grows downwards.
  if (created_.y > 0) p->rect.y = created_.y + created_.h - p->rect.h;
  p->label += " expanded: tap to collapse";
}

void LocalNetworkBannerView::Show() {
  hidden_ = false;
  Refresh();
}

void LocalNetworkBannerView::Hide() {
  hidden_ = true;
  Refresh();
}

void LocalNetworkBannerView::Destroy() {
  if (!placeholder_) return;
  context_.surface.RemovePlaceholder(placeholder_);
  placeholder_ = 0;
}

void LocalNetworkBannerView::Refresh() {
  AdPlaceholder* p = context_.surface.Placeholder(placeholder_);
  if (!p) return;
  p->visible = loaded_ && !hidden_;
  // One impression per load: hiding and showing again pays nothing more until LoadAd clears paid_.
  if (!p->visible || paid_) return;
  paid_ = true;
  std::weak_ptr<LocalNetworkBannerView> self = weak_from_this();
  NetworkAdValue value = context_.PaidValue();
  context_.timers.After(0.0, [self, value] {
    if (auto v = self.lock()) {
      v->OnAdImpressionRecorded.Raise();
      v->OnAdPaid.Raise(value);
    }
  });
}

}  // namespace sdk
