#include "platform/render/OffscreenRenderDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/FontMetrics.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "support/platform/TempFolder.h"

namespace platform::render {
namespace GAME_FILE_LOCAL {

using Rgba = std::array<int, 4>;

// A PNG read back through SDL2_image.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    Rgba At(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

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

    std::unique_ptr<Picture> Saved() {
        const auto saved = device->SavePng(folder.Path() / "frame.png");
        EXPECT_TRUE(saved.Ok()) << saved.ErrorMessage();
        return std::make_unique<Picture>(folder.Path() / "frame.png");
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
    ASSERT_TRUE(picture->Loaded()) << IMG_GetError();
    EXPECT_EQ(picture->Width(), 64);
    EXPECT_EQ(picture->Height(), 48);
    EXPECT_EQ(picture->At(8, 8), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture->At(40, 24), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(picture->At(40, 24 + 8), (Rgba{0, 0, 0, 255}));  // outside the circle
    EXPECT_NEAR(picture->At(24, 34)[0], 128, 1);
    EXPECT_EQ(picture->At(30, 46), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture->At(60, 2), (Rgba{0, 0, 0, 255}));
}

TEST_F(OffscreenRenderDeviceTest, TheClipKeepsDrawingInsideItUntilLifted) {
    device->BeginFrame(kBlack);
    device->SetClip(engine::Rect{0, 0, 32, 48});
    device->FillRect({0, 0, 64, 24}, kRed);
    device->SetClip(std::nullopt);
    device->FillRect({0, 24, 64, 24}, kBlue);
    device->EndFrame();

    const auto picture = Saved();
    ASSERT_TRUE(picture->Loaded());
    EXPECT_EQ(picture->At(10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture->At(50, 10), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(picture->At(50, 40), (Rgba{0, 0, 255, 255}));
}

TEST_F(OffscreenRenderDeviceTest, TextIsDrawnInItsRunColoursInsideTheMeasuredBox) {
    auto fonts = FontMetrics::Open();
    ASSERT_TRUE(fonts.Ok());
    TextStyle style;
    style.fontSize = 20;
    style.horizontal = HorizontalAlignment::Left;
    style.vertical = VerticalAlignment::Top;
    const std::vector<TextRun> runs{{"HH", kRed}};
    const engine::Vector2 size = fonts.Value()->Measure(runs, style);
    device->BeginFrame(kBlack);
    device->DrawText(runs, {2, 2, 60, 44}, style);
    device->EndFrame();

    const auto picture = Saved();
    ASSERT_TRUE(picture->Loaded());
    int red = 0;
    int outside = 0;
    for (int y = 0; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) {
            const Rgba pixel = picture->At(x, y);
            const bool inBox = x >= 2 && x < 2 + size.x && y >= 2 && y < 2 + size.y;
            if (pixel == Rgba{255, 0, 0, 255}) ++red;
            if (!inBox && pixel != Rgba{0, 0, 0, 255}) ++outside;
        }
    }
    EXPECT_GT(red, 20);  // the stems of the two letters
    EXPECT_EQ(outside, 0);
}

TEST_F(OffscreenRenderDeviceTest, SavingWhereNoFolderIsFailsNamingThePath) {
    device->BeginFrame(kBlack);
    device->EndFrame();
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
    EXPECT_EQ(empty.ErrorMessage(), "Cannot draw a picture of 0x10 pixels");
    test_support::TempFolder noFonts;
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
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x.png"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
