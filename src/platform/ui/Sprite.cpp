/*
 * Keeps the one table of sprites by name, which owns them and is filled with the built-in pictures
 * on first use, before any lookup or addition.
 */
#include "platform/ui/Sprite.h"

#include <map>

#include "platform/ui/SpriteArt.h"

namespace ui {
namespace {
std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Library() {
  static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> library = [] {
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> m;
    for (auto& s : art::BuiltinSprites()) m[s->name()] = std::move(s);
    return m;
  }();
  return library;
}
}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
  auto& lib = Library();
  auto it = lib.find(name);
  return it == lib.end() ? nullptr : it->second.get();
}

// Replacing a name destroys the earlier sprite, so pointers Find returned for it must no longer be
// used.
void Sprite::Add(std::unique_ptr<Sprite> sprite) {
  std::string name = sprite->name();
  Library()[name] = std::move(sprite);
}

}  // namespace ui
