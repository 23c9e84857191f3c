#pragma once

#include <span>
#include <string>
#include <string_view>

namespace app {

/// What follows an option's name on the command line, and what it must be.
enum class OptionValue {
  None,         // a flag
  Text,         // any word
  Number,       // a finite number within [lowest, highest]
  WholeNumber,  // the same, without a fraction
  YesNo,        // "yes" or "no"
  ReadFile,     // a regular file that can be read
  WriteFile,    // a file that can be written, in a folder that exists
  Folder,       // a folder that exists
  UrlOrFile,    // an http(s) URL, or a regular file
  Language,     // the code of a language the game speaks ("zh", "en")
};

/// One option a program takes: its name (without "--"), its value, and the
/// words `--help` shows for it.
struct OptionEntry {
  std::string_view name;
  OptionValue value = OptionValue::None;
  /// The value's name in the help ("S", "FILE"); empty for a flag.
  std::string_view placeholder = {};
  std::string_view help = {};
  double lowest = 0;
  double highest = 0;
  /// The value may be left out (the mode then takes its default).
  bool optional = false;
  /// For numbers: what the value must be, in words, when the plain range
  /// does not say it ("a map position (a whole number from 0)").
  std::string_view need = {};
};

/// The option of `table` named `name`, or null.
const OptionEntry* FindOption(std::span<const OptionEntry> table, std::string_view name);

/// The problem with `value` as the value of `option` (a number outside its
/// range, a file that cannot be read), or empty when it is good.
std::string CheckOptionValue(const OptionEntry& option, const std::string& value);

/// Every option of `table`, one a line, with its value and help.
std::string OptionHelp(std::span<const OptionEntry> table);

}  // namespace app
