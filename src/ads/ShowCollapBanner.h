#pragma once

#include "platform/content/Registered.h"

/// Starts the banner area's overlay cycle when its screen element is enabled.
class ShowCollapBanner : public content::Registered<ShowCollapBanner> {
 public:
  static void Describe(content::TypeBuilder<ShowCollapBanner>&) {}
  void OnEnable() override;
};
