/*
 * Decodes an image file into one tightly packed RGBA byte buffer and answers colour questions
 * about it. Read does all the SDL work and frees both surfaces before it returns, so a finished
 * picture owns nothing but its bytes. At turns a coordinate into an offset in that buffer, and
 * Shows scans a clipped region through At.
 */
#include "support/platform/PngPicture.h"

#include <algorithm>
#include <cstdlib>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace test_support {

std::optional<PngPicture> PngPicture::Read(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 means red, green, blue, alpha in byte order on either endianness, which is the order
    // At indexes.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    std::vector<uint8_t> rgba(static_cast<std::size_t>(converted->w) * static_cast<std::size_t>(converted->h) * 4);
    const auto rowBytes = static_cast<std::size_t>(converted->w) * 4;
    for (int y = 0; y < converted->h; ++y) {
        // SDL may pad its rows, so the source advances by pitch while the packed copy advances by
        // width * 4.
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * rowBytes,
                    static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch, rowBytes);
    }
    PngPicture picture(converted->w, converted->h, std::move(rgba));
    SDL_FreeSurface(converted);
    return picture;
}

// Does not check the range: x must be below the width and y below the height, neither negative. In
// a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
PngPicture::Rgba PngPicture::At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {rgba_[at], rgba_[at + 1], rgba_[at + 2], rgba_[at + 3]};
}

// Alpha plays no part in the match. The box is clipped to the picture, and an empty one gives
// false. With a tolerance of 3, a red of 250 accepts 247 to 253.
bool PngPicture::Shows(int red, int green, int blue, int tolerance, std::optional<Box> within) const {
    const Box box = within.value_or(Box{0, 0, width_, height_});
    for (int y = std::max(box.top, 0); y < box.bottom && y < height_; ++y)
        for (int x = std::max(box.left, 0); x < box.right && x < width_; ++x) {
            const Rgba pixel = At(x, y);
            if (std::abs(pixel[0] - red) <= tolerance && std::abs(pixel[1] - green) <= tolerance &&
                std::abs(pixel[2] - blue) <= tolerance)
                return true;
        }
    return false;
}

}  // namespace test_support
