#include "platform/anim/Skin.h"

namespace anim {

void Skin::SetAttachment(int slot, std::string attachment, Attachment a) {
  attachments_[{slot, std::move(attachment)}] = std::move(a);
}

const Attachment* Skin::GetAttachment(int slot, std::string_view attachment) const {
  // Attachment lookups happen only when a skin is applied, so the key copy is fine.
  auto it = attachments_.find(std::pair<int, std::string>(slot, std::string(attachment)));
  return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::SetColor(std::string name, render::Color c) {
  colors_[std::move(name)] = c;
}

std::optional<render::Color> Skin::FindColor(std::string_view name) const {
  auto it = colors_.find(name);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

}  // namespace anim
