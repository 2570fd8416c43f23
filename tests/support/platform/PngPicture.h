#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// A PNG file read back through SDL2_image, pixel by pixel.
class PngPicture {
public:
    using Rgba = std::array<int, 4>;

    // None when the file cannot be read as a picture; `error` then says why.
    static std::optional<PngPicture> Read(const std::filesystem::path& file, std::string* error = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Red, green, blue and alpha from 0 to 255.
    Rgba At(int x, int y) const;
    // Whether a pixel of the colour (0xRRGGBB) lies in the box from (left,
    // top) to (right, bottom), pixels excluded at the far edges, looking at
    // every second pixel each way.
    bool HoldsColor(uint32_t rgb, int left, int top, int right, int bottom) const;
    // Some pixel has that colour, each channel within the tolerance.
    bool Shows(int red, int green, int blue, int tolerance = 3) const;

private:
    PngPicture(int width, int height, std::vector<uint8_t> rgba)
        : width_(width), height_(height), rgba_(std::move(rgba)) {}

    int width_;
    int height_;
    std::vector<uint8_t> rgba_;  // four bytes a pixel, row after row
};

}  // namespace test_support
