#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/anim/Attachment.h"
#include "platform/render/Color.h"

namespace anim {

/// A named set of attachments per slot and a table of named colours. A
/// skeleton shows its chosen skin over its base skins.
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  /// Adds or replaces the attachment `attachment` of slot `slot`.
  void SetAttachment(int slot, std::string attachment, Attachment a);
  /// The attachment called `attachment` for `slot`, or null.
  const Attachment* GetAttachment(int slot, std::string_view attachment) const;
  /// Adds or replaces a named colour.
  void SetColor(std::string name, render::Color c);
  /// The colour called `name`, if this skin defines it.
  std::optional<render::Color> FindColor(std::string_view name) const;

 private:
  std::string name_;
  std::map<std::pair<int, std::string>, Attachment, std::less<>> attachments_;
  std::map<std::string, render::Color, std::less<>> colors_;
};

}  // namespace anim
