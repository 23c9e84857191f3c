/*
 * Turns the command line into a map from option names to text, checking each word against the
 * option table as it goes. Parsing stops at the first error, so later words are never looked at.
 * The getters read the map afterwards, and numbers are converted from text at each call.
 */
#include "app/AppOptions.h"

#include <fmt/format.h>

#include "platform/compat/Charconv.h"

namespace app {

AppOptions AppOptions::Parse(int argc, const char* const* argv, std::span<const OptionEntry> table,
                             Unknown unknown) {
  std::vector<std::string> args;
  // Starts at 1 because `argv[0]` is the program's name.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args, table, unknown);
}

AppOptions AppOptions::Parse(const std::vector<std::string>& args,
                             std::span<const OptionEntry> table, Unknown unknown) {
  AppOptions o;
  o.Read(args, table, unknown);
  return o;
}

void AppOptions::Read(const std::vector<std::string>& args, std::span<const OptionEntry> table,
                      Unknown unknown) {
  for (size_t i = 0; i < args.size() && error_.empty(); ++i) {
    const std::string& word = args[i];
    if (word == "-h")
      values_["help"];
    else if (word.rfind("--", 0) != 0)
      error_ = fmt::format("\"{}\" is not an option (options start with --)", word);
    else
      ReadOption(args, i, table, unknown);
  }
}

void AppOptions::ReadOption(const std::vector<std::string>& args, size_t& i,
                            std::span<const OptionEntry> table, Unknown unknown) {
  std::string name = args[i].substr(2);
  std::optional<std::string> value;
  // Splits at the first "=", so `--a=b=c` is option "a" with value "b=c".
  if (size_t eq = name.find('='); eq != std::string::npos) {
    value = name.substr(eq + 1);
    name.resize(eq);
  }
  const OptionEntry* option = FindOption(table, name);
  if (!option && unknown == Unknown::Ignore) {
    // Skips the unknown option's value too; otherwise `Read` would meet it as a stray word and set
    // an error.
    if (!value && i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) ++i;
    ignored_.push_back(name);
    return;
  }
  if (!option) {
    error_ = fmt::format("unknown option --{}", name);
    return;
  }
  // Creates the entry before any value is seen, so `Has` is true for a bare flag and for an
  // optional value left out, and `Get` then returns an empty string.
  std::string& kept = values_[name];
  if (option->value == OptionValue::None) {
    if (value) error_ = fmt::format("--{} takes no value", name);
    return;
  }
  // Only "--" marks the next word as an option, so in `--name -5` the -5 is taken as the value.
  if (!value && i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) value = args[++i];
  // `--name=` counts as having no value and does not fall back to the next word.
  if (!value || value->empty()) {
    if (!option->optional)
      error_ = fmt::format("--{} needs a value ({})", name, option->placeholder);
    return;
  }
  error_ = CheckOptionValue(*option, *value);
  kept = *value;
}

std::optional<std::string> AppOptions::Get(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string AppOptions::GetOr(const std::string& name, const std::string& fallback) const {
  auto v = Get(name);
  // An option given without its value also yields the fallback.
  return v && !v->empty() ? *v : fallback;
}

std::optional<double> AppOptions::GetNumber(const std::string& name) const {
  auto v = Get(name);
  double out = 0;
  if (!v) return std::nullopt;
  auto [ptr, ec] = compat::from_chars(v->data(), v->data() + v->size(), out);
  // The whole text must be a number: "5s" stops before the "s" and gives null.
  if (ec != std::errc() || ptr != v->data() + v->size()) return std::nullopt;
  return out;
}

}  // namespace app
