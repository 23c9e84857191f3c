/*
 * Reads a colour from JSON: strings go to ReadHex, everything else to ReadChannels. Both write the
 * result only after all checks pass, so a failed read leaves the target as it was. An empty
 * returned string means success.
 */
#include "platform/render/ColorCodec.h"

#include <cctype>

namespace content {
namespace {

bool ReadHex(const std::string& text, render::Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // With every character checked, stoul cannot throw, and at most 8 digits fit 32 bits.
  for (size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  auto v = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
  // The eight-digit form has its alpha moved to the end: "#80FF0000" becomes 0xFF000080, red at
  // about half alpha.
  if (text.size() == 7) {
    out = render::Color::Hex(v);
  } else {
    // Tiled writes the alpha first.
    out = render::Color::Hex((v << 8) | (v >> 24), true);
  }
  return true;
}

bool ReadChannels(const nlohmann::json& j, render::Color& out) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
  // Alpha starts at 255, so three channels give an opaque colour.
  uint8_t ch[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number_integer() || j[i].get<int>() < 0 || j[i].get<int>() > 255) return false;
    ch[i] = static_cast<uint8_t>(j[i].get<int>());
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

}  // namespace

std::string FieldCodec<render::Color>::Read(const nlohmann::json& j, render::Color& out,
                                            FieldContext&) {
  if (j.is_string() ? ReadHex(j.get<std::string>(), out) : ReadChannels(j, out)) return {};
  return "expected colour \"#RRGGBB\", \"#AARRGGBB\" or [r, g, b, a], " + Got(j);
}

}  // namespace content
