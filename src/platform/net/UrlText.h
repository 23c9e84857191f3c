#pragma once

#include <string>

/// URL checks and escaping without libcurl, for the browser build; the tests
/// hold them to libcurl's answers.
namespace net::url {

/// True for https:// URLs with a host, and for http:// ones whose host is
/// this machine (localhost, 127.0.0.0/8, [::1]).
bool IsSecureOrLoopback(const std::string& url);
/// `text` with every byte but letters, digits and "-._~" as %XX.
std::string Escape(const std::string& text);

}  // namespace net::url
