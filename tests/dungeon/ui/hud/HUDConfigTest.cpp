/*
 * Checks the table of HUD text and flash styles at three levels: lookups and additions in memory,
 * reading from JSON, and the asset check that runs over the content. For the last, the shipped
 * styles must give no findings, and then a temporary copy of the content is damaged in one way per
 * case and the exact messages are compared. The broken cases count on the shipped rows standing in
 * the order of their type numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/view/HUDConfig.h"
#include "dungeon/ui/hud/HUDConfigCheck.h"
#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace GAME_FILE_LOCAL {

using battle::FlashType;
using battle::HUDConfig;
using battle::HUDTextGroupType;
using battle::HUDTextType;
using platform::json::Json;

// Path of the style file inside the content copy, used to edit or remove it. Findings name the
// asset by HUDConfig::kResourcePath instead.
constexpr const char* kStyleFile = "tools/HUDConfig.json";

// Rarities 0 to 5 have a style each. Numbers outside that range, such as 6 and -1, fall back to
// the damaged style.
TEST(HUDConfigTest, EquipmentNamesTakeTheirRarityStyle) {
    const std::vector<std::pair<int32_t, HUDTextType>> cases = {
        {0, HUDTextType::EQUIPMENT_NAME_DAMAGED},   {1, HUDTextType::EQUIPMENT_NAME_COMMON},
        {2, HUDTextType::EQUIPMENT_NAME_MAGIC},     {3, HUDTextType::EQUIPMENT_NAME_RARE},
        {4, HUDTextType::EQUIPMENT_NAME_LEGENDARY}, {5, HUDTextType::EQUIPMENT_NAME_ULTIMATE},
        {6, HUDTextType::EQUIPMENT_NAME_DAMAGED},   {-1, HUDTextType::EQUIPMENT_NAME_DAMAGED},
    };
    for (const auto& [rarity, style] : cases) EXPECT_EQ(battle::EquipmentNameStyle(rarity), style) << rarity;
}

TEST(HUDConfigTest, LooksUpAndAddsRowsOncePerType) {
    HUDConfig styles;
    // The two lookups differ on a missing type: FindHUDTextInfo gives null, while GetHUDTextInfo
    // makes up a default row, so its callers need no null check.
    EXPECT_EQ(styles.FindHUDTextInfo(HUDTextType::HEAL), nullptr);
    EXPECT_EQ(styles.GetFlashInfoByType(FlashType::Spawn), nullptr);
    const battle::HUDTextInfo fallback = styles.GetHUDTextInfo(HUDTextType::HEAL);
    EXPECT_EQ(fallback.type, HUDTextType::HEAL) << "a missing style still has a look of its type";
    EXPECT_EQ(fallback.size, 14);
    EXPECT_EQ(fallback.outlineSize, 1);
    EXPECT_EQ(fallback.color, battle::kHudWhite);
    EXPECT_EQ(fallback.outlineColor, battle::kHudBlack);

    styles.AddNewHUDTextInfo(HUDTextType::HEAL, HUDTextGroupType::HP);
    styles.AddNewHUDTextInfo(HUDTextType::HEAL, HUDTextGroupType::BUFF);
    ASSERT_EQ(styles.Sets().size(), 1u);
    EXPECT_TRUE(styles.HasType(HUDTextType::HEAL));
    EXPECT_EQ(styles.Sets()[0].groupType, HUDTextGroupType::HP) << "the second add keeps the first row";

    styles.AddNewFlashInfo(FlashType::Spawn);
    styles.AddNewFlashInfo(FlashType::Spawn);
    ASSERT_EQ(styles.SetFlash().size(), 1u);
    EXPECT_FLOAT_EQ(styles.GetFlashInfoByType(FlashType::Spawn)->duration, 0.2f);
    EXPECT_EQ(styles.GetFlashInfoByType(FlashType::Spawn)->colorKey, "");
}

// Rows given to the constructor may repeat a type. The lookup then answers with the earlier row,
// here size 20 and not 30.
TEST(HUDConfigTest, TheFirstRowOfATypeWins) {
    battle::HUDTextInfo first{HUDTextType::MISS};
    first.size = 20;
    battle::HUDTextInfo second{HUDTextType::MISS};
    second.size = 30;
    const HUDConfig styles({first, second});
    EXPECT_EQ(styles.GetHUDTextInfo(HUDTextType::MISS).size, 20);
}

TEST(HUDConfigTest, ReadsRowsWithColoursAndCurves) {
    // Types are stored as numbers: text type 9 is read back as HEAL, group 1 as HP and flash 4 as
    // Immune. The outline colour is left out on purpose, to show the default.
    const auto read = HUDConfig::Read(R"({"sets": [{"type": 9, "groupType": 1, "color": {"r": 0.5, "g": 1, "b": 0, "a": 1},
        "size": 22, "outlineSize": 2}],
        "setFlash": [{"type": 4, "duration": 0.3, "curve": [{"time": 0, "value": 0}, {"time": 1, "value": 2}],
        "color": {"r": 1, "g": 0.5, "b": 0, "a": 1}}]})");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    const battle::HUDTextInfo heal = read.Value().GetHUDTextInfo(HUDTextType::HEAL);
    EXPECT_EQ(heal.groupType, HUDTextGroupType::HP);
    EXPECT_EQ(heal.color, (platform::engine::Color{0.5f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(heal.outlineColor, battle::kHudBlack) << "an absent field keeps its default";
    EXPECT_EQ(heal.size, 22);
    EXPECT_EQ(heal.outlineSize, 2);
    const battle::FlashInfo* immune = read.Value().GetFlashInfoByType(FlashType::Immune);
    ASSERT_NE(immune, nullptr);
    EXPECT_FLOAT_EQ(immune->duration, 0.3f);
    // The last key, at time 1, has the value 2.
    EXPECT_FLOAT_EQ(immune->curve.Evaluate(1.0f), 2.0f);
}

TEST(HUDConfigTest, ABadCurveIsAnError) {
    // The keys run backwards in time, from 1 to 0, and that fails the whole read.
    const auto read = HUDConfig::Read(
        R"({"setFlash": [{"type": 0, "curve": [{"time": 1, "value": 0}, {"time": 0, "value": 1}]}]})");
    EXPECT_FALSE(read.Ok());
}

TEST(HUDConfigTest, TheShippedStylesPass) {
    const auto findings =
        test_support::RunAssetCheck(dungeon::HUDConfigAssetCheck(), test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

// One way to damage the style file. The name becomes part of the test's name, so it must be unique
// and hold only letters and digits; messages is the complete list of expected findings, in order.
struct BrokenStyleCase {
    const char* name;
    std::function<void(Json&)> edit;
    std::vector<std::string> messages;
};

class HUDConfigBrokenTest : public ::testing::TestWithParam<BrokenStyleCase> {};

TEST_P(HUDConfigBrokenTest, NamesTheFault) {
    const BrokenStyleCase& c = GetParam();
    // A fresh copy for each case, so an edit reaches neither the shipped file nor another case.
    test_support::ContentCopy copy;
    copy.EditJson(kStyleFile, c.edit);
    std::vector<std::string> messages;
    for (const auto& finding : test_support::RunAssetCheck(dungeon::HUDConfigAssetCheck(), copy.Source())) {
        EXPECT_EQ(finding.source, HUDConfig::kResourcePath);
        messages.push_back(finding.message);
    }
    // Comparing whole lists also catches extra findings and a changed order.
    EXPECT_EQ(messages, c.messages);
}

// Row n holds type n, which is why erasing row 27 leaves style 27 without a row. Setting row 1 to
// type 0 gives two faults at once: style 0 then has two rows and style 1 none. Type 28 is the
// first number past the known styles.
INSTANTIATE_TEST_SUITE_P(
    Cases, HUDConfigBrokenTest,
    ::testing::Values(
        BrokenStyleCase{"AMissingStyle", [](Json& j) { j["sets"].erase(j["sets"].begin() + 27); },
                        {"text style 27 has no row"}},
        BrokenStyleCase{"ADoubledStyle", [](Json& j) { j["sets"][1]["type"] = 0; },
                        {"text style 0 has 2 rows", "text style 1 has no row"}},
        BrokenStyleCase{"AnUnknownStyle", [](Json& j) { j["sets"].push_back(Json{{"type", 28}}); },
                        {"unknown text style 28"}},
        BrokenStyleCase{"NoFontSize", [](Json& j) { j["sets"][3]["size"] = 0; }, {"text style 3 has font size 0"}},
        BrokenStyleCase{"AMissingFlash", [](Json& j) { j["setFlash"].erase(j["setFlash"].begin()); },
                        {"flash 0 has no row"}},
        BrokenStyleCase{"AFlashOfNoTime", [](Json& j) { j["setFlash"][4]["duration"] = 0; },
                        {"flash 4 lasts 0 s"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HUDConfigBrokenFileTest, AMissingAssetIsNamed) {
    test_support::ContentCopy copy;
    copy.Remove(kStyleFile);
    const auto findings = test_support::RunAssetCheck(dungeon::HUDConfigAssetCheck(), copy.Source());
    // A missing file gives this one finding, not a further one for each style that could not be
    // read.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].message, "Missing HUD style asset 'ScriptableObject/HUDConfig'");
}

}  // namespace GAME_FILE_LOCAL
