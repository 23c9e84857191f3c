#pragma once

// The browser's fetch as the web build's HTTP requests use it; included only by
// the *Web.cpp files.
#include <emscripten/fetch.h>

#include <cstring>
#include <string>

#include "platform/net/HttpClient.h"

namespace net {

/// A request into memory with the method and the overall timeout; both
/// outcomes go to `finished`.
inline emscripten_fetch_attr_t FetchAttributes(const char* method, long timeoutMs,
                                               void (*finished)(emscripten_fetch_t*)) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, method);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(timeoutMs);
  attr.onsuccess = finished;
  attr.onerror = finished;
  return attr;
}

/// What a finished fetch got: status 0 is a transport failure (no answer, a
/// timeout, a refused cross-origin read); a body over `maxBodyBytes` fails as
/// the desktop's does; anything else is the server's answer.
inline HttpResponse FetchAnswer(const emscripten_fetch_t* fetch, size_t maxBodyBytes) {
  HttpResponse response;
  if (fetch->status == 0) {
    response.error = fetch->statusText[0] ? fetch->statusText : "the request failed";
  } else if (fetch->numBytes > maxBodyBytes) {
    response.error = "the answer is longer than " + std::to_string(maxBodyBytes) + " bytes";
  } else {
    response.transportOk = true;
    response.status = fetch->status;
    response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
  }
  return response;
}

}  // namespace net
