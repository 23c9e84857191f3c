/*
 * Splits the command line into a map of option values and a list of other words, then answers
 * lookups from the map. Parsing does not know which options exist, so an unknown name is stored
 * like the others.
 */
#include "app/AppOptions.h"

#include "platform/compat/Charconv.h"

namespace app {

AppOptions AppOptions::Parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

AppOptions AppOptions::Parse(const std::vector<std::string>& args) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      o.positional_.push_back(a);
      continue;
    }
    std::string name = a.substr(2);
    std::string value;
    // Splits at the first '=', so --a=b=c gives a the value b=c. This form can also carry a value
    // that itself starts with "--".
    if (size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
      value = args[++i];
    }
    // A repeated option keeps its last value, and a bare flag is stored as an empty string so that
    // Has still finds it.
    o.values_[name] = value;
  }
  return o;
}

std::optional<std::string> AppOptions::Get(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string AppOptions::GetOr(const std::string& name, const std::string& fallback) const {
  auto v = Get(name);
  return v && !v->empty() ? *v : fallback;
}

std::optional<double> AppOptions::GetNumber(const std::string& name, std::string* error) const {
  auto v = Get(name);
  if (!v) return std::nullopt;
  double out = 0;
  auto [ptr, ec] = compat::from_chars(v->data(), v->data() + v->size(), out);
  // The whole text must be used up: "12s" stops at the s and is refused.
  if (ec != std::errc() || ptr != v->data() + v->size()) {
    if (error) *error = "--" + name + " needs a number, got '" + *v + "'";
    return std::nullopt;
  }
  return out;
}

}  // namespace app
