#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"
#include "uistate/PanelNoInternetState.h"

namespace audio {
class AudioClip;
}
namespace engine {
class GameObject;
}
namespace sdk {
class DeviceServices;
}
class ButtonBase;

/// The no-connection notice: while the device has no network and the remote
/// switch allows it, it covers the screen and game time stands still; its
/// button opens the Wi-Fi settings.
class PanelNoInternet : public content::Registered<PanelNoInternet>, public PanelNoInternetState {
 public:
  static void Describe(content::TypeBuilder<PanelNoInternet>& t);

  engine::Ref<engine::GameObject> _content;
  engine::Ref<ButtonBase> _btnOk;
  const audio::AudioClip* clip = nullptr;

  void OnShow();
  void OnHide();
  void OpenWifiSettings();
  bool Shown() const { return _isShow; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool _isShow = false;
  bool _isShowMREC = false;
  sdk::DeviceServices* device_ = nullptr;
};
