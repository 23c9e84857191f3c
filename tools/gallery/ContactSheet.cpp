// Lays screenshots out in a grid with a label on each, into one PNG:
//   contact_sheet MANIFEST.json OUT.png
// The manifest is {"columns": N, "scale": S, "cells": [{"image": F, "label": T}, ...]};
// tools/gallery/gallery.py writes it.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"

namespace {
// Pixels between cells, and also the margin on all four sides of the sheet.
constexpr int kGap = 6;

// Grid arithmetic in pixels. With 4 columns of 100 px cells the width is 4 * 106 + 6 = 430, the
// last 6 being the right margin.
struct Sheet {
  int columns = 4;
  float scale = 0.3f;
  int cellW = 0, cellH = 0;
  size_t count = 0;
  int Width() const { return columns * (cellW + kGap) + kGap; }
  int Height() const {
    // Rounds up so that a part-filled last row gets its space: 9 cells in 4 columns give (9 + 3) /
    // 4 = 3 rows. The column count is a divisor and must be at least 1.
    int rows =
        static_cast<int>((count + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
    return rows * (cellH + kGap) + kGap;
  }
  // Fills row by row from the top left: with 4 columns, cell 5 lands in column 1 of row 1, both
  // counted from 0.
  render::Rect Cell(size_t i) const {
    int col = static_cast<int>(i % static_cast<size_t>(columns));
    int row = static_cast<int>(i / static_cast<size_t>(columns));
    return {static_cast<float>(kGap + col * (cellW + kGap)),
            static_cast<float>(kGap + row * (cellH + kGap)), static_cast<float>(cellW),
            static_cast<float>(cellH)};
  }
};

// Returns false if the image can't be loaded or turned into a texture; that cell then stays
// background, without a label.
bool DrawCell(render::Renderer& r, const render::Rect& at, const nlohmann::json& cell) {
  std::string image = cell.value("image", "");
  SDL_Surface* shot = IMG_Load(image.c_str());
  if (!shot) {
    std::fprintf(stderr, "contact_sheet: %s: %s\n", image.c_str(), IMG_GetError());
    return false;
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r.sdl(), shot);
  // The texture has its own copy of the pixels, so the surface can go before the check below.
  SDL_FreeSurface(shot);
  if (!tex) return false;
  r.DrawTexture(tex, at, 0, render::Color{});
  SDL_DestroyTexture(tex);
  std::string label = cell.value("label", "");
  engine::Vec2 size = r.MeasureText(label, 14);
  // The box goes over the shot and under the text, 8 wider and 4 higher than the text to leave 4
  // and 2 on either side.
  r.FillRect({at.x, at.y, size.x + 8, size.y + 4}, render::Color::Hex(0x000000B0, true));
  r.DrawText(label, {at.x + 4, at.y + 2}, 14, render::Color{});
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: contact_sheet MANIFEST.json OUT.png\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  // With exceptions turned off, bad JSON gives a discarded value; a file that can't be opened ends
  // up there too.
  nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
  if (manifest.is_discarded() || !manifest.contains("cells")) {
    std::fprintf(stderr, "contact_sheet: %s is not a manifest\n", argv[1]);
    return 2;
  }
  Sheet sheet;
  sheet.columns = manifest.value("columns", 4);
  sheet.scale = manifest.value("scale", 0.3f);
  // Cell size comes from the renderer's own dimensions, not from the images, so each shot is drawn
  // into the same size of cell.
  sheet.cellW = static_cast<int>(std::lround(render::Renderer::kWidth * sheet.scale));
  sheet.cellH = static_cast<int>(std::lround(render::Renderer::kHeight * sheet.scale));
  sheet.count = manifest["cells"].size();
  // SDL reads this hint when a texture is created, so it has to come before the first DrawCell.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, sheet.Width(), sheet.Height(), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdl) {
    std::fprintf(stderr, "contact_sheet: no canvas: %s\n", SDL_GetError());
    return 1;
  }
  bool ok = true;
  {
    // The inner block ends this wrapper's life before the SDL renderer it uses is destroyed.
    render::Renderer r(sdl, render::DefaultFontPaths());
    r.Clear(render::Color::Hex(0x202226));
    // DrawCell stands before the && so that it still runs after an earlier failure; one bad image
    // does not stop the rest.
    for (size_t i = 0; i < sheet.count; ++i)
      ok = DrawCell(r, sheet.Cell(i), manifest["cells"][i]) && ok;
    // The sheet is saved even when cells failed, but the exit code is then 1.
    ok = render::SavePng(sdl, argv[2]) && ok;
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  return ok ? 0 : 1;
}
