/*
 * Checks the texts, sprite names and label styling that ArenaUtilities derives from tiers, raw
 * stars, season numbers and status codes. The helpers are called statically, and most tests walk a
 * table of inputs and expected strings. The styling calls write into a Label or Sprite owned by
 * the test, so a field is set beforehand where the test has to show that it is left alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/view/HUDConfig.h"
#include "features/arena/ArenaUtilities.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace GAME_FILE_LOCAL {

using features::ArenaUtilities;
using userdata::ArenaTier;

// Without a loaded term table a text is its key, which these tests read.
TEST(ArenaRankRules, TierNamesAndIcons) {
    // The last row has a value without a name of its own: the text falls back to the number, while
    // the icon counts one higher, so 6 gives ARENA_TIER_6 but arena_tier_7.
    const struct {
        ArenaTier tier;
        const char* name;
        const char* icon;
    } cases[] = {
        {ArenaTier::UNDIFINED, "ARENA_TIER_UNDIFINED", "arena_tier_0"},
        {ArenaTier::BRONZE, "ARENA_TIER_BRONZE", "arena_tier_1"},
        {ArenaTier::GOLD, "ARENA_TIER_GOLD", "arena_tier_3"},
        {ArenaTier::CHAMPION, "ARENA_TIER_CHAMPION", "arena_tier_6"},
        {static_cast<ArenaTier>(6), "ARENA_TIER_6", "arena_tier_7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArenaUtilities::GetTierName(c.tier), c.name);
        EXPECT_EQ(ArenaUtilities::ArenaTierIconName(c.tier), c.icon);
    }
    int64_t tier = 0;
    int32_t division = 0;
    int32_t star = 0;
    ArenaUtilities::ParseFromRawStars(126, tier, division, star);
    EXPECT_EQ(tier, 5);
    // The two ParseTier overloads convert in opposite directions, and the enums name the top tier
    // differently.
    EXPECT_EQ(ArenaUtilities::ParseTier(userdata::TierName::GrandChampion), ArenaTier::CHAMPION);
    EXPECT_EQ(ArenaUtilities::ParseTier(ArenaTier::UNDIFINED), userdata::TierName::Undefined);
}

TEST(ArenaRankRules, RomanNumeralsAndSeasonNames) {
    // Numerals exist for 1 to 3999, and anything outside gives an empty string. 1994 is built as
    // M, CM, XC, IV.
    const struct {
        int32_t number;
        const char* roman;
    } numerals[] = {{1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {0, ""}, {4000, ""}, {-3, ""}};
    for (const auto& c : numerals) {
        EXPECT_EQ(ArenaUtilities::ToRoman(c.number), c.roman) << c.number;
    }

    // Four seasons share one name and background, and the numeral and icon count within that
    // group: season 5 is the first of group 2. There are eleven groups, so 44 is the last of group
    // 11 and 45 wraps to group 1. Season 0 has no numeral, which leaves the trailing space.
    const struct {
        int32_t season;
        const char* name;
        const char* icon;
        const char* background;
    } seasons[] = {
        {1, "ARENA_SEASON_1_NAME I", "icon_season_1", "icon_seasonBg_1"},
        {3, "ARENA_SEASON_1_NAME III", "icon_season_3", "icon_seasonBg_1"},
        {4, "ARENA_SEASON_1_NAME IV", "icon_season_4", "icon_seasonBg_1"},
        {5, "ARENA_SEASON_2_NAME I", "icon_season_1", "icon_seasonBg_2"},
        {44, "ARENA_SEASON_11_NAME IV", "icon_season_4", "icon_seasonBg_11"},
        {45, "ARENA_SEASON_1_NAME I", "icon_season_1", "icon_seasonBg_1"},
        {0, "ARENA_SEASON_1_NAME ", "icon_season_0", "icon_seasonBg_1"},
    };
    for (const auto& c : seasons) {
        EXPECT_EQ(ArenaUtilities::GetCurrentSeasonName(c.season), c.name) << c.season;
        EXPECT_EQ(ArenaUtilities::SeasonIconName(c.season), c.icon) << c.season;
        EXPECT_EQ(ArenaUtilities::SeasonBgName(c.season), c.background) << c.season;
    }
    EXPECT_EQ(ArenaUtilities::GetPreviousSeasonName(5), "ARENA_SEASON_1_NAME IV");
}

TEST(ArenaRankRules, ErrorTexts) {
    using features::StatusCode;
    // The text is the key followed by the numeric code in brackets. A code without a name puts its
    // number into the key as well.
    const struct {
        StatusCode code;
        const char* text;
    } cases[] = {
        {StatusCode::ERROR_ALREADY_CLAIM_REWARD, "ARENA_REQUEST_ERROR_ALREADY_CLAIM_REWARD (108)"},
        {StatusCode::ERROR_SEASON_UNDER_TRANSITION, "ARENA_REQUEST_ERROR_SEASON_UNDER_TRANSITION (111)"},
        {StatusCode::ERROR, "ARENA_REQUEST_ERROR (100)"},
        {static_cast<StatusCode>(0), "ARENA_REQUEST_0 (0)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArenaUtilities::GetArenaErrorMessage(c.code, "the server's words"), c.text);
    }
}

TEST(ArenaRankRules, DivisionsAndTierStyles) {
    platform::ui::Label label;
    platform::ui::Sprite sprite;
    sprite.spriteName = "kept";
    // A champion has a number in place of a division, so the label gets it and the sprite stays.
    // Lower tiers do the reverse, and reusing the label shows that the old 7 is cleared.
    ArenaUtilities::UpdateDivision(label, ArenaTier::CHAMPION, userdata::ArenaDivision::ONE, 7, sprite);
    EXPECT_EQ(label.text, "[b]7");
    EXPECT_EQ(sprite.spriteName, "kept");
    ArenaUtilities::UpdateDivision(label, ArenaTier::SILVER, userdata::ArenaDivision::THREE, 7, sprite);
    EXPECT_EQ(label.text, "");
    EXPECT_EQ(sprite.spriteName, "THREE");

    // The config holds a gold style and nothing else, which the SILVER call below relies on to
    // find no style.
    battle::HUDTextInfo gold(battle::HUDTextType::ARENA_TIER_GOLD);
    gold.size = 30;
    gold.color = {1.0f, 0.8f, 0.0f, 1.0f};
    gold.outlineSize = 2;
    const battle::HUDConfig styles({gold});
    platform::ui::Label styled;
    ArenaUtilities::GetTierName(ArenaTier::GOLD, styled, &styles);
    EXPECT_EQ(styled.text, "ARENA_TIER_GOLD");
    EXPECT_EQ(styled.fontSize, 30);
    EXPECT_FLOAT_EQ(styled.color.g, 0.8f);
    EXPECT_FLOAT_EQ(styled.outlineOffset.x, 2.0f);

    platform::ui::Label untouched;
    untouched.fontSize = 11;
    ArenaUtilities::UpdateTierTextColor(untouched, ArenaTier::UNDIFINED, true, &styles);
    ArenaUtilities::UpdateTierTextColor(untouched, ArenaTier::SILVER, true, &styles);
    EXPECT_EQ(untouched.fontSize, 11) << "no tier or no style leaves the look";
}

}  // namespace GAME_FILE_LOCAL
