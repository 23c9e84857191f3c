#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace render {

/// The game's font files opened at each pixel size asked for, and text split
/// into runs of the first font that has each glyph. Needs no renderer, so
/// the asset check and headless runs measure text as the window draws it.
class FontSet {
 public:
  /// `fonts`: files in order of preference; "file.ttc#2" opens the third
  /// face of a collection.
  explicit FontSet(std::vector<std::string> fonts);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  struct Run {
    TTF_Font* font;
    std::string text;
  };
  /// `text` in runs of one font each; empty when no font opens.
  std::vector<Run> Runs(std::string_view text, int size);
  /// The width `text` takes at `size` pixels.
  int Width(std::string_view text, int size);
  /// The fonts at `size`, in order; unopenable files are skipped.
  const std::vector<TTF_Font*>& Fonts(int size);

 private:
  std::vector<std::string> paths_;
  std::map<int, std::vector<TTF_Font*>> fonts_;
  bool warned_ = false;
};

}  // namespace render
