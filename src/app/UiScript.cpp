#include "app/UiScript.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace app {
namespace {
using Kind = UiScriptStep::Kind;

struct Verb {
  const char* key;
  Kind kind;
};
constexpr Verb kVerbs[] = {{"tap", Kind::Tap},
                           {"hold", Kind::Hold},
                           {"release", Kind::Release},
                           {"wait", Kind::Wait},
                           {"screenshot", Kind::Screenshot},
                           {"expect_visible", Kind::ExpectVisible}};

// The step, or a problem text.
std::string ReadStep(const nlohmann::json& j, UiScriptStep& step) {
  if (!j.is_object() || j.size() != 1) return "expected an object with one action";
  auto it = j.begin();
  for (const Verb& v : kVerbs) {
    if (it.key() != v.key) continue;
    step.kind = v.kind;
    if (v.kind == Kind::Wait) {
      if (!it->is_number() || it->get<double>() < 0) return "wait needs a number of seconds";
      step.seconds = it->get<double>();
    } else {
      if (!it->is_string() || it->get<std::string>().empty())
        return fmt::format("{} needs a name", v.key);
      step.argument = it->get<std::string>();
    }
    return {};
  }
  return fmt::format("unknown action \"{}\"", it.key());
}
}  // namespace

std::vector<UiScriptStep> ParseUiScript(const std::string& text, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) {
    error = "expected a JSON list of actions";
    return {};
  }
  std::vector<UiScriptStep> steps;
  for (size_t i = 0; i < j.size(); ++i) {
    UiScriptStep step;
    step.text = j[i].dump();
    if (std::string problem = ReadStep(j[i], step); !problem.empty()) {
      error = fmt::format("step {} {}: {}", i + 1, step.text, problem);
      return {};
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace app
