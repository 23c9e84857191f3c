#pragma once

#include <cstdio>
#include <string>

namespace gametest {

/// What a run of the game binary printed (standard output and error) and its exit code.
struct GameRun {
  int code = -1;
  std::string output;
};

/// Runs the built game with `args` and waits for it to end.
inline GameRun RunGame(const std::string& args) {
  std::string cmd = std::string(GAME_BINARY) + " " + args + " 2>&1";
  GameRun r;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) r.output += buf;
  if (p) r.code = WEXITSTATUS(pclose(p));
  return r;
}

}  // namespace gametest
