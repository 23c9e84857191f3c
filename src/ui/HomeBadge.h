#pragma once

/// A pop-up of the home screen that can ask for the player's attention with
/// a badge on its button (the daily reward when it can be claimed, the lucky
/// spin when a spin is free). The home screen finds it by class name.
class HomeBadge {
 public:
  virtual ~HomeBadge() = default;
  virtual bool ShowsHomeBadge() const = 0;
};
