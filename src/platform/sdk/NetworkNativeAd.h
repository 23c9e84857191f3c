#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/sdk/AdNetworkTypes.h"

namespace engine {
class GameObject;
}

namespace sdk {

/// A native ad's assets, laid out by the game in its own screens. The game
/// registers the objects that show each asset so the network can count the
/// impression and detect clicks.
class NetworkNativeAd {
 public:
  virtual ~NetworkNativeAd() = default;
  engine::Event<const NetworkAdValue&> OnPaidEvent;

  virtual NetworkAdImage GetIconTexture() const = 0;
  virtual NetworkAdImage GetAdChoicesLogoTexture() const = 0;
  virtual std::string GetHeadlineText() const = 0;
  virtual std::string GetCallToActionText() const = 0;
  virtual std::string GetAdvertiserText() const = 0;
  virtual bool RegisterIconImageGameObject(engine::GameObject& object) = 0;
  virtual bool RegisterAdChoicesLogoGameObject(engine::GameObject& object) = 0;
  virtual bool RegisterHeadlineTextGameObject(engine::GameObject& object) = 0;
  virtual bool RegisterCallToActionGameObject(engine::GameObject& object) = 0;
  virtual bool RegisterAdvertiserTextGameObject(engine::GameObject& object) = 0;
  virtual NetworkResponseInfo GetResponseInfo() const = 0;
};

}  // namespace sdk
