#pragma once

#include <string>

#include "platform/content/FieldCodec.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Color.h"

namespace ui {

class Sprite;

/// A colour as "#RRGGBB" or "#RRGGBBAA"; returns a problem, or "".
std::string ReadColor(const nlohmann::json& j, Color& out);
/// An easing curve by name ("OutQuad", "InBack", ...); returns a problem, or "".
std::string ReadEase(const nlohmann::json& j, tween::Ease& out);
/// A picture by sprite name; returns a problem, or "".
std::string ReadSprite(const nlohmann::json& j, const Sprite*& out);

}  // namespace ui

namespace content {

template <>
struct FieldCodec<ui::Color> {
  static std::string TypeName() { return "colour"; }
  static std::string Read(const nlohmann::json& j, ui::Color& out, FieldContext&) {
    return ui::ReadColor(j, out);
  }
};

template <>
struct FieldCodec<tween::Ease> {
  static std::string TypeName() { return "easing curve"; }
  static std::string Read(const nlohmann::json& j, tween::Ease& out, FieldContext&) {
    return ui::ReadEase(j, out);
  }
};

template <>
struct FieldCodec<const ui::Sprite*> {
  static std::string TypeName() { return "sprite name"; }
  static std::string Read(const nlohmann::json& j, const ui::Sprite*& out, FieldContext&) {
    return ui::ReadSprite(j, out);
  }
};

}  // namespace content
