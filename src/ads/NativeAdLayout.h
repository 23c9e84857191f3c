#pragma once

namespace engine {
class GameObject;
}
namespace sdk {
class NetworkNativeAd;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace ads {

/// Where a native panel shows a native ad's assets. The texts are written
/// from the ad and every element is registered with it; an element missing
/// from the panel is skipped. The click objects, when given, are registered
/// instead of the labels' own objects.
struct NativeAdLayout {
  ui::Image* icon = nullptr;
  ui::Image* adChoices = nullptr;
  ui::Text* headline = nullptr;
  ui::Text* callToAction = nullptr;
  ui::Text* advertiser = nullptr;
  engine::GameObject* headlineClick = nullptr;
  engine::GameObject* callToActionClick = nullptr;
  engine::GameObject* advertiserClick = nullptr;

  void Fill(sdk::NetworkNativeAd& ad) const;
};

}  // namespace ads
