/*
 * Judges a URL from its text alone and percent-encodes bytes for use inside one. The check splits
 * off the scheme, lets Host cut out the machine name, and refuses a URL lacking either; nothing is
 * resolved or fetched.
 */
#include "platform/net/UrlText.h"

#include <arpa/inet.h>

#include <cctype>

namespace net::url {
namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The host of scheme://[user@]host[:port][/?#...], lower case; IPv6 keeps its brackets.
std::string Host(const std::string& rest) {
  // Cutting at the path, query or fragment comes first, so an @ or a colon further on can't be
  // taken for part of the authority.
  std::string authority = rest.substr(0, rest.find_first_of("/?#"));
  if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  if (!authority.empty() && authority[0] == '[') {
    size_t close = authority.find(']');
    return close == std::string::npos ? std::string() : Lower(authority.substr(0, close + 1));
  }
  return Lower(authority.substr(0, authority.find(':')));
}

}  // namespace

bool IsSecureOrLoopback(const std::string& url) {
  size_t mark = url.find("://");
  if (mark == std::string::npos) return false;
  std::string scheme = Lower(url.substr(0, mark));
  std::string host = Host(url.substr(mark + 3));
  if (host.empty()) return false;
  if (scheme == "https") return true;
  if (scheme != "http") return false;
  in_addr v4{};
  bool loopbackV4 = inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
  return host == "localhost" || host == "[::1]" || loopbackV4;
}

std::string Escape(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // A space, 0x20, picks digits 2 and 0 and becomes %20.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace net::url
