#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/content/Language.h"

namespace content {

class LoadReport;

/// A value put into a text's `{0}`, `{1:.2f}` ... places.
using TextArg = std::variant<int64_t, double, std::string>;

/// One language's texts by stable id, read from `text/<code>.json`:
/// `{"numbers": {"group": ","}, "texts": {"home.play": "Play",
///   "stars.rule": {"one": "... {0} second", "other": "... {0} seconds"}}}`.
/// A text is fmt's format syntax; one with plural forms picks "one" or
/// "other" by the language's rule.
class StringTable {
 public:
  struct Entry {
    std::string other;
    std::optional<std::string> one;
  };

  StringTable() = default;
  explicit StringTable(Language language) : language_(language) {}
  /// Reads `file`; each problem goes to `report` (`file: key: problem`).
  static StringTable Read(const std::string& file, Language language, LoadReport& report);

  Language language() const { return language_; }
  const Entry* Find(std::string_view key) const;
  const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }
  void Add(std::string key, Entry entry) { entries_[std::move(key)] = std::move(entry); }

  /// The form of `entry` for `count` by this language's plural rule.
  const std::string& Form(const Entry& entry, std::optional<int64_t> count) const;
  /// `n` written with this language's digit grouping ("1,250" or "1250").
  std::string Number(int64_t n) const;
  void SetGroup(std::string group) { group_ = std::move(group); }
  const std::string& group() const { return group_; }

 private:
  Language language_ = Language::Zh;
  std::string group_;
  std::map<std::string, Entry, std::less<>> entries_;
};

/// The asset check of table `file` in `language`: well formed, every text
/// formattable, the same ids and the same places as every other language's
/// table beside it.
void CheckStringTable(const std::string& file, LoadReport& report);

/// `text` with `args` in its places; nullopt (with `error` set) when the text
/// is malformed or names a place `args` lacks.
std::optional<std::string> FormatText(std::string_view text, std::span<const TextArg> args,
                                      std::string& error);

}  // namespace content
