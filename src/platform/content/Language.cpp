/*
 * Matches locale names to kLanguages by the part before the first separator, ignoring case, so
 * region and script play no part.
 */
#include "platform/content/Language.h"

#include <cctype>

namespace content {

std::string_view LanguageCode(Language language) {
  return language == Language::Zh ? "zh" : "en";
}

std::optional<Language> LanguageOfLocale(std::string_view locale) {
  // "zh_Hans_TW" is cut to "zh"; without a separator the position is npos, and substr keeps the
  // whole name.
  std::string_view primary = locale.substr(0, locale.find_first_of("-_"));
  std::string lower;
  for (char c : primary) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (Language l : kLanguages)
    if (lower == LanguageCode(l)) return l;
  return std::nullopt;
}

Language LanguageForDevice(std::span<const std::string> preferred) {
  for (const std::string& locale : preferred)
    if (std::optional<Language> l = LanguageOfLocale(locale)) return *l;
  return Language::En;
}

}  // namespace content
