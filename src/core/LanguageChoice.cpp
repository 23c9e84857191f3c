/*
 * Picks the display language from a run's own setting, the saved choice or the device's locales,
 * in that order, and passes it to the string table. Start keeps the locales because Save needs
 * them again when the choice is cleared, so Start has to run first.
 */
#include "core/LanguageChoice.h"

#include "core/SaveKeys.h"
#include "platform/content/Strings.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"

using content::Language;

void LanguageChoice::Start(std::optional<Language> forRun, std::vector<std::string> deviceLocales) {
  deviceLocales_ = std::move(deviceLocales);
  // The run's language is used but not stored, so Saved still returns the earlier choice.
  content::Strings::Choose(For(forRun ? forRun : Saved(), deviceLocales_));
}

std::optional<Language> LanguageChoice::Saved() {
  std::string code = store::SaveStore::Current().GetString(SaveKeys::ChosenLanguage, "");
  if (code.empty()) return std::nullopt;
  // A code that matches no language stays in the store, so each call warns until Save replaces or
  // deletes it.
  for (Language l : content::kLanguages)
    if (code == content::LanguageCode(l)) return l;
  engine::Log::Warningf(
      "Save store: \"{}\" names no language the game speaks (\"{}\"): the "
      "device's language is shown",
      SaveKeys::ChosenLanguage, code);
  return std::nullopt;
}

void LanguageChoice::Save(std::optional<Language> choice) {
  store::SaveStore& save = store::SaveStore::Current();
  if (choice)
    save.SetString(SaveKeys::ChosenLanguage, content::LanguageCode(*choice));
  else
    save.DeleteKey(SaveKeys::ChosenLanguage);
  // Comes before Changed is raised, so listeners that fetch their texts again get the new
  // language.
  content::Strings::Choose(For(choice, deviceLocales_));
  Changed.Raise();
}

Language LanguageChoice::For(std::optional<Language> choice,
                             std::span<const std::string> deviceLocales) {
  return choice ? *choice : content::LanguageForDevice(deviceLocales);
}
