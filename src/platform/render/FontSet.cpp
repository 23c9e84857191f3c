/*
 * Opens the listed font files once per pixel size and splits text into stretches that one font can
 * draw. Width measures the pieces from Runs, and Runs takes its fonts from Fonts, so the first
 * request at a size opens the files and later ones reuse the handles until the destructor closes
 * them.
 */
#include "platform/render/FontSet.h"

#include "platform/engine/Log.h"
#include "platform/engine/Utf8.h"

namespace render {
namespace {
// `file`, or `file#N` for face N of a font collection.
TTF_Font* Open(const std::string& file, int size) {
  size_t hash = file.rfind('#');
  if (hash == std::string::npos) return TTF_OpenFont(file.c_str(), size);
  // Yields 0, the first face, when no digits follow the '#'.
  long face = std::strtol(file.c_str() + hash + 1, nullptr, 10);
  return TTF_OpenFontIndex(file.substr(0, hash).c_str(), size, face);
}

size_t FontFor(const std::vector<TTF_Font*>& fonts, uint32_t c) {
  for (size_t f = 0; f < fonts.size(); ++f)
    if (TTF_GlyphIsProvided32(fonts[f], c)) return f;
  // No font has the glyph, so the first one draws its missing-glyph mark; the list must not be
  // empty.
  return 0;
}
}  // namespace

FontSet::FontSet(std::vector<std::string> fonts) : paths_(std::move(fonts)) {
  if (!TTF_WasInit()) TTF_Init();
}

FontSet::~FontSet() {
  for (auto& [size, list] : fonts_)
    for (TTF_Font* f : list) TTF_CloseFont(f);
}

const std::vector<TTF_Font*>& FontSet::Fonts(int size) {
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second;
  // Stored before anything is opened, so a size at which every file fails stays an empty list and
  // is not tried again.
  std::vector<TTF_Font*>& list = fonts_[size];
  for (const std::string& path : paths_)
    if (TTF_Font* f = Open(path, size)) list.push_back(f);
  if (list.empty() && !warned_) {
    warned_ = true;
    engine::Log::Errorf("No font could be opened for text: {}", TTF_GetError());
  }
  return list;
}

std::vector<FontSet::Run> FontSet::Runs(std::string_view text, int size) {
  const std::vector<TTF_Font*>& fonts = Fonts(size);
  std::vector<Run> runs;
  if (fonts.empty()) return runs;
  for (size_t i = 0; i < text.size();) {
    size_t start = i;
    // NextCodePoint moves i past the character, which leaves its bytes between start and i.
    TTF_Font* f = fonts[FontFor(fonts, engine::NextCodePoint(text, i))];
    if (runs.empty() || runs.back().font != f) runs.push_back({f, {}});
    runs.back().text += text.substr(start, i - start);
  }
  return runs;
}

int FontSet::Width(std::string_view text, int size) {
  int width = 0;
  for (const Run& run : Runs(text, size)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) width += w;
  }
  return width;
}

}  // namespace render
