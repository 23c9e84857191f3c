/*
 * Runs blocking HTTP requests on libcurl, and checks and escapes URL text. Get and Post test the
 * scheme, make sure curl is initialised, create a handle and set what their method needs; Perform
 * then applies the shared options, runs the transfer and turns the outcome into an HttpResponse.
 * During the transfer curl calls Append with body data and Progress to ask whether to stop. Each
 * request has its own handle, so several threads can run requests at once.
 */
#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cctype>

#include <memory>
#include <mutex>

namespace net {
namespace {

// Worker threads may make the first request at the same moment; call_once lets one initialise curl
// while the others wait.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// `tooLong` lets Perform tell a body over the limit from other write errors.
struct Body {
  std::string text;
  size_t maxBytes = SIZE_MAX;
  bool tooLong = false;
};

// Answering less than was given makes curl end the transfer with an error.
size_t Append(char* data, size_t size, size_t count, void* out) {
  auto* body = static_cast<Body*>(out);
  // Subtracting avoids an overflow in the sum, and the stored text never exceeds the limit. With a
  // limit of 100 and 90 bytes held, 10 more pass and 11 are refused.
  if (size * count > body->maxBytes - body->text.size()) {
    body->tooLong = true;
    return 0;
  }
  body->text.append(data, size * count);
  return size * count;
}

// A result other than 0 makes curl abort the transfer. A null flag means the request cannot be
// aborted this way.
int Progress(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* flag = static_cast<const std::atomic<bool>*>(abort);
  return flag && flag->load() ? 1 : 0;
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

HttpResponse Perform(CURL* curl, const std::string& url, const HttpRequestOptions& options) {
  HttpResponse response;
  char errorText[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps curl from using signals for timeouts, which does not suit a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  // The handle now points at this local and at `errorText`, so it must not run another transfer
  // after Perform returns.
  Body body{{}, options.maxBodyBytes};
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // Curl calls the progress function only when this option is 0.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(options.abort));
  if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
  CURLcode code = curl_easy_perform(curl);
  // Tested before `code`, because a refused chunk also ends as a curl write error, whose text
  // would not mention the limit.
  if (body.tooLong) {
    response.error = "the answer is longer than " + std::to_string(options.maxBodyBytes) + " bytes";
    return response;
  }
  if (code != CURLE_OK) {
    // Curl may leave the buffer empty; the general text for the code then stands in.
    response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    return response;
  }
  // Any HTTP status counts as transport success: a 404 arrives here with its body, and Ok() tells
  // it apart.
  response.transportOk = true;
  response.body = std::move(body.text);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

// Lower case makes the comparisons of scheme and host ignore case. A part that is absent or
// unreadable comes back empty.
std::string UrlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
  std::string out(text);
  curl_free(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

HttpResponse Failed(const std::string& why) {
  HttpResponse r;
  r.error = why;
  return r;
}

}  // namespace

bool HttpClient::IsSecureOrLoopback(const std::string& url) {
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  // Letting curl parse the URL keeps user information or a port from being taken for part of the
  // host.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
    return false;
  std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
  if (scheme == "https") return true;
  if (scheme != "http") return false;
  std::string host = UrlPart(parsed.get(), CURLUPART_HOST);
  in_addr v4{};
  // The first octet decides: 0x7F000001 shifted right by 24 is 0x7F, which is 127.
  bool loopbackV4 = inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
  // Curl returns an IPv6 host with its brackets, hence the form compared here.
  return host == "localhost" || host == "[::1]" || loopbackV4;
}

std::string HttpClient::Escape(const std::string& text) {
  GlobalInit();
  // For example, "a b&c" becomes "a%20b%26c". Curl allocates the result, so curl_free must release
  // it; a failure gives an empty string.
  std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  return escaped ? std::string(escaped.get()) : std::string();
}

HttpResponse HttpClient::Get(const std::string& url, const HttpRequestOptions& options) {
  if (!IsHttpUrl(url)) return Failed("not an http(s) URL");
  GlobalInit();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return Failed("curl_easy_init failed");
  curl_easy_setopt(curl.get(), CURLOPT_HTTPGET, 1L);
  return Perform(curl.get(), url, options);
}

HttpResponse HttpClient::Post(const std::string& url, const std::string& body,
                              const std::string& contentType, const HttpRequestOptions& options) {
  if (!IsHttpUrl(url)) return Failed("not an http(s) URL");
  GlobalInit();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return Failed("curl_easy_init failed");
  std::string header = "Content-Type: " + contentType;
  // Curl keeps only the pointer to this list, so it must live until Perform has returned.
  std::unique_ptr<curl_slist, ListDeleter> headers(curl_slist_append(nullptr, header.c_str()));
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  // The body is not copied either. Its size is given separately so that zero bytes inside it do
  // not cut it short.
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  return Perform(curl.get(), url, options);
}

}  // namespace net
