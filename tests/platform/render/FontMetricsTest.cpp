/*
 * Checks the sizes FontMetrics gives for text against one another rather than against fixed
 * numbers, so the expectations do not hang on exact glyph widths. The fixture opens the default
 * fonts afresh for each of its tests and offers a default style, which tests copy before changing
 * one setting. The last two tests work without the fixture, because they open fonts from temporary
 * folders of their own.
 */
#include "platform/render/FontMetrics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Error.h"
#include "support/platform/TempFolder.h"

namespace platform::render {
namespace GAME_FILE_LOCAL {

class FontMetricsTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use the pointer
    // without checking it for null.
    void SetUp() override {
        auto opened = FontMetrics::Open();
        ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
        fonts = std::move(opened).Value();
    }

    std::unique_ptr<FontMetrics> fonts;
    TextStyle style;
};

TEST_F(FontMetricsTest, MeasuresTheSameTextAlikeAndLongerOrBolderTextWider) {
    const engine::Vector2 hello = fonts->Measure("Hello", style);
    EXPECT_GT(hello.x, 0.0f);
    EXPECT_GT(hello.y, 0.0f);
    EXPECT_EQ(fonts->Measure("Hello", style), hello);
    EXPECT_GT(fonts->Measure("Hello, world", style).x, hello.x);
    TextStyle bold = style;
    bold.bold = true;
    EXPECT_GT(fonts->Measure("Hello", bold).x, hello.x);
    // Bold may change the width only: a line keeps its height, so switching weight does not move
    // the lines below it.
    EXPECT_EQ(fonts->Measure("Hello", bold).y, hello.y);
    TextStyle larger = style;
    larger.fontSize = 32;
    EXPECT_GT(fonts->Measure("Hello", larger).y, hello.y);
}

TEST_F(FontMetricsTest, RunsMeasureAsTheirTextsSetOneAfterAnother) {
    const std::vector<TextRun> plain{{"Hel"}, {"lo", {1.0f, 0.0f, 0.0f, 1.0f}}};
    // The equality is exact, so splitting "Hello" into "Hel" and "lo" may add no width at the
    // seam, and the second run's colour may not matter.
    EXPECT_EQ(fonts->Measure(plain, style), fonts->Measure("Hello", style));
    // A bold run widens only what it covers.
    const std::vector<TextRun> boldEnd{{"Hel"}, {"lo", {1.0f, 1.0f, 1.0f, 1.0f}, true}};
    const float mixed = fonts->Measure(boldEnd, style).x;
    TextStyle bold = style;
    bold.bold = true;
    EXPECT_GT(mixed, fonts->Measure("Hello", style).x);
    EXPECT_LT(mixed, fonts->Measure("Hello", bold).x);
}

TEST_F(FontMetricsTest, LinesStackAndTheOutlineAddsToEverySide) {
    const engine::Vector2 one = fonts->Measure("wide line", style);
    const engine::Vector2 two = fonts->Measure("wide line\nab", style);
    EXPECT_EQ(two.x, one.x);
    // Exactly twice the height means no extra gap between lines. The width is that of the widest
    // line, so the short "ab" adds nothing to it.
    EXPECT_EQ(two.y, 2.0f * one.y);
    TextStyle outlined = style;
    outlined.outlineWidth = 2;
    // A width of 2 is added left and right, and again top and bottom, so each dimension grows by 2
    // + 2 = 4.
    EXPECT_EQ(fonts->Measure("wide line", outlined), (engine::Vector2{one.x + 4.0f, one.y + 4.0f}));
    // An empty text is one empty line.
    EXPECT_EQ(fonts->Measure("", style), (engine::Vector2{0.0f, one.y}));
}

TEST_F(FontMetricsTest, ASizeBelowOnePixelIsRefused) {
    TextStyle none = style;
    none.fontSize = 0;
    // Measure reports a bad size by throwing, whereas Open hands back a result to be checked.
    try {
        fonts->Measure("x", none);
        FAIL() << "measured at size 0";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Text cannot be set at size 0: sizes are whole pixels from 1");
    }
}

TEST(FontMetricsOpen, AFolderWithoutTheFontSaysWhichFileIsMissingAndWhereItComesFrom) {
    test_support::TempFolder empty;
    const auto opened = FontMetrics::Open(empty.Path());
    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.ErrorMessage().find("The font '" + (empty.Path() / "DejaVuSans.ttf").string() + "' cannot be opened"),
              std::string::npos)
        << opened.ErrorMessage();
    EXPECT_NE(opened.ErrorMessage().find("fonts-dejavu-core"), std::string::npos) << opened.ErrorMessage();
}

TEST(FontMetricsOpen, SizesOpenedLaterMeasureAsFromTheFilesThoughTheFilesAreGone) {
    test_support::TempFolder copies;
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf"}) {
        std::filesystem::copy_file(FontMetrics::DefaultFontFolder() / face, copies.Path() / face);
    }
    auto fromCopies = FontMetrics::Open(copies.Path());
    auto fromFolder = FontMetrics::Open();
    ASSERT_TRUE(fromCopies.Ok()) << fromCopies.ErrorMessage();
    ASSERT_TRUE(fromFolder.Ok()) << fromFolder.ErrorMessage();
    // The folder goes after opening but before the first Measure, so sizes first asked for below
    // cannot be loaded from its paths.
    std::filesystem::remove_all(copies.Path());
    for (const int size : {9, 23, 41}) {
        for (const bool bold : {false, true}) {
            TextStyle style;
            style.fontSize = size;
            style.bold = bold;
            style.outlineWidth = size % 2;
            SCOPED_TRACE(testing::Message() << "size " << size << (bold ? " bold" : ""));
            EXPECT_EQ(fromCopies.Value()->Measure("Quartz glyphs, 0123!", style),
                      fromFolder.Value()->Measure("Quartz glyphs, 0123!", style));
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
