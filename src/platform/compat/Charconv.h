#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace compat {

/// std::from_chars for double on strtod, for the web build's libc++ 13 that has
/// only the integer forms: the same text is accepted (no leading space or '+',
/// no hex prefix) and an out-of-range value is left unchanged.
inline std::from_chars_result StrtodFromChars(const char* first, const char* last, double& value) {
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  if (digits == last || *digits == ' ' || *digits == '\t' || *digits == '\n' || *digits == '\r' ||
      *digits == '\f' || *digits == '\v' || *digits == '+' || *digits == '-')
    return {first, std::errc::invalid_argument};
  std::string text(first, last);
  // strtod reads "0x1p3" as hex; from_chars stops after the zero.
  if (last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    text.resize(static_cast<size_t>(digits - first) + 1);
  char* end = nullptr;
  errno = 0;
  double parsed = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

using std::from_chars;
#ifndef __cpp_lib_to_chars
inline std::from_chars_result from_chars(const char* first, const char* last, double& value) {
  return StrtodFromChars(first, last, value);
}
#endif

}  // namespace compat
