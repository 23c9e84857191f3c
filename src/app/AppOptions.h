#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The command line as `--name value` pairs and bare `--flag`s. A value is
/// the next word when it does not start with "--".
class AppOptions {
 public:
  static AppOptions Parse(int argc, const char* const* argv);
  static AppOptions Parse(const std::vector<std::string>& args);

  bool Has(const std::string& name) const { return values_.count(name) > 0; }
  std::optional<std::string> Get(const std::string& name) const;
  std::string GetOr(const std::string& name, const std::string& fallback) const;
  /// A number; `error` gets a message when the value is not one.
  std::optional<double> GetNumber(const std::string& name, std::string* error = nullptr) const;
  /// Words that are not options (kept for the error message).
  const std::vector<std::string>& Positional() const { return positional_; }

 private:
  std::map<std::string, std::string> values_;
  std::vector<std::string> positional_;
};

}  // namespace app
