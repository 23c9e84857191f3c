#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace net {

/// Limits of one request. TLS certificates are always verified.
struct HttpRequestOptions {
  long connectTimeoutMs = 3000;
  long timeoutMs = 10000;
  /// When set and true, the transfer stops as soon as possible.
  const std::atomic<bool>* abort = nullptr;
  /// A file of certificate authorities to trust instead of the system's.
  std::string caFile;
  /// A longer body stops the transfer, which then fails.
  size_t maxBodyBytes = SIZE_MAX;
};

/// What came back: a transport error, or a status code and a body.
struct HttpResponse {
  bool transportOk = false;
  long status = 0;
  std::string body;
  std::string error;  // the transport error's text when !transportOk
  bool Ok() const { return transportOk && status >= 200 && status < 300; }
};

/// Blocking HTTP(S) requests on libcurl, for the desktop's worker threads
/// (`HttpRequests` is the form every build has). Only http and https URLs are
/// accepted; redirects are not followed.
class HttpClient {
 public:
  /// A plain GET of `url`.
  static HttpResponse Get(const std::string& url, const HttpRequestOptions& options);
  /// A POST of `body` with the given content type.
  static HttpResponse Post(const std::string& url, const std::string& body,
                           const std::string& contentType, const HttpRequestOptions& options);
  /// True for http:// and https:// URLs.
  static bool IsHttpUrl(const std::string& text) {
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
  }
  /// True for https:// URLs, and for http:// ones whose host is this machine
  /// (localhost, 127.0.0.0/8, ::1): nothing else may travel in the clear.
  static bool IsSecureOrLoopback(const std::string& url);
  /// `text` with every byte but letters, digits and "-._~" percent-encoded,
  /// so it stays one value inside a query.
  static std::string Escape(const std::string& text);
};

}  // namespace net
