/*
 * Rewrites control characters in a string as visible escapes. A first scan returns a plain copy
 * when no byte could need escaping; otherwise one left-to-right pass builds the result, handling
 * single-byte controls before the two-byte C1 form.
 */
#include "platform/engine/LogEscape.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7f;
}

// The second byte of a two-byte UTF-8 C1 control (U+0080 to U+009F).
bool IsC1After(std::string_view text, size_t i) {
  // The length test comes before the read of `i + 1`, so a 0xc2 that ends the text is copied as it
  // is.
  return static_cast<unsigned char>(text[i]) == 0xc2 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9f;
}

void AppendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      out += fmt::format("\\x{:02x}", c);
  }
}

}  // namespace

bool NeedsEscape(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    return IsControl(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) == 0xc2;
  });
}

std::string EscapeControl(std::string_view text) {
  if (!NeedsEscape(text)) return std::string(text);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (IsControl(c)) {
      AppendEscaped(out, c);
    } else if (IsC1After(text, i)) {
      out += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace engine
