#include "app/ScriptMode.h"

#include <fmt/format.h>

#include "app/UiScriptRunner.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Time.h"

namespace app {
namespace {
// Long enough for any script; the run ends as soon as the script does.
constexpr double kScriptTimeLimit = 3600;

// {"ok":true,"steps":N,"seconds":S} or {"ok":false,"step":N,"error":"..."};
// a run that ended before the script (the time limit, a closed window) failed.
std::string ResultLine(const UiScriptRunner& runner, AppContext& context) {
  nlohmann::ordered_json line;
  bool ok = runner.finished() && !runner.failed();
  line["ok"] = ok;
  if (ok) {
    line["steps"] = runner.steps.size();
    line["seconds"] = engine::Time::RealtimeSinceStartup();
    return line.dump();
  }
  context.exitCode = 1;
  line["step"] = runner.completed() + 1;
  line["error"] = runner.failed() ? runner.problem() : "the run ended before the script did";
  return line.dump();
}
}  // namespace

std::string ScriptMode::Read(AppContext& context) {
  std::optional<std::string> file = context.options.Get("script");
  if (!file) return {};
  std::string error;
  std::optional<std::string> text = engine::ReadRegularFile(*file, error);
  if (text) context.script = ParseUiScript(*text, error);
  return error.empty() ? error : fmt::format("UI script {}: {}", *file, error);
}

void ScriptMode::BuildIfAsked(engine::Engine& engine, AppContext& context) {
  std::optional<std::string> file = context.options.Get("script");
  if (!file) return;
  auto* runner = engine.CreateObject("UiScript")->AddComponent<UiScriptRunner>();
  runner->file = *file;
  runner->steps = context.script;
  context.defaultSeconds = kScriptTimeLimit;
  context.finished = [runner] { return runner->finished(); };
  runner->onFail = [&context] { context.exitCode = 1; };
  context.resultLine = [runner, &context] { return ResultLine(*runner, context); };
}

}  // namespace app
