/*
 * Turns JSON values into vectors, template handles and object references, and words the problem
 * when a value does not fit. Readers return an empty string on success and assign their output
 * only then. Text holding a list is split into a JSON array and read again by the same reader. An
 * object reference only has its id checked here, and its binding waits in Defer.
 */
#include "platform/content/FieldCodec.h"

#include <cmath>
#include <limits>

#include "platform/content/ComponentRegistry.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/TypeName.h"

namespace content {

std::string Got(const nlohmann::json& value) {
  constexpr size_t kMax = 40;
  std::string text = value.is_null() ? "nothing" : value.dump();
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return "got " + text;
}

std::string FormatNumber(double value) {
  // The size test comes first, so infinity, NaN and huge values never reach the cast; 5.0 prints
  // as "5", while 0.5 goes to dump.
  if (std::fabs(value) < 1e15 && value == std::trunc(value))
    return std::to_string(static_cast<long long>(value));
  return nlohmann::json(value).dump();
}

std::string ComponentName(const std::type_info& type) {
  const ComponentType* t = ComponentRegistry::Global().Find(std::type_index(type));
  return t ? t->name() : engine::TypeName(type);
}

nlohmann::json SplitList(const std::string& text) {
  // Text that starts with a bracket but does not parse as an array falls through to the comma
  // split.
  if (size_t first = text.find_first_not_of(" \t\n");
      first != std::string::npos && text[first] == '[') {
    std::string notJson;
    std::optional<nlohmann::json> whole = engine::ParseJsonText(text, notJson);
    if (whole && whole->is_array()) return *whole;
  }
  nlohmann::json out = nlohmann::json::array();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string item = text.substr(start, end - start);
    size_t b = item.find_first_not_of(" \t");
    size_t e = item.find_last_not_of(" \t");
    item = b == std::string::npos ? "" : item.substr(b, e - b + 1);
    // An empty item is kept between commas but dropped at the end: "1,,2" gives three items, "1,"
    // gives one, and empty text gives an empty array.
    if (!item.empty() || end < text.size()) {
      std::string notJson;
      std::optional<nlohmann::json> v = engine::ParseJsonText(item, notJson);
      out.push_back(v ? *v : nlohmann::json(item));
    }
    start = end + 1;
  }
  return out;
}

std::string FieldCodec<engine::Vec2>::Read(const nlohmann::json& j, engine::Vec2& out,
                                           FieldContext& ctx) {
  if (j.is_string()) {
    // Tiled has no vector type: "x, y" or "[x, y]" in a text property.
    std::string notJson;
    nlohmann::json parsed =
        engine::ParseJsonText(j.get<std::string>(), notJson).value_or(nlohmann::json());
    // SplitList returns an array in every case, so the second Read cannot come back to this string
    // branch.
    if (!parsed.is_array()) parsed = SplitList(j.get<std::string>());
    return parsed.is_string() ? "expected vec2 [x, y], " + Got(j) : Read(parsed, out, ctx);
  }
  const nlohmann::json* x = nullptr;
  const nlohmann::json* y = nullptr;
  if (j.is_array() && j.size() == 2) {
    x = &j[0];
    y = &j[1];
  } else if (j.is_object() && j.size() == 2 && j.contains("x") && j.contains("y")) {
    x = &j["x"];
    y = &j["y"];
  }
  // Both pointers are set together, so testing x for null covers y too.
  if (!x || !x->is_number() || !y->is_number()) return "expected vec2 [x, y], " + Got(j);
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  // Compared as doubles before narrowing, because a value such as 1e300 has no float to convert
  // to.
  if (std::fabs(x->get<double>()) > kFloatMax || std::fabs(y->get<double>()) > kFloatMax)
    return "out of range, " + Got(j);
  out = {x->get<float>(), y->get<float>()};
  return {};
}

std::string FieldCodec<TemplateRef>::Read(const nlohmann::json& j, TemplateRef& out,
                                          FieldContext& ctx) {
  if (!j.is_string()) return "expected template path, " + Got(j);
  std::string problem;
  auto root = ctx.LoadTemplate(j.get<std::string>(), problem);
  if (!root) return problem;
  out = {j.get<std::string>(), std::move(root)};
  return {};
}

std::string FieldCodec<DeferredTemplate>::Read(const nlohmann::json& j, DeferredTemplate& out,
                                               FieldContext& ctx) {
  if (!j.is_string()) return "expected template path, " + Got(j);
  std::string problem;
  DeferredTemplate::Build build = ctx.DeferTemplate(j.get<std::string>(), problem);
  if (!build) return problem;
  out = DeferredTemplate(j.get<std::string>(), std::move(build));
  return {};
}

DeferredTemplate::Build FieldContext::DeferTemplate(const std::string& path, std::string& problem) {
  std::shared_ptr<const engine::GameObject> root = LoadTemplate(path, problem);
  if (!root) return nullptr;
  // The template is already loaded, so the function just shares ownership of it and has no problem
  // to set.
  return [root](std::string&) { return root; };
}

std::string ObjectIdContext::Reference(const nlohmann::json& j, Bind bind, bool& none) {
  // The integer test must come first, since get throws on a string; the range test then stops
  // 5000000000 before it is narrowed to int.
  if (!j.is_number_integer() || j.get<long long>() < 0 ||
      j.get<long long>() > std::numeric_limits<int>::max())
    return "expected object id, " + Got(j);
  int id = j.get<int>();
  none = id == 0;
  // For id 0 the binding is dropped, and the caller clears its field through `none`.
  if (!none) Defer(id, std::move(bind));
  return {};
}

}  // namespace content
