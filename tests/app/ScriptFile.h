#pragma once

#include <string>

#include "Mutations.h"
#include "core/SourceDir.h"

namespace apptest {

/// The UI script `tests/app/scripts/<name>` with the test scripts and replays
/// it names made absolute, so the game can run it from any folder.
inline std::string ScriptWithFullPaths(const std::string& name) {
  std::string script = gametest::FileText(SourceDir() + "/tests/app/scripts/" + name);
  for (const std::string folder : {"\"tests/app/scripts/", "\"assets/replays/"})
    for (size_t at = 0; (at = script.find(folder, at)) != std::string::npos; at += folder.size())
      script.replace(at, folder.size(), "\"" + SourceDir() + "/" + folder.substr(1));
  return script;
}

}  // namespace apptest
