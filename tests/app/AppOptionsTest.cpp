/*
 * Checks how command-line arguments become options, mostly through the error text that parsing
 * leaves behind, where an empty text means accepted. The cases cover spelling, missing values,
 * number ranges taken from the option table itself, and files on disk. Parsing is also tried in
 * the mode that passes over unknown names. Each check parses a fresh argument list, so no state is
 * carried from one to the next.
 */
#include "app/AppOptions.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/store/TempDir.h"

namespace {

std::string ErrorOf(const std::vector<std::string>& args) {
  return app::AppOptions::Parse(args).error();
}

TEST(AppOptions, ReadsValuesFlagsAndBothSpellings) {
  // `-0` is taken as the value of `--level` although it starts with a dash, and it passes the
  // lower limit because negative zero equals zero. It also replaces the earlier 3.
  app::AppOptions o = app::AppOptions::Parse(std::vector<std::string>{
      "--headless", "--level", "3", "--seconds=2.5", "-h", "--level", "-0"});
  EXPECT_EQ(o.error(), "");
  EXPECT_TRUE(o.Has("headless"));
  EXPECT_TRUE(o.Has("help"));
  EXPECT_EQ(o.GetNumber("seconds"), 2.5);
  EXPECT_EQ(o.GetNumber("level"), 0.0) << "the last one given counts";
  EXPECT_FALSE(o.Has("bonus"));
  // The next option is not swallowed as the file name. The same pattern after `--data-dir` is an
  // error, since that value is required.
  EXPECT_EQ(app::AppOptions::Parse(std::vector<std::string>{"--screenshot", "--headless"}).error(),
            "")
      << "the screenshot's file may be left out";
}

TEST(AppOptions, RefusesWhatIsNotInTheTableOrLacksItsValue) {
  // Text starting with two dashes is never taken as a value, so `--data-dir --headless` lacks one,
  // while `-1` is taken and then refused by its range. A flag does not consume the next word:
  // `--headless yes` leaves `yes` as a stray argument, but `--headless=yes` is blamed on the flag.
  // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits before the range check.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--secnds", "5"}, "unknown option --secnds"},
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--"}, "unknown option --"},
      {{"-x"}, "\"-x\" is not an option (options start with --)"},
      {{"--level", "3", "4"}, "\"4\" is not an option (options start with --)"},
      {{"--headless", "yes"}, "\"yes\" is not an option (options start with --)"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--data-dir"}, "--data-dir needs a value (DIR)"},
      {{"--data-dir", "--headless"}, "--data-dir needs a value (DIR)"},
      {{"--data-dir", ""}, "--data-dir needs a value (DIR)"},
      {{"--data-dir="}, "--data-dir needs a value (DIR)"},
      {{"--level"}, "--level needs a value (N)"},
      {{"--level", "-1"}, "--level needs a map position (a whole number from 0), got -1"},
      {{"--level", "2.5"}, "--level needs a map position (a whole number from 0), got 2.5"},
      {{"--level", "4294967297"},
       "--level needs a map position (a whole number from 0), got 4294967297"},
      {{"--seed", "1.5"}, "--seed needs a whole number from 0 to 4294967295, got 1.5"},
      {{"--seconds", "5s"}, "--seconds needs a number from 0 to 86400, got 5s"},
      {{"--resume-after", "1e16"}, "--resume-after needs a number from 0 to 31536000, got 1e16"},
      {{"--consent-latency", "x"}, "--consent-latency needs a number from 0 to 600, got x"},
      {{"--consent-granted", "maybe"}, "--consent-granted needs yes or no, got maybe"},
  };
  for (const auto& [args, message] : cases) EXPECT_EQ(ErrorOf(args), message) << args[0];
}

// A page's address carries others' parameters too: they are passed over, the
// game's own still read and checked.
TEST(AppOptions, AnAddressPassesOverParametersThatAreNotTheGames) {
  using Unknown = app::AppOptions::Unknown;
  // `feed` is dropped together with the unknown name before it; otherwise it would be refused as a
  // stray argument. `--nocache` stands last and has no value, which is accepted as well.
  app::AppOptions page = app::AppOptions::Parse(
      std::vector<std::string>{"--utm_source", "feed", "--level", "3", "--nocache"},
      app::GameOptions(), Unknown::Ignore);
  EXPECT_EQ(page.error(), "");
  EXPECT_EQ(page.GetNumber("level"), 3.0);
  // Only the names are kept, without dashes or values, in the order they were given.
  EXPECT_EQ(page.ignored(), (std::vector<std::string>{"utm_source", "nocache"}));
  EXPECT_FALSE(page.Has("utm_source"));
  EXPECT_EQ(app::AppOptions::Parse(std::vector<std::string>{"--utm_source", "x", "--level", "-1"},
                                   app::GameOptions(), Unknown::Ignore)
                .error(),
            "--level needs a map position (a whole number from 0), got -1");
}

// Every number option has a range it keeps, ends included, and no NaN or
// infinity gets in.
TEST(AppOptions, EveryNumberHasARangeAndRefusesNanAndInfinities) {
  // Records which options the loop really visits, so that an empty or retyped table cannot let
  // this test pass unnoticed.
  std::set<std::string> walked;
  for (const app::OptionEntry& option : app::GameOptions()) {
    if (option.value != app::OptionValue::Number && option.value != app::OptionValue::WholeNumber)
      continue;
    walked.insert(std::string(option.name));
    std::string name = "--" + std::string(option.name);
    // Stops the test on an infinite limit, because the neighbouring values computed below need
    // finite ends.
    ASSERT_TRUE(std::isfinite(option.lowest) && std::isfinite(option.highest)) << name;
    // Seventeen significant digits bring a double back unchanged, so the exact limit is tested and
    // not a rounded one.
    for (double end : {option.lowest, option.highest})
      EXPECT_EQ(ErrorOf({name, fmt::format("{:.17g}", end)}), "") << name << " " << end;
    // `nextafter` gives the closest double outside each end. For a range of 0 to 1 the upper one
    // prints as 1.0000000000000002; with fewer digits it would round to 1 and be accepted. `1e999`
    // is too large for a double and must not slip in as infinity.
    for (std::string bad :
         {std::string("nan"), std::string("inf"), std::string("-inf"), std::string("1e999"),
          fmt::format("{:.17g}", std::nextafter(option.lowest, -INFINITY)),
          fmt::format("{:.17g}", std::nextafter(option.highest, INFINITY))})
      EXPECT_NE(ErrorOf({name, bad}), "") << name << " " << bad;
  }
  // Names options that must stay numeric. It is not the full list: a new number option is checked
  // by the loop above without being added here.
  for (const char* name : {"seconds", "level", "seed", "pause-at", "resume-after", "offline-after",
                           "consent-latency", "ads-fill", "ads-latency", "ads-seed"})
    EXPECT_TRUE(walked.count(name)) << name << " is a number option";
}

TEST(AppOptions, NamedFilesAreCheckedForWhatTheRunDoesWithThem) {
  storetest::TempDir dir;
  std::string file = (dir / "file.json").string();
  std::ofstream(file) << "[]";
  std::string fifo = (dir / "fifo").string();
  // A pipe exists and can be named like a file, but opening it for reading normally blocks until a
  // writer comes, so the check has to look at the kind of file first.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string folder = dir.path().string();
  std::string missing = (dir / "missing.json").string();
  // What is accepted depends on the use. A file to be read must exist, while `--record` may name a
  // new one as long as its folder is there, which `no/run.json` lacks. `--assets` wants a folder
  // and so refuses a regular file, and `--remote-config` takes a URL or a regular file.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--script", file}, ""},
      {{"--script", missing},
       "--script: \"" + missing + "\" cannot be read: No such file or directory"},
      {{"--script", fifo}, "--script: \"" + fifo + "\" is not a regular file"},
      {{"--replay", folder}, "--replay: \"" + folder + "\" is not a regular file"},
      {{"--ca-file", missing},
       "--ca-file: \"" + missing + "\" cannot be read: No such file or directory"},
      {{"--ads-config", folder}, "--ads-config: \"" + folder + "\" is not a regular file"},
      {{"--map", missing}, "--map: \"" + missing + "\" cannot be read: No such file or directory"},
      {{"--record", missing}, ""},
      {{"--record", file}, ""},
      {{"--record", folder}, "--record: \"" + folder + "\" is not a regular file"},
      {{"--record", (dir / "no" / "run.json").string()},
       "--record: \"" + (dir / "no" / "run.json").string() +
           "\" cannot be written: No such file or directory"},
      {{"--screenshot", fifo}, "--screenshot: \"" + fifo + "\" is not a regular file"},
      {{"--assets", file}, "--assets: \"" + file + "\" is not a folder"},
      {{"--remote-config", "https://example.invalid/config.json"}, ""},
      {{"--remote-config", fifo},
       "--remote-config: \"" + fifo + "\" is neither an http(s) URL nor a regular file"},
  };
  for (const auto& [args, message] : cases) EXPECT_EQ(ErrorOf(args), message) << args[0];
  // `missing` was accepted for `--record` in the loop above, so a check that tried writing by
  // creating the file would show up here.
  EXPECT_FALSE(std::filesystem::exists(missing)) << "the check leaves no file behind";
  // The file began as `[]` and was also given to `--record`. Had it been opened for writing and
  // truncated, `get` would return end-of-file instead of the bracket.
  EXPECT_EQ(std::ifstream(file).get(), '[') << "nor empties one";
}

}  // namespace
