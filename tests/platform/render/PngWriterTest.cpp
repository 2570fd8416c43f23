/*
 * Writes small pictures to a temporary folder with WritePngFile and reads them back to compare
 * each pixel, then checks the message given for a path that cannot be opened. The pixels go in as
 * 32-bit values with alpha in the top byte and come out as separate channels.
 */
#include "platform/render/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"

namespace platform::render {
namespace GAME_FILE_LOCAL {

using Rgba = test_support::PngPicture::Rgba;

// Every channel in its own place, translucent pixels among them, and rows
// with room after their pixels, as a surface's pitch leaves.
TEST(PngWriter, APictureReadsBackWithEveryPixelAndChannelInPlace) {
    constexpr int kWidth = 3;
    constexpr int kHeight = 2;
    constexpr int kPitchPixels = 5;
    // Starts with a filler in all 5 columns; the picture then covers the first 3. A writer that
    // took rows as tightly packed would pick up filler in the second row.
    std::vector<uint32_t> pixels(kPitchPixels * kHeight, 0xDEADBEEFu);
    // One pixel has alpha 0 but full green, so colour must survive even where nothing would be
    // seen.
    const uint32_t picture[kHeight][kWidth] = {{0xFF102030u, 0x80FF0000u, 0x0000FF00u},
                                               {0xFF0000FFu, 0x01020304u, 0xFFFFFFFFu}};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) pixels[y * kPitchPixels + x] = picture[y][x];
    test_support::TempFolder folder;
    const auto file = folder.Path() / "picture.png";

    // The pitch is in bytes: 5 pixels of 4 bytes are 20, against 12 for the visible row.
    ASSERT_EQ(WritePngFile(file, kWidth, kHeight, pixels.data(), kPitchPixels * 4), "");

    std::string error;
    const auto read = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->Width(), kWidth);
    ASSERT_EQ(read->Height(), kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t argb = picture[y][x];
            // Takes the channels apart by shifting: 0x80FF0000 becomes red 255, green 0, blue 0,
            // alpha 128.
            const Rgba expected{int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF), int(argb >> 24)};
            EXPECT_EQ(read->At(x, y), expected) << x << "," << y;
        }
    }
}

TEST(PngWriter, AFileThatCannotBeOpenedIsSaidSo) {
    test_support::TempFolder folder;
    const uint32_t pixel = 0xFF000000u;
    // The folder "missing" is never created, so the file has no place to be opened in.
    EXPECT_EQ(WritePngFile(folder.Path() / "missing" / "picture.png", 1, 1, &pixel, 4), "the file could not be opened");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
