#include "platform/ui/Fields.h"

#include "platform/content/LoadReport.h"

namespace ui {
namespace {
std::string Got(const Fields::Json& j) {
  std::string s = j.dump();
  return "got " + (s.size() > 40 ? s.substr(0, 37) + "..." : s);
}
}  // namespace

Fields::Fields(const Json& object, content::LoadReport& problems, std::string element,
               std::string prefix)
    : object_(object),
      problems_(problems),
      element_(std::move(element)),
      prefix_(std::move(prefix)) {}

void Fields::Problem(const std::string& key, const std::string& text) {
  problems_.Element(element_, prefix_.empty() ? key : prefix_ + "." + key, text);
}

const Fields::Json* Fields::Raw(const char* key) {
  used_.insert(key);
  auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

void Fields::Read(const char* key, bool& out) {
  const Json* j = Raw(key);
  if (!j) return;
  if (j->is_boolean())
    out = j->get<bool>();
  else
    Problem(key, "expected bool, " + Got(*j));
}

void Fields::Read(const char* key, int& out) {
  const Json* j = Raw(key);
  if (!j) return;
  if (j->is_number_integer())
    out = j->get<int>();
  else
    Problem(key, "expected int, " + Got(*j));
}

void Fields::Read(const char* key, float& out) {
  const Json* j = Raw(key);
  if (!j) return;
  if (j->is_number())
    out = j->get<float>();
  else
    Problem(key, "expected float, " + Got(*j));
}

void Fields::Read(const char* key, std::string& out) {
  const Json* j = Raw(key);
  if (!j) return;
  if (j->is_string())
    out = j->get<std::string>();
  else
    Problem(key, "expected text, " + Got(*j));
}

void Fields::Read(const char* key, engine::Vec2& out) {
  const Json* j = Raw(key);
  if (!j) return;
  if (j->is_number()) {
    out = {j->get<float>(), j->get<float>()};
  } else if (j->is_array() && j->size() == 2 && (*j)[0].is_number() && (*j)[1].is_number()) {
    out = {(*j)[0].get<float>(), (*j)[1].get<float>()};
  } else {
    Problem(key, "expected [x, y], " + Got(*j));
  }
}

void Fields::Read(const char* key, Color& out) {
  const Json* j = Raw(key);
  if (!j) return;
  std::optional<Color> c = j->is_string() ? Color::Parse(j->get<std::string>()) : std::nullopt;
  if (c)
    out = *c;
  else
    Problem(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", " + Got(*j));
}

void Fields::Read(const char* key, tween::Ease& out) {
  using tween::Ease;
  ReadEnum(key, out,
           {{"Linear", Ease::Linear},
            {"InSine", Ease::InSine},
            {"OutSine", Ease::OutSine},
            {"InOutSine", Ease::InOutSine},
            {"InQuad", Ease::InQuad},
            {"OutQuad", Ease::OutQuad},
            {"InOutQuad", Ease::InOutQuad},
            {"InCubic", Ease::InCubic},
            {"OutCubic", Ease::OutCubic},
            {"InOutCubic", Ease::InOutCubic},
            {"InExpo", Ease::InExpo},
            {"OutExpo", Ease::OutExpo},
            {"InBack", Ease::InBack},
            {"OutBack", Ease::OutBack},
            {"InOutBack", Ease::InOutBack},
            {"OutBounce", Ease::OutBounce},
            {"OutElastic", Ease::OutElastic}});
}

void Fields::ReportUnknown() {
  for (auto it = object_.begin(); it != object_.end(); ++it)
    if (!used_.count(it.key())) Problem(it.key(), "unknown field");
}

}  // namespace ui
