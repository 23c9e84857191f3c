/*
 * Converts one stored config value to the type the caller asks for. Each reading tests which
 * alternative the variant holds and converts only where the value fits, otherwise giving nothing;
 * the text reading has a form for every alternative.
 */
#include "platform/sdk/ConfigValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/compat/Charconv.h"

namespace sdk {
namespace {

// The parser stops at the first character it cannot use, so the end check is what rejects "12abc"
// instead of reading it as 12.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = compat::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::string Lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::optional<bool> ConfigValue::BooleanValue() const {
  if (auto* b = std::get_if<bool>(&raw_)) return *b;
  if (auto* i = std::get_if<int64_t>(&raw_)) {
    if (*i == 0 || *i == 1) return *i == 1;
    return std::nullopt;
  }
  if (auto* s = std::get_if<std::string>(&raw_)) {
    std::string t = Lower(*s);
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
  }
  return std::nullopt;
}

std::optional<int64_t> ConfigValue::LongValue() const {
  if (auto* i = std::get_if<int64_t>(&raw_)) return *i;
  // NaN fails the comparison with itself and infinities fail the range test, so the cast only sees
  // values that fit: 2.0 gives 2, 2.5 gives nothing.
  if (auto* d = std::get_if<double>(&raw_)) {
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (std::trunc(*d) == *d && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0)
      return static_cast<int64_t>(*d);
    return std::nullopt;
  }
  if (auto* s = std::get_if<std::string>(&raw_)) return ParseWhole<int64_t>(*s);
  return std::nullopt;
}

std::optional<double> ConfigValue::DoubleValue() const {
  if (auto* d = std::get_if<double>(&raw_)) return *d;
  // Integers beyond 2^53 may be rounded here.
  if (auto* i = std::get_if<int64_t>(&raw_)) return static_cast<double>(*i);
  if (auto* s = std::get_if<std::string>(&raw_)) {
    auto d = ParseWhole<double>(*s);
    // Text that parses to infinity or NaN is refused, while a stored double is returned unchecked.
    if (d && std::isfinite(*d)) return d;
  }
  return std::nullopt;
}

std::string ConfigValue::StringValue() const {
  if (auto* s = std::get_if<std::string>(&raw_)) return *s;
  if (auto* b = std::get_if<bool>(&raw_)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int64_t>(&raw_)) return std::to_string(*i);
  // Only double remains at this point, so the get cannot throw.
  return fmt::format("{}", std::get<double>(raw_));
}

}  // namespace sdk
