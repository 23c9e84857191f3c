#include "platform/compat/Charconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The web build parses numbers with the strtod form; it must agree with the
// library's from_chars on what it accepts, where it stops and what it leaves.
TEST(StrtodFromChars, AgreesWithTheLibrary) {
  const char* cases[] = {"0",    "12",     "-3.25", "1e3",   "1e-3",   ".5",    "5.",
                         "",     "-",      "+1",    " 1",    "\t1",    "1 ",    "1x",
                         "0x10", "-0x1p3", "inf",   "-inf",  "nan",    "1e999", "-1e999",
                         "abc",  "--1",    "1e",    "1e+2x", "9.5e-3", "00012"};
  for (const char* text : cases) {
    std::string s = text;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    double want = 42.0;
    double got = 42.0;
    auto expected = std::from_chars(first, last, want);
    auto actual = compat::StrtodFromChars(first, last, got);
    EXPECT_EQ(actual.ec, expected.ec) << '"' << text << '"';
    EXPECT_EQ(actual.ptr - first, expected.ptr - first) << '"' << text << '"';
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got)) << '"' << text << '"';
    } else {
      EXPECT_EQ(got, want) << '"' << text << '"';
    }
  }
}

}  // namespace
