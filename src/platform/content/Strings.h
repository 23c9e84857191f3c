#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/content/StringTable.h"

namespace content {

/// The string table of the language the player reads: every text drawn for
/// the player comes from here by its id. Texts the game logs, stores or
/// sends never do. A missing id or a malformed text is logged once and shows
/// the id itself (the asset check reports both before a build ships).
class Strings {
 public:
  /// Reads every language's `assetsDir/text/<code>.json`; false (with the
  /// problems logged) when one cannot be read whole. The current language
  /// stays as it was.
  static bool Load(const std::string& assetsDir);
  /// Keeps `table` as its language's and makes that language the current one.
  static void Use(StringTable table);
  /// Makes `language` the current one; false while its table is not loaded.
  static bool Choose(Language language);
  static Language Current();
  /// Rises by one whenever the current table changes, so a drawn text can
  /// tell that it was resolved in another language.
  static uint32_t Generation();

  static std::string Get(std::string_view key);
  static std::string Format(std::string_view key, std::initializer_list<TextArg> args);
  static std::string FormatList(std::string_view key, std::span<const TextArg> args);
  /// The text of `key` when the current table has it.
  static std::optional<std::string> Find(std::string_view key);
  /// The form of `key` for `count` (plural rules per language), formatted.
  static std::string Plural(std::string_view key, int64_t count,
                            std::initializer_list<TextArg> args);
  /// `n` with the current language's digit grouping.
  static std::string Number(int64_t n);
  /// The number a label written by `Number` shows; nullopt when it shows none.
  static std::optional<int64_t> ReadNumber(std::string_view shown);
  /// The path of a language's table under `assetsDir`.
  static std::string TableFile(const std::string& assetsDir, Language language);
};

}  // namespace content
