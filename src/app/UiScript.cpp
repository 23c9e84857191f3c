/*
 * Turns the text of a UI script into a list of steps, or into one error message. ParseUiScript
 * parses the JSON and hands each list entry to ReadStep, which looks its single key up in kVerbs.
 * The verb's Shape then tells ReadArguments which JSON form to accept and which step fields to
 * fill. Problems travel back as strings, an empty one meaning success.
 */
#include "app/UiScript.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

namespace app {
namespace {
using Kind = UiScriptStep::Kind;
using Json = nlohmann::json;

// The JSON forms an action's value can take; verbs of the same shape share one check in
// ReadArguments.
enum class Shape { Name, Seconds, NameAndText, NameAndSeconds, NameAndMaybeSeconds };

struct Verb {
  const char* key;
  Kind kind;
  Shape shape;
};
// A new action needs a row here and a Kind; ReadArguments changes only if its shape is new too.
constexpr Verb kVerbs[] = {{"tap", Kind::Tap, Shape::NameAndMaybeSeconds},
                           {"hold", Kind::Hold, Shape::Name},
                           {"release", Kind::Release, Shape::Name},
                           {"wait", Kind::Wait, Shape::Seconds},
                           {"screenshot", Kind::Screenshot, Shape::Name},
                           {"texts", Kind::Texts, Shape::Name},
                           {"expect_visible", Kind::ExpectVisible, Shape::Name},
                           {"expect_text", Kind::ExpectText, Shape::NameAndText},
                           {"wait_for", Kind::WaitFor, Shape::NameAndSeconds},
                           {"drive", Kind::Drive, Shape::Name}};

bool IsName(const Json& j) {
  return j.is_string() && !j.get<std::string>().empty();
}

// Whole numbers and fractions both pass, and so does 0; a negative number or a quoted "5" does
// not.
bool IsSeconds(const Json& j) {
  return j.is_number() && j.get<double>() >= 0;
}

// The arguments of `v` from `j` into `step`, or a problem text.
std::string ReadArguments(const Verb& v, const Json& j, UiScriptStep& step) {
  switch (v.shape) {
    case Shape::Name:
      if (!IsName(j)) return fmt::format("{} needs a name", v.key);
      // A NUL would cut a file name short.
      if (j.get<std::string>().find('\0') != std::string::npos)
        return fmt::format("{} needs a name without a NUL character", v.key);
      step.argument = j.get<std::string>();
      return {};
    case Shape::Seconds:
      if (!IsSeconds(j)) return fmt::format("{} needs a number of seconds", v.key);
      step.seconds = j.get<double>();
      return {};
    case Shape::NameAndText:
      if (!j.is_array() || j.size() != 2 || !IsName(j[0]) || !j[1].is_string())
        return fmt::format("{} needs [target, text]", v.key);
      step.argument = j[0].get<std::string>();
      step.text = j[1].get<std::string>();
      return {};
    case Shape::NameAndSeconds:
      if (!j.is_array() || j.size() != 2 || !IsName(j[0]) || !IsSeconds(j[1]))
        return fmt::format("{} needs [target, seconds]", v.key);
      step.argument = j[0].get<std::string>();
      step.seconds = j[1].get<double>();
      return {};
    case Shape::NameAndMaybeSeconds:
      // {"tap": "btnPlay"} gets the default of 5 seconds, while {"tap": ["btnPlay", 12]} falls
      // through to the pair check below.
      if (IsName(j)) {
        step.argument = j.get<std::string>();
        step.seconds = UiScriptStep::kTapWait;
        return {};
      }
      // The temporary verb keeps the key, so a bad value still reads "tap needs [target,
      // seconds]".
      return ReadArguments({v.key, v.kind, Shape::NameAndSeconds}, j, step);
  }
  return {};
}

std::string ReadStep(const Json& j, UiScriptStep& step) {
  // Exactly one key also makes begin() below valid to dereference.
  if (!j.is_object() || j.size() != 1) return "expected an object with one action";
  auto it = j.begin();
  for (const Verb& v : kVerbs) {
    if (it.key() != v.key) continue;
    step.kind = v.kind;
    return ReadArguments(v, *it, step);
  }
  return fmt::format("unknown action \"{}\"", it.key());
}
}  // namespace

// An empty list in the script also returns no steps, so callers must tell failure by `error`. It
// is not cleared on success: pass it in empty.
std::vector<UiScriptStep> ParseUiScript(const std::string& text, std::string& error) {
  std::string notJson;
  std::optional<Json> parsed = engine::ParseJsonText(text, notJson);
  if (!parsed || !parsed->is_array()) {
    error = parsed ? "expected a JSON list of actions" : "not JSON: " + notJson;
    return {};
  }
  const Json& j = *parsed;
  std::vector<UiScriptStep> steps;
  for (size_t i = 0; i < j.size(); ++i) {
    UiScriptStep step;
    step.written = j[i].dump();
    // One bad step discards the steps already read, so a script never runs in part. Numbering
    // starts at 1: a fault at index 0 is reported as step 1.
    if (std::string problem = ReadStep(j[i], step); !problem.empty()) {
      error = fmt::format("step {} {}: {}", i + 1, step.written, problem);
      return {};
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace app
