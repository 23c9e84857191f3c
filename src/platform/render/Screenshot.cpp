/*
 * Saves the renderer's pixels in three steps: read them into a surface, encode that as PNG in
 * memory, then write the bytes out. The file is opened only after encoding succeeds, so a failure
 * before that leaves an existing file untouched.
 */
#include "platform/render/Screenshot.h"

#include <SDL_image.h>

#include <fstream>
#include <vector>

#include "platform/engine/Log.h"

namespace render {
namespace {

using Bytes = std::vector<char>;

// An SDL stream that appends to `Bytes`, so the file itself is written by a
// stream whose every failure is seen (SDL_image ignores the closing one).
size_t AppendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<Bytes*>(rw->hidden.unknown.data1);
  const char* from = static_cast<const char*>(data);
  out->insert(out->end(), from, from + size * count);
  // SDL expects the number of items written, not bytes; a smaller value would signal a failed
  // write.
  return count;
}
Sint64 Unknown(SDL_RWops*) {
  return -1;
}
Sint64 NoSeek(SDL_RWops*, Sint64, int) {
  return -1;
}
size_t NoRead(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}
// Runs because `EncodePng` passes 1 as the last argument of `IMG_SavePNG_RW`. It frees the stream
// only; the byte buffer belongs to the caller.
int Close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

bool EncodePng(SDL_Surface* s, Bytes& png) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->size = Unknown;
  rw->seek = NoSeek;
  rw->read = NoRead;
  rw->write = AppendBytes;
  rw->close = Close;
  rw->hidden.unknown.data1 = &png;
  return IMG_SavePNG_RW(s, rw, 1) == 0;
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the state has to be tested afterwards to catch a late
  // write error.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

bool SavePng(SDL_Renderer* sdl, const std::string& path) {
  // A NUL inside the name would cut it short once it is passed on as a C string.
  if (path.empty() || path.find('\0') != std::string::npos) {
    engine::Log::Error("Screenshot: the file name is empty or holds a NUL character");
    return false;
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  Bytes png;
  bool encoded =
      SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0 &&
      EncodePng(s, png);
  // Freed before the result is checked, so success and failure both release it.
  SDL_FreeSurface(s);
  if (!encoded) {
    engine::Log::Errorf("Screenshot '{}' could not be made: {}", path, SDL_GetError());
    return false;
  }
  if (!WriteFile(path, png)) {
    engine::Log::Errorf("Screenshot '{}' could not be written", path);
    return false;
  }
  return true;
}

}  // namespace render
