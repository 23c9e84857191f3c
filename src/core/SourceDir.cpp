/*
 * Turns the build's `GAME_SOURCE_DIR` into one string, made on first call.
 */
#include "core/SourceDir.h"

const std::string& SourceDir() {
  static const std::string dir = GAME_SOURCE_DIR;
  return dir;
}
