#pragma once

#include <cstdint>
#include <optional>

/// The shop's side of its first-visit tutorial, which points at one skin for
/// the player to buy. The screens below the shop find it on the screen
/// registered as "PanelShop".
class ShopTutorialSkin {
 public:
  virtual ~ShopTutorialSkin() = default;
  /// The price of the skin the tutorial points at; none when the player owns
  /// it already or the shop has no such skin.
  virtual std::optional<int32_t> TutorialSkinPrice() const = 0;
};

namespace shoptutorial {

/// The shop tutorial is pending and can be completed: the tutorial level is
/// won and the skin it points at is for sale at no more than the player's
/// coins, with `comingCoins` more that a result screen is about to credit.
/// Only then do the home and result screens hold the player to the shop: a
/// tutorial that cannot be completed would leave an ad as the only way on.
bool Due(int64_t comingCoins = 0);

}  // namespace shoptutorial
