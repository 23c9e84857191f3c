/*
 * Renders strings to white textures and keeps recent ones in a list, newest first, with a map from
 * key to list node. `Get` answers from the map or has `RenderRuns` choose a font per character and
 * join the pieces on one surface. The cache owns the textures, so an `Entry` must not be kept
 * across later `Get` calls, which may evict it.
 */
#include "platform/render/TextCache.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace render {
namespace {
constexpr size_t kMaxEntries = 256;
}

TextCache::TextCache(SDL_Renderer* sdl, std::vector<std::string> fonts)
    : sdl_(sdl), fontPaths_(std::move(fonts)) {
  if (!TTF_WasInit()) TTF_Init();
}

TextCache::~TextCache() {
  for (Item& i : lru_) SDL_DestroyTexture(i.entry.texture);
  for (auto& [size, list] : fonts_)
    for (TTF_Font* f : list) TTF_CloseFont(f);
}

const std::vector<TTF_Font*>& TextCache::Fonts(int size) {
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second;
  // The list is stored even when no font opens, so a failing size is not tried again; `warned_`
  // limits the log to one line per cache.
  std::vector<TTF_Font*>& list = fonts_[size];
  for (const std::string& path : fontPaths_)
    if (TTF_Font* f = TTF_OpenFont(path.c_str(), size)) list.push_back(f);
  if (list.empty() && !warned_) {
    warned_ = true;
    engine::Log::Errorf("No font could be opened for text: {}", TTF_GetError());
  }
  return list;
}

namespace {

/// Decodes one UTF-8 code point at `i` and moves `i` past it.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[k])); };
  uint32_t c = byte(i);
  // The lead byte tells how many bytes follow. E4 B8 AD has two: E4 leaves 4, then 0x138, then
  // 0x4E2D.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  c &= extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
  ++i;
  // The size check stops at the end of a string that is cut inside a character.
  for (int k = 0; k < extra && i < s.size(); ++k, ++i) c = (c << 6) | (byte(i) & 0x3F);
  return c;
}

size_t FontFor(const std::vector<TTF_Font*>& fonts, uint32_t c) {
  for (size_t f = 0; f < fonts.size(); ++f)
    if (TTF_GlyphIsProvided32(fonts[f], c)) return f;
  // When no font has the glyph, the first one draws its missing-glyph mark.
  return 0;
}

}  // namespace

SDL_Surface* TextCache::RenderRuns(const std::string& text, int size) {
  const std::vector<TTF_Font*>& fonts = Fonts(size);
  if (fonts.empty()) return nullptr;
  // Split into runs of one font each, render them, and set them on one baseline.
  std::vector<std::pair<size_t, std::string>> runs;
  for (size_t i = 0; i < text.size();) {
    size_t start = i;
    size_t f = FontFor(fonts, NextCodePoint(text, i));
    // If only the second font has the middle character of "A中B", this makes three runs, with fonts
    // 0, 1 and 0.
    if (runs.empty() || runs.back().first != f) runs.push_back({f, {}});
    runs.back().second += text.substr(start, i - start);
  }
  std::vector<SDL_Surface*> parts;
  int width = 0, ascent = 0, descent = 0;
  for (auto& [f, run] : runs) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(fonts[f], run.c_str(), SDL_Color{255, 255, 255, 255});
    // Failed runs are stored as null too, so that `parts[k]` still belongs to `runs[k]`.
    parts.push_back(s);
    if (!s) continue;
    width += s->w;
    ascent = std::max(ascent, TTF_FontAscent(fonts[f]));
    // With ascents 18 and 20 and heights 22 and 25, the result has ascent 20 and descent 5, and
    // the first run is placed 2 pixels down.
    descent = std::max(descent, s->h - TTF_FontAscent(fonts[f]));
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
      0, std::max(1, width), std::max(1, ascent + descent), 32, SDL_PIXELFORMAT_ARGB8888);
  int x = 0;
  for (size_t k = 0; k < parts.size(); ++k) {
    SDL_Surface* s = parts[k];
    if (!s) continue;
    if (out) {
      // Copies colour and alpha unchanged; blending onto the transparent surface would darken the
      // soft glyph edges.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x, ascent - TTF_FontAscent(fonts[runs[k].first]), s->w, s->h};
      SDL_BlitSurface(s, nullptr, out, &dst);
    }
    x += s->w;
    SDL_FreeSurface(s);
  }
  return out;
}

TextCache::Entry TextCache::Get(std::string_view text, int size) {
  if (text.empty()) return {};
  Key key{std::string(text), size};
  if (auto it = index_.find(key); it != index_.end()) {
    // Moving a node with `splice` keeps its iterator valid, so the map needs no update.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->entry;
  }
  SDL_Surface* s = RenderRuns(key.first, size);
  if (!s) return {};
  Entry e{SDL_CreateTextureFromSurface(sdl_, s), s->w, s->h};
  SDL_FreeSurface(s);
  if (!e.texture) return {};
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  lru_.push_front({key, e});
  index_[key] = lru_.begin();
  if (lru_.size() > kMaxEntries) {
    SDL_DestroyTexture(lru_.back().entry.texture);
    // The map entry goes first because its key is read from the node that `pop_back` destroys.
    index_.erase(lru_.back().key);
    lru_.pop_back();
  }
  return e;
}

}  // namespace render
