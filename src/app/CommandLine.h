#pragma once

#include "app/AppOptions.h"

namespace app {

/// Answers the command lines that play nothing: `--help` and `-h` print the
/// options and `--version` the version (status 0); a refused command line
/// prints why and the usage line (status 2). -1 for one that runs.
int AnswerWithoutRunning(const AppOptions& options);

}  // namespace app
