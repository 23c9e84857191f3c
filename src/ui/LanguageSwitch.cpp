/*
 * Steps through the language choices on each tap and names the current one in the label. The saved
 * choice is the only state: Next and Refresh both read it afresh, and OnEnable refreshes the label
 * in case it changed while the row was hidden.
 */
#include "ui/LanguageSwitch.h"

#include <optional>

#include "core/LanguageChoice.h"
#include "platform/content/Strings.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"

using content::Language;

void LanguageSwitch::Next() {
  std::optional<Language> now = LanguageChoice::Saved();
  // An empty choice stands for automatic and is a step of its own, so the round is empty, Zh, En
  // and empty again.
  std::optional<Language> next = !now                   ? std::optional(Language::Zh)
                                 : *now == Language::Zh ? std::optional(Language::En)
                                                        : std::nullopt;
  LanguageChoice::Save(next);
  Refresh();
}

void LanguageSwitch::Refresh() {
  std::optional<Language> now = LanguageChoice::Saved();
  const char* choice = !now                   ? "language.auto"
                       : *now == Language::Zh ? "language.zh"
                                              : "language.en";
  txtLanguage->SetKey("settings.language.value", {content::Strings::Get(choice)});
}

void LanguageSwitch::OnEnable() {
  Refresh();
}

void LanguageSwitch::Start() {
  btnLanguage->AddEvent(ui::Action(this, &LanguageSwitch::Next));
}

void LanguageSwitch::OnDestroy() {
  // Built from the same object and method as in Start, which is how the listener to remove is
  // identified.
  btnLanguage->RemoveEvent(ui::Action(this, &LanguageSwitch::Next));
}

void LanguageSwitch::Describe(content::TypeBuilder<LanguageSwitch>& t) {
  t.Field("btnLanguage", &LanguageSwitch::btnLanguage, content::Required)
      .Field("txtLanguage", &LanguageSwitch::txtLanguage, content::Required);
}
