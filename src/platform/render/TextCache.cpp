/*
 * Turns strings into white textures and keeps the most recently used ones. On a miss, Get has
 * RenderRuns compose one surface from the per-font runs, then uploads it. `index_` holds iterators
 * into `lru_`, so the two must change together. The cache owns the textures, and a later Get may
 * destroy one it returned earlier.
 */
#include "platform/render/TextCache.h"

#include <algorithm>

namespace render {
namespace {
constexpr size_t kMaxEntries = 256;
}

TextCache::TextCache(SDL_Renderer* sdl, std::vector<std::string> fonts)
    : sdl_(sdl), fonts_(std::move(fonts)) {}

TextCache::~TextCache() {
  // SDL frees a renderer's textures along with it, so the cache must be destroyed before the
  // renderer.
  for (Item& i : lru_) SDL_DestroyTexture(i.entry.texture);
}

SDL_Surface* TextCache::RenderRuns(const std::string& text, int size) {
  std::vector<FontSet::Run> runs = fonts_.Runs(text, size);
  if (runs.empty()) return nullptr;
  // Render each run and set them on one baseline.
  std::vector<SDL_Surface*> parts;
  int width = 0, ascent = 0, descent = 0;
  for (const FontSet::Run& run : runs) {
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    // A failed run is stored as null too, so `parts[k]` still matches `runs[k]` below.
    parts.push_back(s);
    if (!s) continue;
    width += s->w;
    ascent = std::max(ascent, TTF_FontAscent(run.font));
    descent = std::max(descent, s->h - TTF_FontAscent(run.font));
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
      0, std::max(1, width), std::max(1, ascent + descent), 32, SDL_PIXELFORMAT_ARGB8888);
  int x = 0;
  for (size_t k = 0; k < parts.size(); ++k) {
    SDL_Surface* s = parts[k];
    if (!s) continue;
    if (out) {
      // Without blending, the glyphs' alpha is copied as it is into the transparent target.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x, ascent - TTF_FontAscent(runs[k].font), s->w, s->h};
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
    // Splicing moves the node without invalidating the iterator stored in `index_`.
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
    index_.erase(lru_.back().key);
    lru_.pop_back();
  }
  return e;
}

}  // namespace render
