#pragma once

#include <SDL.h>

#include <string>

namespace render {

/// Writes what `sdl` has drawn so far to a PNG file. False (and a log line)
/// when reading the pixels or writing the file fails.
bool SavePng(SDL_Renderer* sdl, const std::string& path);

}  // namespace render
