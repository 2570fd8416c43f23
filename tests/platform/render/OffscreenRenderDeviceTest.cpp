/*
 * Draws small frames on a 64 by 48 offscreen device, saves them as PNG files and reads the pixels
 * back, so drawing and saving are tested together. A test brackets its drawing with BeginFrame and
 * EndFrame, then calls the fixture's Saved to get the picture. Text tests also open FontMetrics
 * where they need to know how much room the text should take. The closing tests cover failures: a
 * path that cannot be written, a device that cannot be created and a recording without pixels.
 */
#include "platform/render/OffscreenRenderDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/FontMetrics.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"

namespace platform::render {
namespace GAME_FILE_LOCAL {

using Rgba = test_support::PngPicture::Rgba;

constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

class OffscreenRenderDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto created = CreateOffscreenRenderDevice(64, 48);
        ASSERT_TRUE(created.Ok()) << created.ErrorMessage();
        device = std::move(created).Value();
    }

    // Uses EXPECT because GoogleTest's ASSERT macros need a function returning void; callers must
    // therefore assert the optional before reading from it. Each call within a test writes to the
    // same file, while pictures returned earlier are still read afterwards, so a picture has to
    // hold its own pixels.
    std::optional<test_support::PngPicture> Saved() {
        const auto saved = device->SavePng(folder.Path() / "frame.png");
        EXPECT_TRUE(saved.Ok()) << saved.ErrorMessage();
        std::string error;
        auto picture = test_support::PngPicture::Read(folder.Path() / "frame.png", &error);
        EXPECT_TRUE(picture) << error;
        return picture;
    }

    test_support::TempFolder folder;
    std::unique_ptr<RenderDevice> device;
};

TEST_F(OffscreenRenderDeviceTest, AFrameIsWrittenAsAPngOfItsSizeWithTheColoursDrawn) {
    device->BeginFrame(kBlack);
    device->FillRect({4, 4, 10, 10}, kRed);
    device->FillCircle({40, 24}, 6.0f, kBlue);
    device->FillRect({20, 30, 8, 8}, {1.0f, 1.0f, 1.0f, 0.5f});  // half over black
    device->DrawLine({0, 46}, {63, 46}, kRed);
    device->EndFrame();

    const auto picture = Saved();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 64);
    EXPECT_EQ(picture->Height(), 48);
    EXPECT_EQ(picture->At(8, 8), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture->At(40, 24), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(picture->At(40, 24 + 8), (Rgba{0, 0, 0, 255}));  // outside the circle
    // Half of white over black is 255 * 0.5 = 127.5, so the tolerance of 1 accepts rounding either
    // way.
    EXPECT_NEAR(picture->At(24, 34)[0], 128, 1);
    EXPECT_EQ(picture->At(30, 46), (Rgba{255, 0, 0, 255}));
    // A pixel no shape touches still has the colour given to BeginFrame.
    EXPECT_EQ(picture->At(60, 2), (Rgba{0, 0, 0, 255}));
}

// Rectangles that share an edge at a fraction of a pixel (a screen's panels
// around a window, scaled to the device) meet on screen: no column or row
// between them stays undrawn and neither covers the other's pixels.
TEST_F(OffscreenRenderDeviceTest, RectanglesSharingAnEdgeMeetWithoutAGap) {
    struct Case {
        float from, edge, to;
    };
    // The first case rounds to 1, 11 and 30: pixels 1 to 10 must be red and 11 to 29 blue. The
    // last case has whole numbers, where rounding changes nothing. The third ends at 47.9, which
    // rounds to 48, so across rows it reaches the last one, 47.
    for (const Case& c : {Case{0.5f, 11.2f, 30.0f}, Case{3.7f, 21.5f, 40.2f}, Case{2.6f, 30.3f, 47.9f}, Case{4.0f, 20.0f, 36.0f}}) {
        const auto label = testing::Message() << c.from << " | " << c.edge << " | " << c.to;
        for (const bool across : {true, false}) {
            device->BeginFrame(kBlack);
            if (across) {
                device->FillRect({c.from, 0, c.edge - c.from, 48}, kRed);
                device->FillRect({c.edge, 0, c.to - c.edge, 48}, kBlue);
            } else {
                device->FillRect({0, c.from, 64, c.edge - c.from}, kRed);
                device->FillRect({0, c.edge, 64, c.to - c.edge}, kBlue);
            }
            device->EndFrame();
            const auto picture = Saved();
            ASSERT_TRUE(picture);
            // lround takes halves away from zero, so 0.5 becomes 1 and 21.5 becomes 22. The device
            // has to settle ties the same way for these pixels to match.
            const int edge = static_cast<int>(std::lround(c.edge));
            for (int at = static_cast<int>(std::lround(c.from)); at < static_cast<int>(std::lround(c.to)); ++at) {
                const Rgba pixel = across ? picture->At(at, 5) : picture->At(5, at);
                EXPECT_EQ(pixel, at < edge ? (Rgba{255, 0, 0, 255}) : (Rgba{0, 0, 255, 255}))
                    << label << (across ? " column " : " row ") << at;
            }
        }
    }
}

TEST_F(OffscreenRenderDeviceTest, TheClipKeepsDrawingInsideItUntilLifted) {
    device->BeginFrame(kBlack);
    device->SetClip(engine::Rect{0, 0, 32, 48});
    device->FillRect({0, 0, 64, 24}, kRed);
    // Without lifting the clip, the blue rectangle would stop at column 32 and the check at (50,
    // 40) would find black.
    device->SetClip(std::nullopt);
    device->FillRect({0, 24, 64, 24}, kBlue);
    device->EndFrame();

    const auto picture = Saved();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture->At(50, 10), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(picture->At(50, 40), (Rgba{0, 0, 255, 255}));
}

TEST_F(OffscreenRenderDeviceTest, TextIsDrawnInItsRunColoursInsideTheMeasuredBox) {
    auto fonts = FontMetrics::Open();
    ASSERT_TRUE(fonts.Ok());
    TextStyle style;
    style.fontSize = 20;
    // Left and top alignment put the text's corner at the rectangle's corner (2, 2), so the
    // measured size can be turned directly into a box of pixels.
    style.horizontal = HorizontalAlignment::Left;
    style.vertical = VerticalAlignment::Top;
    const std::vector<TextRun> runs{{"HH", kRed}};
    const engine::Vector2 size = fonts.Value()->Measure(runs, style);
    device->BeginFrame(kBlack);
    device->DrawText(runs, {2, 2, 60, 44}, style);
    device->EndFrame();

    const auto picture = Saved();
    ASSERT_TRUE(picture);
    int red = 0;
    int outside = 0;
    for (int y = 0; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) {
            const Rgba pixel = picture->At(x, y);
            const bool inBox = x >= 2 && x < 2 + size.x && y >= 2 && y < 2 + size.y;
            // Only fully covered pixels count as red, whereas the next check counts even a faintly
            // tinted one outside the box.
            if (pixel == Rgba{255, 0, 0, 255}) ++red;
            if (!inBox && pixel != Rgba{0, 0, 0, 255}) ++outside;
        }
    }
    EXPECT_GT(red, 20);  // the stems of the two letters
    EXPECT_EQ(outside, 0);
}

TEST_F(OffscreenRenderDeviceTest, GradientsOutlinesAndStrikesAreDrawnAsTheStyleAsks) {
    TextStyle style;
    style.fontSize = 36;
    style.horizontal = HorizontalAlignment::Left;
    style.vertical = VerticalAlignment::Top;
    const engine::Rect box{4, 0, 60, 48};
    // Each call starts a new cleared frame, so nothing from an earlier style shows in a later
    // picture.
    auto drawn = [&](const std::vector<TextRun>& runs, const TextStyle& with) {
        device->BeginFrame(kBlack);
        device->DrawText(runs, box, with);
        device->EndFrame();
        return Saved();
    };

    // Red at the top of the letter, blue at its foot.
    TextStyle gradient = style;
    gradient.gradientBottom = kBlue;
    const auto letter = drawn({{"I", kRed}}, gradient);
    ASSERT_TRUE(letter);
    std::optional<Rgba> top;
    Rgba bottom{};
    for (int y = 0; y < letter->Height(); ++y) {
        for (int x = 0; x < letter->Width(); ++x) {
            const Rgba pixel = letter->At(x, y);
            // Skips the black background and faint edge pixels: black sums to 0, while pure red or
            // pure blue gives 255. Since rows are read downwards, the first pixel kept is at the
            // letter's top and the last one at its foot.
            if (pixel[0] + pixel[2] < 200) continue;
            if (!top) top = pixel;
            bottom = pixel;
        }
    }
    ASSERT_TRUE(top);
    // Compares channels instead of exact colours, since the outermost bright pixels may already be
    // partly blended.
    EXPECT_GT((*top)[0], (*top)[2]);
    EXPECT_GT(bottom[2], bottom[0]);

    // A green rim round red letters.
    TextStyle outlined = style;
    outlined.outlineWidth = 2;
    outlined.outlineColor = {0.0f, 1.0f, 0.0f, 1.0f};
    const auto rimmed = drawn({{"I", kRed}}, outlined);
    ASSERT_TRUE(rimmed);
    int green = 0;
    int red = 0;
    for (int y = 0; y < rimmed->Height(); ++y) {
        for (int x = 0; x < rimmed->Width(); ++x) {
            if (rimmed->At(x, y) == Rgba{0, 255, 0, 255}) ++green;
            if (rimmed->At(x, y) == Rgba{255, 0, 0, 255}) ++red;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_GT(red, 20);

    // The rim set 10 pixels right and 4 down as a shadow: the letter stays
    // where it was.
    auto extent = [](const test_support::PngPicture& picture, const Rgba& colour) {
        int left = picture.Width(), right = -1, top = picture.Height();
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.At(x, y) != colour) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
            }
        }
        return std::array<int, 3>{left, right, top};
    };
    TextStyle shadowed = outlined;
    shadowed.outlineOffset = {10.0f, 4.0f};
    const auto shifted = drawn({{"I", kRed}}, shadowed);
    ASSERT_TRUE(shifted);
    const auto rim = extent(*rimmed, Rgba{0, 255, 0, 255});
    const auto shadow = extent(*shifted, Rgba{0, 255, 0, 255});
    // Index 1 is the right edge and index 2 the top, matching the offset of 10 across and 4 down.
    EXPECT_EQ(shadow[1], rim[1] + 10);
    EXPECT_EQ(shadow[2], rim[2] + 4);
    const auto stem = extent(*rimmed, Rgba{255, 0, 0, 255});
    // Equal extents in red also show that the shifted rim does not paint over the letter's outer
    // edges.
    EXPECT_EQ(extent(*shifted, Rgba{255, 0, 0, 255}), stem);

    // Struck spaces leave only the strike, across the middle of the line.
    auto fonts = FontMetrics::Open();
    ASSERT_TRUE(fonts.Ok());
    // Spaces leave no ink of their own, so any red pixel in this picture has to come from the
    // strike.
    TextRun struck{"    ", kRed};
    struck.strike = true;
    const engine::Vector2 size = fonts.Value()->Measure(std::vector<TextRun>{struck}, style);
    const auto line = drawn({struck}, style);
    ASSERT_TRUE(line);
    // The box starts at row 0, so half the measured height is itself the row to look at. Column 10
    // lies 6 pixels into the text, and the black pixel 4 rows lower limits how thick the strike
    // may be.
    const int middle = static_cast<int>(size.y / 2.0f);
    EXPECT_EQ(line->At(10, middle), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(line->At(10, middle + 4), (Rgba{0, 0, 0, 255}));
}

TEST_F(OffscreenRenderDeviceTest, SavingWhereNoFolderIsFailsNamingThePath) {
    device->BeginFrame(kBlack);
    device->EndFrame();
    // The temporary folder exists but its "missing" subfolder does not, and saving is expected to
    // fail rather than create it.
    const auto path = folder.Path() / "missing" / "frame.png";
    const auto saved = device->SavePng(path);
    ASSERT_FALSE(saved.Ok());
    EXPECT_NE(saved.ErrorMessage().find("The picture could not be saved to '" + path.string() + "'"),
              std::string::npos)
        << saved.ErrorMessage();
}

TEST(OffscreenRenderDevice, APictureWithoutPixelsOrFontCannotBeMade) {
    const auto empty = CreateOffscreenRenderDevice(0, 10);
    ASSERT_FALSE(empty.Ok());
    // "0x10" is width by height, not a hexadecimal number.
    EXPECT_EQ(empty.ErrorMessage(), "Cannot draw a picture of 0x10 pixels");
    test_support::TempFolder noFonts;
    // The missing font is reported on creation, before any text is drawn.
    const auto fontless = CreateOffscreenRenderDevice(10, 10, noFonts.Path());
    ASSERT_FALSE(fontless.Ok());
    EXPECT_NE(fontless.ErrorMessage().find("DejaVuSans.ttf"), std::string::npos) << fontless.ErrorMessage();
}

TEST(RecordingRenderDevice, ARecordingHasNoPixelsToSave) {
    RecordingRenderDevice recording(8, 8);
    test_support::TempFolder folder;
    const auto saved = recording.SavePng(folder.Path() / "x.png");
    ASSERT_FALSE(saved.Ok());
    EXPECT_NE(saved.ErrorMessage().find("a recording keeps no pixels"), std::string::npos);
    // A refused save must also leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x.png"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
