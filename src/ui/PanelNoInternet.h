#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Binder.h"

namespace audio {
class AudioClip;
}
namespace engine {
class GameObject;
}
class ButtonBase;

/// The no-connection notice: while the device has no network and the remote
/// switch allows it, it covers the screen and game time stands still; its
/// button opens the Wi-Fi settings.
class PanelNoInternet : public engine::ComponentOf<PanelNoInternet>, public ui::Bindable {
 public:
  /// The notice is shown; read by the time-scale rule and the splash.
  static inline bool IsShow = false;

  engine::GameObject* _content = nullptr;
  ButtonBase* _btnOk = nullptr;
  const audio::AudioClip* clip = nullptr;

  void OnShow();
  void OnHide();
  void OpenWifiSettings();
  bool Shown() const { return _isShow; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Bind(ui::Binder& b) override;

 private:
  bool _isShow = false;
  bool _isShowMREC = false;
};
