#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/OptionEntry.h"

namespace app {

/// The command line read against a table of options: `--name value`,
/// `--name=value` and bare `--flag`s (`-h` is `--help`). A value is the next
/// word unless that starts with "--". An unknown option, a stray word, a
/// missing value or one its option refuses (a number out of range, a file
/// that cannot be read) is the command line's `error()`; the first one found.
class AppOptions {
 public:
  /// What an option the table does not know is: an error, or (in a page's
  /// address, which also carries others' parameters: a campaign tag, a
  /// cache-buster) passed over with its value.
  enum class Unknown { Refuse, Ignore };

  static AppOptions Parse(int argc, const char* const* argv,
                          std::span<const OptionEntry> table = GameOptions(),
                          Unknown unknown = Unknown::Refuse);
  static AppOptions Parse(const std::vector<std::string>& args,
                          std::span<const OptionEntry> table = GameOptions(),
                          Unknown unknown = Unknown::Refuse);

  /// Empty when the command line is good.
  const std::string& error() const { return error_; }
  bool Has(const std::string& name) const { return values_.count(name) > 0; }
  std::optional<std::string> Get(const std::string& name) const;
  std::string GetOr(const std::string& name, const std::string& fallback) const;
  /// The value of a number option (checked against its range when read).
  std::optional<double> GetNumber(const std::string& name) const;
  /// The unknown options passed over, by name.
  const std::vector<std::string>& ignored() const { return ignored_; }

 private:
  void Read(const std::vector<std::string>& args, std::span<const OptionEntry> table,
            Unknown unknown);
  /// Reads the option `args[i]` names and its value (moving `i` past it);
  /// sets `error_` when either is wrong.
  void ReadOption(const std::vector<std::string>& args, size_t& i,
                  std::span<const OptionEntry> table, Unknown unknown);

  std::map<std::string, std::string> values_;
  std::vector<std::string> ignored_;
  std::string error_;
};

}  // namespace app
