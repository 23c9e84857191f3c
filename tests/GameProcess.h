#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace gametest {

/// What a run of the game binary printed (standard output and error) and its exit code.
struct GameRun {
  int code = -1;
  std::string output;
};

/// Runs the built game with `args` and waits for it to end; `streams` names
/// what is read besides standard output ("2>&1" keeps the log lines too).
inline GameRun RunGame(const std::string& args, const std::string& streams = "2>&1") {
  std::string cmd = std::string(GAME_BINARY) + " " + args + " " + streams;
  GameRun r;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) r.output += buf;
  if (p) r.code = WEXITSTATUS(pclose(p));
  return r;
}

/// The standard output (the result line) of a headless run on a fresh data
/// folder named `dataDir`: a saved record (tutorial done, bonus index) would
/// change the run, and tests run side by side.
inline std::string RunHeadless(const std::string& args, const std::string& dataDir) {
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / dataDir;
  std::filesystem::remove_all(dir);
  return RunGame("--headless --data-dir '" + dir.string() + "' " + args, "2>/dev/null").output;
}

}  // namespace gametest
