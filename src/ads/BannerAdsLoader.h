#pragma once

#include "platform/content/Registered.h"

/// Keeps the banner up while its screen element is enabled.
class BannerAdsLoader : public content::Registered<BannerAdsLoader> {
 public:
  static void Describe(content::TypeBuilder<BannerAdsLoader>&) {}
  void OnEnable() override;
  void OnDisable() override;
};
