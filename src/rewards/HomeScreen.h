#pragma once

namespace engine {
class Component;
}

/// The reward pop-ups' side of the home screen.
namespace homescreen {

/// Asks the home screen to refresh its daily and spin badges.
void RefreshBadges();
/// Hides the home screen's native ad while the daily or the spin pop-up is
/// open (the home screen cannot name them), for as long as `screens` lives.
void WireNativeAd(const engine::Component& screens);

}  // namespace homescreen
