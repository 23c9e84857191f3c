#include "platform/net/HttpClient.h"
#include "platform/net/UrlText.h"

namespace net {

// The browser build has no libcurl; requests go through HttpRequests, which
// uses the page's fetch.

bool HttpClient::IsSecureOrLoopback(const std::string& url) {
  return url::IsSecureOrLoopback(url);
}

std::string HttpClient::Escape(const std::string& text) {
  return url::Escape(text);
}

}  // namespace net
