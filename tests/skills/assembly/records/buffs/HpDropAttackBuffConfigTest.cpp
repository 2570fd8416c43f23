/*
 * Checks the HP-drop attack configuration: how its comma-separated bone text is split, what
 * happens when that text is null, and how the record is constructed, written and read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/LogCapture.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/buffs/HpDropAttackBuffConfig.h"

namespace skills::records {
namespace GAME_FILE_LOCAL {

using platform::json::Read;
using platform::json::Write;
using Names = std::vector<std::string>;

// Pieces are one more than the commas and are never trimmed or dropped: "spine,," has two commas
// and gives three pieces, the last two empty.
TEST(HpDropAttackBuffConfig, BonesSplitsAtEveryCommaKeepingSpacesAndEmptyPieces) {
    HpDropAttackBuffConfig config;
    const struct {
        const char* bones;
        Names expected;
    } cases[] = {
        {"hand_L,hand_R", {"hand_L", "hand_R"}},
        {"hand_L, hand_R", {"hand_L", " hand_R"}},
        {"", {""}},
        {"spine,,", {"spine", "", ""}},
        {"head", {"head"}},
    };
    for (const auto& testCase : cases) {
        config.bones = testCase.bones;
        EXPECT_EQ(config.Bones(), testCase.expected) << "bones '" << testCase.bones << "'";
    }
}

TEST(HpDropAttackBuffConfig, MissingBonesAreLoggedWithTheTraceAndNameNoBone) {
    // Must exist before Bones() is called, since the null case reports through the log instead of
    // throwing.
    test_support::LogCapture log;
    const HpDropAttackBuffConfig config;
    EXPECT_EQ(config.Bones(), Names{});
    ASSERT_EQ(log.Errors().size(), 1u);
    // rfind with position 0 tests for a prefix; the trace after the newline is left uncompared.
    EXPECT_EQ(log.Errors()[0].rfind("bones is null\n", 0), 0u) << log.Errors()[0];
}

TEST(HpDropAttackBuffConfig, FullConstructorStoresScalePowerAndThresholdInTheWeaponPassiveFields) {
    // The 0.3f threshold is written with double digits, 0.30000001192092896, because 0.3 has no
    // exact float form; 0.5 does and stays short.
    const HpDropAttackBuffConfig config(0.5f, 0.3f, "hand_L", "Sounds/On", "Sounds/Off");
    EXPECT_EQ(config.scalePower, 0.5f);
    EXPECT_EQ(config.hpThreshold, 0.3f);
    EXPECT_EQ(config.successRate, 1.0f);
    EXPECT_EQ(config.stack, 1);
    EXPECT_EQ(Write(config),
              R"({"successRate":1.0,"rawPower":0.0,"hpPercent":0.0,"hpThreshold":0.30000001192092896,"scalePower":0.5,)"
              R"("duration":0.0,"scalePower2":0.0,"duration2":0.0,"cooldown":0.0,"stack":1,"bones":"hand_L",)"
              R"("activationSfxPath":"Sounds/On","deactivationSfxPath":"Sounds/Off"})");
}

TEST(HpDropAttackBuffConfig, AStoredRecordReadsBackWithTheWeaponPassiveDefaultsFirst) {
    // Members absent from the text keep their constructor defaults, so rate and stack are 1, not
    // 0.
    auto read = Read<HpDropAttackBuffConfig>(R"({"hpThreshold":0.25,"bones":"a,b"})");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    EXPECT_EQ(read.Value().hpThreshold, 0.25f);
    EXPECT_EQ(read.Value().successRate, 1.0f);
    EXPECT_EQ(read.Value().stack, 1);
    EXPECT_EQ(read.Value().Bones(), (Names{"a", "b"}));
    EXPECT_EQ(read.Value().activationSfxPath, std::nullopt);
}

}  // namespace
}  // namespace skills::records
