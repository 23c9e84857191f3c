/*
 * Checks which texts ParseJsonText accepts and how its error begins for those it refuses. The
 * cases sit on both sides of the nesting limit, and some hide brackets in strings or put a syntax
 * error before the deep part.
 */
#include "platform/engine/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Nested(2, "[", "]") gives "[[0]]": depth counts the containers, not the number inside.
std::string Nested(int depth, const char* open, const char* close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "0";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(JsonText, ParsesUpToTheNestingLimitAndNamesWhatIsWrongBeyondIt) {
  struct Case {
    std::string what, text, error;  // error empty: parses
  };
  const Case cases[] = {
      {"lists at the limit", Nested(engine::kMaxJsonDepth, "[", "]"), ""},
      {"lists one past", Nested(engine::kMaxJsonDepth + 1, "[", "]"),
       "nested deeper than 64 levels"},
      {"objects 100000 deep", Nested(100'000, R"({"a":)", "}"), "nested deeper than 64 levels"},
      {"a number too large", R"({"x": 1e999})", "number overflow parsing '1e999'"},
      {"cut short", "[1,", "parse error at line 1, column 4"},
      // Brackets and an escaped quote inside a string count for nothing.
      {"deep after brackets in a string",
       R"([" \" ]]]] ",)" + Nested(engine::kMaxJsonDepth, "[", "]") + "]",
       "nested deeper than 64 levels"},
      {"brackets in a string at the limit",
       R"(["[[[[",)" + Nested(engine::kMaxJsonDepth - 1, "[", "]") + "]", ""},
      {"a syntax error before the depth", "[1,," + Nested(100, "[", "]") + "]",
       "parse error at line 1, column 4"},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<nlohmann::json> j = engine::ParseJsonText(c.text, error);
    EXPECT_EQ(j.has_value(), c.error.empty()) << c.what;
    // The expected text is the start of the message, so a parser's further details may follow. An
    // empty one matches anything; for those cases the check above decides.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
  }
}

}  // namespace
