/*
 * Asks the browser's JavaScript for the page's languages as newline-separated text and splits it
 * into a list.
 */
#include <emscripten.h>

#include "platform/sdk/DeviceLocale.h"

namespace sdk {
namespace {
// stringToUTF8 cuts longer text to fit, terminating zero included.
constexpr int kMostBytes = 512;

// The page's languages (`navigator.languages`, else `navigator.language`),
// most preferred first, one a line, into `out`.
EM_JS(void, PageLanguages, (char* out, int size), {
  var list = navigator.languages && navigator.languages.length ? navigator.languages
                                                               : [navigator.language || ""];
  stringToUTF8(list.join("\n"), out, size);
});
}  // namespace

std::vector<std::string> PreferredLocales() {
  char text[kMostBytes] = {};
  PageLanguages(text, kMostBytes);
  std::vector<std::string> out;
  std::string all = text;
  // Empty lines are skipped, so a browser that names no language gives an empty list.
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    if (end > start) out.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace sdk
