#pragma once

/// The reward pop-ups' side of the home screen.
namespace homescreen {

/// Asks the home screen to refresh its daily and spin badges.
void RefreshBadges();
/// Hides the home screen's native ad while the daily or the spin pop-up is
/// open (the home screen cannot name them). Safe to call more than once.
void WireNativeAd();

}  // namespace homescreen
