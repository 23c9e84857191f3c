#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

class ButtonBase;

/// The privacy-options button: its click opens the consent SDK's privacy form.
class ButtonPrivacyOption : public content::Registered<ButtonPrivacyOption> {
 public:
  static void Describe(content::TypeBuilder<ButtonPrivacyOption>&) {}
  void Awake() override;
  void OnDestroy() override;

 private:
  void OpenPrivacyOptions();
  engine::Ref<ButtonBase> _btn;
};
