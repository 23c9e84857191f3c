#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace content {

/// The languages the game's texts are written in.
enum class Language { Zh, En };
inline constexpr Language kLanguages[] = {Language::Zh, Language::En};

/// "zh" or "en": the name of a language's string table and of the setting.
std::string_view LanguageCode(Language language);
/// The language a locale name ("zh", "zh-CN", "zh_Hans_TW", "en-US", "EN") is in,
/// if the game speaks it.
std::optional<Language> LanguageOfLocale(std::string_view locale);
/// The first language of `preferred` (a device's locales, most wanted first)
/// the game speaks; English when it speaks none of them.
Language LanguageForDevice(std::span<const std::string> preferred);

}  // namespace content
