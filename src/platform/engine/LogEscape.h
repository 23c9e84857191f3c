#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` with every control character written out ("\n", "\t", "\x1b", and
/// "\u009b" for the C1 controls of UTF-8), so a value from outside (a deep
/// link, a file's text) can neither start a log line of its own nor drive
/// the terminal. Other text, UTF-8 included, is kept as it is.
std::string EscapeControl(std::string_view text);
/// Whether `EscapeControl` would change `text`.
bool NeedsEscape(std::string_view text);

}  // namespace engine
