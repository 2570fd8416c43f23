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
    // A part of the picture from (left, top) to (right, bottom), the pixels
    // at the far edges excluded.
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    // Some pixel has that colour, each channel within the tolerance: in the
    // box, or anywhere without one.
    bool Shows(int red, int green, int blue, int tolerance = 3, std::optional<Box> within = std::nullopt) const;

private:
    PngPicture(int width, int height, std::vector<uint8_t> rgba)
        : width_(width), height_(height), rgba_(std::move(rgba)) {}

    int width_;
    int height_;
    std::vector<uint8_t> rgba_;  // four bytes a pixel, row after row
};

}  // namespace test_support
