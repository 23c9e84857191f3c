#include "app/ScriptMode.h"

#include <fstream>
#include <sstream>

#include "app/UiScriptRunner.h"
#include "platform/engine/Log.h"

namespace app {
namespace {
// Long enough for any script; the run ends as soon as the script does.
constexpr double kScriptTimeLimit = 3600;
}  // namespace

void ScriptMode::BuildIfAsked(engine::Engine& engine, AppContext& context) {
  std::optional<std::string> file = context.options.Get("script");
  if (!file) return;
  std::ifstream in(*file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::vector<UiScriptStep> steps =
      in ? ParseUiScript(text.str(), error) : std::vector<UiScriptStep>{};
  if (!in) error = "cannot be read";
  if (!error.empty()) {
    engine::Log::Errorf("UI script {}: {}", *file, error);
    context.exitCode = 2;
    return;
  }
  auto* runner = engine.CreateObject("UiScript")->AddComponent<UiScriptRunner>();
  runner->file = *file;
  runner->steps = std::move(steps);
  context.defaultSeconds = kScriptTimeLimit;
  context.finished = [runner] { return runner->finished(); };
  context.reporters.push_back([runner](nlohmann::json& line) {
    line["script"] = {{"file", runner->file},
                      {"steps", runner->steps.size()},
                      {"completed", runner->completed()},
                      {"ok", runner->finished() && !runner->failed()},
                      {"error", runner->error()}};
  });
  runner->onFail = [&context] { context.exitCode = 1; };
  // A headless run that hit its time limit did not finish the script.
  context.reporters.push_back([runner, &context](nlohmann::json&) {
    if (!runner->finished()) context.exitCode = 1;
  });
}

}  // namespace app
