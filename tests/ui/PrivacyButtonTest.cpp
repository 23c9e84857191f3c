/*
 * Checks that the privacy button follows the consent step's answer, both for a panel that exists
 * before the answer and for one built after it. Each pass sets the consent configuration, starts
 * the services, and clears everything at the end so that the next pass can start again on the same
 * engine.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ui/ButtonBase.h"
#include "ui/ButtonPrivacyOption.h"
#include "ui/ButtonPrivacyOptionChecker.h"

namespace {

class PrivacyButtonTest : public adstest::AdsFixture {
 protected:
  /// A settings-like element holding the checker, and its privacy button.
  ButtonBase* AddButton() {
    engine::GameObject* panel = vm.engine.CreateObject("Settings");
    // Kept inactive while it is built, so the checker has its button assigned before it first
    // becomes active.
    panel->SetActive(false);
    engine::GameObject* button = panel->CreateChild("btnPrivacy");
    auto* base = button->AddComponent<ButtonBase>();
    auto* privacy = button->AddComponent<ButtonPrivacyOption>();
    panel->AddComponent<ButtonPrivacyOptionChecker>()->_buttonPrivacyOption = privacy;
    panel->SetActive(true);
    return base;
  }
};

TEST_F(PrivacyButtonTest, TheButtonShowsOnlyWhileTheConsentSdkAsksForItAndOpensTheForm) {
  for (bool required : {true, false}) {
    config.consent.privacyOptionsRequired = required;
    config.consent.latencySeconds = 1.0;
    Start();
    ButtonBase* button = AddButton();
    vm.Frame();
    EXPECT_FALSE(button->gameObject().activeSelf()) << "hidden until the consent step answers";
    // Two seconds outlast the one-second latency configured above.
    vm.Run(2.0);
    EXPECT_EQ(button->gameObject().activeSelf(), required);
    ButtonBase* late = AddButton();
    EXPECT_EQ(late->gameObject().activeSelf(), required) << "made after the answer, it reads it";
    if (required) {
      engine::LogCapture log;
      button->InvokeOnClick();
      EXPECT_TRUE(log.Contains("Showing privacy options form."));
    }
    vm.engine.Destroy(vm.engine.Find("Ads"));
    vm.engine.Destroy(vm.engine.Find("Services"));
    // Both panels are named Settings, so they are looked up and destroyed until none is found. The
    // frame lets each removal take effect before the next search.
    while (engine::GameObject* settings = vm.engine.Find("Settings")) {
      vm.engine.Destroy(settings);
      vm.Frame();
    }
    vm.Frame();
  }
}

}  // namespace
