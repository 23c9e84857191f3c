/*
 * Turns JSON values into colours, easing curves and sprites for the field codecs. Each reader
 * writes `out` only on success and otherwise returns a message, so a failed read leaves the
 * earlier value in place. Sprites are looked up at once, so they must be in the library before the
 * data is read.
 */
#include "platform/ui/UiCodecs.h"

#include <array>

#include "platform/ui/Sprite.h"

namespace ui {
namespace {
// In `tween::Ease` order.
constexpr std::array<std::string_view, 17> kEaseNames = {
    "Linear",    "InSine",  "OutSine",   "InOutSine",  "InQuad",    "OutQuad",
    "InOutQuad", "InCubic", "OutCubic",  "InOutCubic", "InExpo",    "OutExpo",
    "InBack",    "OutBack", "InOutBack", "OutBounce",  "OutElastic"};
// Catches a curve added to only one side, as long as OutElastic stays the last enumerator.
static_assert(static_cast<size_t>(tween::Ease::OutElastic) + 1 == kEaseNames.size());
}  // namespace

std::string ReadColor(const nlohmann::json& j, Color& out) {
  std::optional<Color> c = j.is_string() ? Color::Parse(j.get<std::string>()) : std::nullopt;
  if (!c) return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", " + content::Got(j);
  out = *c;
  return {};
}

std::string ReadEase(const nlohmann::json& j, tween::Ease& out) {
  if (j.is_string())
    for (size_t i = 0; i < kEaseNames.size(); ++i)
      if (kEaseNames[i] == j.get<std::string>()) {
        // The table index is the enum value, so a name out of order would silently select another
        // curve.
        out = static_cast<tween::Ease>(i);
        return {};
      }
  std::string known;
  for (std::string_view n : kEaseNames) known += (known.empty() ? "" : ", ") + std::string(n);
  return "expected one of " + known + ", " + content::Got(j);
}

std::string ReadSprite(const nlohmann::json& j, const Sprite*& out) {
  const Sprite* found = j.is_string() ? Sprite::Find(j.get<std::string>()) : nullptr;
  if (!found) return "expected the name of a sprite, " + content::Got(j);
  out = found;
  return {};
}

}  // namespace ui
