/*
 * Runs ParseHexColor over a table of accepted and refused texts, where an empty optional stands
 * for refusal.
 */
#include "platform/render/HexColor.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform::render {
namespace GAME_FILE_LOCAL {

TEST(HexColor, ReadsSixOrEightDigitsWithOrWithoutAHash) {
    struct Case {
        const char* text;
        std::optional<engine::Color> expected;
    };
    // Six digits give alpha 1. Eight take alpha from the last pair: 80 is 128, so 128/255.
    // "+F0000" has six characters, but a sign is no digit.
    const Case cases[] = {
        {"FF0000", engine::Color{1.0f, 0.0f, 0.0f, 1.0f}},
        {"#00ff0080", engine::Color{0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
        {"#000000", engine::Color{0.0f, 0.0f, 0.0f, 1.0f}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"FFF", std::nullopt},
        {"FF00000", std::nullopt},
        {"GG0000", std::nullopt},
        {"+F0000", std::nullopt},
        {"FF 000", std::nullopt},
        {"##FF0000", std::nullopt},
        {"FF0000FF00", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseHexColor(c.text), c.expected) << c.text;
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
