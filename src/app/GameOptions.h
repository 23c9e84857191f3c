#pragma once

#include <span>
#include <string>

#include "app/OptionEntry.h"

namespace app {

/// Every option the game takes, with its value and range: the one list the
/// command line is read against and `--help` prints.
std::span<const OptionEntry> GameOptions();

/// The line printed with a command line the game refuses.
std::string UsageLine();
/// What `--help` prints: the usage line and every option.
std::string UsageText();
/// What `--version` prints.
std::string VersionText();

}  // namespace app
