#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}
class ButtonBase;

/// The settings screen's language button: each tap takes the next choice
/// (the phone's language, Chinese, English), saves it and shows every text
/// in it at once; its label names the choice.
class LanguageSwitch : public content::Registered<LanguageSwitch> {
 public:
  static void Describe(content::TypeBuilder<LanguageSwitch>& t);

  engine::Ref<ButtonBase> btnLanguage;
  engine::Ref<ui::Text> txtLanguage;

  void Next();

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
};
