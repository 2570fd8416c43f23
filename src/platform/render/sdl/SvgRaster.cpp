/*
 * Turns an SVG file into a tightly packed RGBA raster. The text is read once and drawn first at
 * its own size, which gives the dimensions to scale, then again at the scaled size if that
 * differs. A failed read, draw or conversion returns the raster still empty.
 */
#include "platform/render/sdl/SvgRaster.h"
#include "platform/WholeFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace platform::render {
namespace {

// The SVG text drawn at that size; 0 and 0 ask for its own size.
SDL_Surface* DrawSvg(const std::string& text, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (source == nullptr) return nullptr;
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    return drawn;
}

}  // namespace

ArtLibrary::Raster RasterizeSvg(const std::filesystem::path& file, float scale) {
    ArtLibrary::Raster raster;
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return raster;
    SDL_Surface* own = DrawSvg(*text, 0, 0);
    if (own == nullptr) return raster;
    // Rounded to the nearest pixel and at least 1: a width of 15 at scale 1.5 gives 22.5, so 23,
    // while at 0.01 it rounds to 0 and becomes 1.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(own->w) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(own->h) * scale)));
    SDL_Surface* drawn = own;
    if (width != own->w || height != own->h) {
        drawn = DrawSvg(*text, width, height);
        SDL_FreeSurface(own);
        if (drawn == nullptr) return raster;
    }
    // RGBA32 means the bytes R, G, B, A in memory on either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (rgba == nullptr) return raster;
    raster.width = rgba->w;
    raster.height = rgba->h;
    raster.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width * 4, while the raster has no
    // padding between rows.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(&raster.rgba[static_cast<std::size_t>(row) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return raster;
}

}  // namespace platform::render
