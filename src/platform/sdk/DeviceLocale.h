#pragma once

#include <string>
#include <vector>

namespace sdk {

/// The device's languages, most preferred first, as locale names ("zh-CN",
/// "en_US"): the system's on the desktop, the browser's in the page. Empty
/// when the device says nothing.
std::vector<std::string> PreferredLocales();

}  // namespace sdk
