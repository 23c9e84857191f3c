/*
 * Tests the parse error before the other answers, so a refused command line returns 2 even when
 * `--help` was read before the bad word.
 */
#include "app/CommandLine.h"

#include <iostream>

#include "platform/engine/Log.h"

namespace app {

int AnswerWithoutRunning(const AppOptions& options) {
  if (!options.error().empty()) {
    engine::Log::Error(options.error());
    std::cerr << UsageLine() << std::endl;
    return 2;
  }
  if (options.Has("help")) {
    std::cout << UsageText() << std::flush;
    return 0;
  }
  if (options.Has("version")) {
    std::cout << VersionText() << std::endl;
    return 0;
  }
  return -1;
}

}  // namespace app
