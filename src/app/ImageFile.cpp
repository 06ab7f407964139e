/*
 * Moves pixels between plain byte arrays and image files by way of SDL surfaces. Writing wraps the
 * caller's array in a surface, while loading decodes a file, converts it to RGBA and copies it
 * into an array of its own. Each surface is freed before the method returns.
 */
#include "app/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace app {

bool ImageFile::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
                         std::string& error) {
  // SDL reads the array through a bare pointer, so its length must be exact: a 2x2 image needs 12
  // bytes. Widening to size_t first keeps large sizes from overflowing int.
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
    error = "cannot write \"" + path + "\": the image is not " + std::to_string(width) + "x" + std::to_string(height) +
            " RGB pixels";
    return false;
  }
  // SDL only reads the pixels here; the cast is for its C signature.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb.data()), width, height, 24,
                                                            width * 3, SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    error = "cannot write \"" + path + "\": " + SDL_GetError();
    return false;
  }
  const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
  // Frees only the surface; the pixels still belong to the caller.
  SDL_FreeSurface(surface);
  if (!written) error = "cannot write \"" + path + "\": " + IMG_GetError();
  return written;
}

std::optional<ImageFile::Rgba> ImageFile::Load(const std::string& path, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = "cannot read the image \"" + path + "\": " + IMG_GetError();
    return std::nullopt;
  }
  // RGBA32 is R, G, B, A in memory on any machine, as GL wants.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the check below, so both outcomes are covered.
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = "cannot convert the image \"" + path + "\": " + SDL_GetError();
    return std::nullopt;
  }
  Rgba image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch may be longer than width * 4, and the result has
    // no padding between rows.
    std::memcpy(image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace app
