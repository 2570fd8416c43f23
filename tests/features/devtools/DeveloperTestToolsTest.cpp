#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "features/devtools/TestDungeonTools.h"
#include "features/devtools/TestLevelDesignTool.h"
#include "features/devtools/TestRaidTool.h"
#include "platform/json/Mapper.h"

namespace features {
namespace GAME_FILE_LOCAL {

// Reading a skill's entry makes one when the list has none, keyed
// "<group>_<sub>_<skill>", so the same key always reaches the same entry.
TEST(TestDungeonToolsRecord, ReadingASkillMakesItsEntryOnce) {
    TestDungeonTools tools;
    EXPECT_EQ(tools.GetActiveSkillOrder(2, 1, 5), 0);
    ASSERT_EQ(tools.ActiveSkilLDatas.size(), 1u);
    EXPECT_EQ(tools.ActiveSkilLDatas[0].skillId, "2_1_5");
    tools.SetActiveSkillOrder(2, 1, 5, 7);
    tools.SetActiveSkillRuneLevel(2, 1, 5, config::loadout::RuneType::Tactic, 3);
    EXPECT_EQ(tools.ActiveSkilLDatas.size(), 1u);
    EXPECT_EQ(tools.GetActiveSkillOrder(2, 1, 5), 7);
    // Another hero's skill of the same number is another entry.
    EXPECT_EQ(tools.GetActiveSkillOrder(1, 2, 5), 0);
    EXPECT_EQ(tools.ActiveSkilLDatas.size(), 2u);

    tools.SetSignatureSkillLevel(1, 1, 12, 4);
    tools.SetPassiveSkillLevel(1, 1, 12, 2);
    EXPECT_EQ(tools.GetSignatureSkillLevel(1, 1, 12), 4);
    EXPECT_EQ(tools.GetPassiveSkillLevel(1, 1, 12), 2);
    EXPECT_EQ(tools.SignatureSkillDatas.size(), 1u);
    EXPECT_EQ(tools.PassiveSkillDatas.size(), 1u);
}

// Each rune kind has its own level; a value that is no rune kind reads 0
// and sets nothing, though the entry is made.
TEST(TestDungeonToolsRecord, RuneLevelsGoToTheirKind) {
    struct Case {
        config::loadout::RuneType type;
        int32_t power;
        int32_t arcane;
        int32_t tactic;
    };
    const Case cases[] = {
        {config::loadout::RuneType::Power, 4, 0, 0},
        {config::loadout::RuneType::Arcane, 0, 4, 0},
        {config::loadout::RuneType::Tactic, 0, 0, 4},
        {static_cast<config::loadout::RuneType>(9), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TestDungeonTools tools;
        tools.SetActiveSkillRuneLevel(3, 1, 2, c.type, 4);
        ASSERT_EQ(tools.ActiveSkilLDatas.size(), 1u);
        const TestDungeonToolsActiveSkilLData& entry = tools.ActiveSkilLDatas[0];
        EXPECT_EQ((std::vector<int32_t>{entry.powerRuneLevel, entry.arcaneRuneLevel, entry.tacticRuneLevel}),
                  (std::vector<int32_t>{c.power, c.arcane, c.tactic}));
        EXPECT_EQ(tools.GetActiveSkillRuneLevel(3, 1, 2, c.type), c.type == static_cast<config::loadout::RuneType>(9) ? 0 : 4);
    }
}

// The asset's text keeps its entries, and a field it leaves out keeps the
// value of a new record.
TEST(TestDungeonToolsRecord, ReadsItsAssetText) {
    auto read = platform::json::Read<TestDungeonTools>(
        R"({"groupdId": 3, "ActiveSkilLDatas": [{"skillId": "3_1_2", "powerRuneLevel": 2, "skillOrder": 1}],
            "PassiveSkillDatas": [{"skillId": "3_1_9", "level": 5}]})");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    TestDungeonTools tools = std::move(read).Value();
    EXPECT_EQ(tools.groupdId, 3);
    EXPECT_EQ(tools.petGroupId, 1001);
    EXPECT_EQ(tools.GetActiveSkillRuneLevel(3, 1, 2, config::loadout::RuneType::Power), 2);
    EXPECT_EQ(tools.GetActiveSkillOrder(3, 1, 2), 1);
    EXPECT_EQ(tools.GetPassiveSkillLevel(3, 1, 9), 5);
    EXPECT_EQ(tools.ActiveSkilLDatas.size(), 1u);
}

// One companion flag per companion text, all on, unless there are flags
// enough already.
TEST(TestRaidToolRecord, InitGivesEveryCompanionAFlag) {
    struct Case {
        const char* label;
        std::vector<std::string> companions;
        std::vector<bool> flags;
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {"no flags", {"a", "b"}, {}, {true, true}},
        {"too few flags", {"a", "b", "c"}, {false}, {true, true, true}},
        {"flags enough", {"a"}, {false}, {false}},
        {"more flags than texts", {"a"}, {false, true}, {false, true}},
        {"no companions", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestRaidTool tool;
        tool.companionData = c.companions;
        tool.enableCompanion = c.flags;
        tool.Init();
        EXPECT_EQ(tool.enableCompanion, c.expected);
    }
}

// The stage ids: spaces dropped, empty parts skipped, in order.
TEST(TestLevelDesignToolRecord, StageIdsAreTheIntegersBetweenCommas) {
    struct Case {
        const char* text;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {"0,0,0,", {0, 0, 0}},
        {" 1 , 2 , 3 ", {1, 2, 3}},
        {"", {}},
        {",,5,,", {5}},
        {"-2,7", {-2, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestLevelDesignTool tool;
        tool.stageIds = c.text;
        EXPECT_EQ(tool.GetStageIds(), c.ids);
    }
}

// A part that is not an integer fails, naming it.
TEST(TestLevelDesignToolRecord, AStageIdThatIsNoIntegerFails) {
    for (const char* text : {"1,a,3", "1.5", "99999999999", "2x"}) {
        SCOPED_TRACE(text);
        TestLevelDesignTool tool;
        tool.stageIds = text;
        EXPECT_THROW(tool.GetStageIds(), core::FormatError);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
