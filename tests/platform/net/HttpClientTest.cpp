/*
 * Runs the same tables of cases through HttpClient and net::url, so the two implementations can't
 * drift apart on which URLs may be sent or how text is escaped.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include "platform/net/UrlText.h"

namespace {

// Each check with libcurl (the desktop) and without (net::url, the browser).
TEST(HttpClient, OnlyHttpsOrLoopbackHttpMayBeSent) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (Case c :
       {Case{"https://track.example.com/appopen?x=1", true},
        Case{"http://127.0.0.1:8080/appopen", true}, Case{"http://127.9.9.9/", true},
        Case{"http://localhost/appopen", true}, Case{"http://[::1]:80/", true},
        Case{"HTTP://LOCALHOST/", true}, Case{"http://user@127.0.0.1/", true},
        Case{"http://track.example.com/appopen", false},
        Case{"http://127.0.0.1.evil.example/", false},
        Case{"http://127.0.0.1@evil.example/", false}, Case{"http://localhost.example.com/", false},
        Case{"ftp://127.0.0.1/", false}, Case{"file:///etc/passwd", false}, Case{"https://", false},
        Case{"not a url", false}}) {
    EXPECT_EQ(net::HttpClient::IsSecureOrLoopback(c.url), c.allowed) << c.url;
    EXPECT_EQ(net::url::IsSecureOrLoopback(c.url), c.allowed) << c.url;
  }
}

TEST(HttpClient, EscapeKeepsOnlyUnreservedCharacters) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // Escaping works on UTF-8 bytes: the Chinese character is three bytes and becomes three %XX
  // groups. A space becomes %20, not a plus sign.
  for (Case c : {Case{"&x=1#", "%26x%3D1%23"}, Case{"a-Z_0.9~", "a-Z_0.9~"},
                 Case{"车 ?/", "%E8%BD%A6%20%3F%2F"}, Case{"", ""}}) {
    EXPECT_EQ(net::HttpClient::Escape(c.text), c.escaped) << c.text;
    EXPECT_EQ(net::url::Escape(c.text), c.escaped) << c.text;
  }
}

}  // namespace
