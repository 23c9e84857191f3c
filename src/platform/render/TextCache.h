#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/FontSet.h"

namespace render {

/// White text textures by (text, size), tinted at draw time; the oldest are
/// dropped beyond a fixed count so changing labels don't grow memory.
class TextCache {
 public:
  /// `fonts`: the font files in order of preference; a glyph missing from the
  /// first is taken from the next that has it.
  TextCache(SDL_Renderer* sdl, std::vector<std::string> fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
  };
  /// The texture for `text` at `size` pixels; an empty entry when no font.
  Entry Get(std::string_view text, int size);
  FontSet& fonts() { return fonts_; }

 private:
  SDL_Surface* RenderRuns(const std::string& text, int size);
  using Key = std::pair<std::string, int>;
  struct Item {
    Key key;
    Entry entry;
  };
  SDL_Renderer* sdl_;
  FontSet fonts_;
  std::list<Item> lru_;
  std::map<Key, std::list<Item>::iterator> index_;
};

}  // namespace render
