#pragma once

#include "platform/content/ActionList.h"
#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

class ButtonPrivacyOption;

/// Shows the privacy-options button exactly while the consent SDK asks for
/// one, and runs the matching event list at each check.
class ButtonPrivacyOptionChecker : public content::Registered<ButtonPrivacyOptionChecker> {
 public:
  static void Describe(content::TypeBuilder<ButtonPrivacyOptionChecker>& t);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<ButtonPrivacyOption> _buttonPrivacyOption;
  content::ActionList _onButtonStatusOn;
  content::ActionList _onButtonStatusOff;

 private:
  void Check();
};
