/*
 * Checks that control characters reach the log only in written-out form. The first test calls the
 * escaping directly and through Log::Error; the second runs the game itself with a hostile deep
 * link and reads the log file it leaves.
 */
#include "platform/engine/LogEscape.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameProcess.h"
#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"

namespace {

TEST(LogEscape, ControlCharactersAreWrittenOutAndOtherTextKept) {
  // The length 7 keeps the text after the NUL. Bytes c2 9b encode the control U+009B and are
  // escaped; c2 a0 is a no-break space and stays. That literal is split because "31" would
  // otherwise be read as part of the hex escape.
  const std::pair<std::string, std::string> cases[] = {
      {"plain text, 车手在等你！", "plain text, 车手在等你！"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
      {"c1 \xc2\x9b"
       "31m, but \xc2\xa0 kept",
       "c1 \\u009b31m, but \xc2\xa0 kept"},
      {"cut \xc2", "cut \xc2"},
  };
  for (const auto& [raw, escaped] : cases) EXPECT_EQ(engine::EscapeControl(raw), escaped) << raw;
  engine::LogCapture log;
  engine::Log::Error("link: x\n[error] forged");
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"link: x\\n[error] forged"});
}

// A deep link comes from outside the game: with a newline and terminal
// escapes in it, it stays inside its own line of the log.
TEST(LogEscape, ADeepLinkCannotForgeALineOfTheLog) {
  storetest::TempDir dir;
  gametest::GameRun run =
      gametest::RunGame("--headless --seconds 7 --data-dir '" + dir.path().string() +
                        "' --deep-link \"$(printf 'x\\n[error] forged\\033[31m')\"");
  ASSERT_EQ(run.code, 0) << run.output;
  std::ifstream in(dir / "game.log");
  int deepLink = 0;
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(line.rfind("[debug] ", 0) == 0 || line.rfind("[warning] ", 0) == 0 ||
                line.rfind("[error] ", 0) == 0)
        << line;
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
    // Counts exact matches, so the link must appear whole, escaped and once.
    deepLink += line == "[debug] Deeplink URL: x\\n[error] forged\\x1b[31m";
  }
  EXPECT_EQ(deepLink, 1);
}

}  // namespace
