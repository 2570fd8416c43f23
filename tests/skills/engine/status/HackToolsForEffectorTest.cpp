/*
 * Checks the table that maps effect numbers to their editor entries: looking entries up, updating
 * them and reading the table from its JSON text. An effect's number is its position in the table,
 * which ties the tests on bounds to the last one, where the enum must run without gaps. A lookup
 * or an update exactly at the end adds an entry, so reading can change the table, and anything
 * further out throws. Most tests therefore build a small table of their own.
 */
#include "skills/engine/status/HackToolsForEffector.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace skills {
namespace GAME_FILE_LOCAL {

// Sets only the paths; the other fields keep their defaults. The list is taken by value, so its
// strings can be moved into the entries.
HackToolsForEffector TableOf(std::vector<std::string> paths) {
    std::vector<EffectEditorInfo> entries;
    for (auto& path : paths) {
        EffectEditorInfo entry;
        entry.path = std::move(path);
        entries.push_back(std::move(entry));
    }
    return HackToolsForEffector(std::move(entries));
}

TEST(HackToolsForEffectorTest, ALookupAtTheEndAppendsAnEmptyEntryAndFurtherOnesFail) {
    // For rows that throw, the path is not compared and stays empty.
    struct Case {
        int32_t index;
        bool throws;
        std::string path;
        std::size_t sizeAfter;
    };
    // The table starts with two entries, so 0 and 1 are found, 2 is the end and grows it to three,
    // and 3, 149 and -1 fail and leave it at two.
    const Case cases[] = {
        {0, false, "Effect/Fx/BeingHitPath", 2},
        {1, false, "Effect/Fx/GateIdle", 2},
        {2, false, "", 3},  // at the end: appended
        {3, true, "", 2},   // one beyond the end
        {149, true, "", 2},
        {-1, true, "", 2},
    };
    for (const Case& c : cases) {
        // Built anew for each row, since a lookup at the end changes the size the next row would
        // start from.
        HackToolsForEffector table = TableOf({"Effect/Fx/BeingHitPath", "Effect/Fx/GateIdle"});
        const auto index = static_cast<EffectPathIndex>(c.index);
        if (c.throws) {
            EXPECT_THROW(table.GetEffectEditorInfo(index), std::out_of_range) << c.index;
            EXPECT_THROW(table.GetEffectPath(index), std::out_of_range) << c.index;
        } else {
            EXPECT_EQ(table.GetEffectEditorInfo(index).path, c.path) << c.index;
            // For index 2 the lookup above has already added the entry, so this one finds it in
            // range. That is why the size ends at 3 and not 4.
            EXPECT_EQ(table.GetEffectPath(index), c.path) << c.index;
        }
        EXPECT_EQ(table.EffectEditorInfos().size(), c.sizeAfter) << c.index;
    }
}

// With one entry in the table, GateIdle falls on the end and is appended. Every value passed in
// differs from its neighbours, so two arguments in the wrong order, such as the 20 frames of
// duration and the start at 6, would show.
TEST(HackToolsForEffectorTest, UpdateSetsEveryFieldOfTheEntryAndMayAppendOne) {
    HackToolsForEffector table = TableOf({"a"});
    table.UpdateEffectEditorInfo(EffectPathIndex::GateIdle, "Effect/Fx/GateIdle", StatusEffectLayer::Joints, 20, 6,
                                 {{1, 2, {0.5f, 1.0f, 0.0f}}}, {{"hand_r"}, {"HeadPivot"}},
                                 {{1, 2, {2.0f, 2.0f, 1.0f}}});
    const EffectEditorInfo& info = table.GetEffectEditorInfo(EffectPathIndex::GateIdle);
    EXPECT_EQ(info.path, "Effect/Fx/GateIdle");
    EXPECT_EQ(info.effectPos, StatusEffectLayer::Joints);
    EXPECT_EQ(info.durationInFrames, 20);
    EXPECT_EQ(info.startAtFrame, 6);
    ASSERT_EQ(info.offsets.size(), 1u);
    EXPECT_EQ(info.offsets[0].offset, (Vector3{0.5f, 1.0f, 0.0f}));
    ASSERT_EQ(info.jointInfos.size(), 2u);
    EXPECT_EQ(info.jointInfos[1].jointName, "HeadPivot");
    ASSERT_EQ(info.scaleInfos.size(), 1u);
    EXPECT_EQ(info.scaleInfos[0].scale, (Vector3{2.0f, 2.0f, 1.0f}));
    // Appending must leave the entry already there as it was.
    EXPECT_EQ(table.GetEffectPath(EffectPathIndex::BeingHitPath), "a");
    // The table now holds two entries and StunLoop lies beyond them, so an update fails just as a
    // lookup does.
    EXPECT_THROW(table.UpdateEffectEditorInfo(EffectPathIndex::StunLoop, "x", StatusEffectLayer::Head, 1, 0, {}, {}, {}),
                 std::out_of_range);
}

// The second entry leaves out most fields, and one scale has no value, so the text also shows that
// missing keys do not make reading fail.
TEST(HackToolsForEffectorTest, ReadsTheAssetTextWithItsEntries) {
    const auto read = HackToolsForEffector::Read(R"({
        "skillNoCooldown": false, "potion": 7, "critRate": 0.5,
        "EffectEditorInfos": [
            {"path": "Effect/Fx/BeingHitPath", "effectPos": 1, "durationInFrames": 15, "startAtFrame": 0,
             "offsets": [{"groupId": 1, "subId": 1, "offset": {"x": 0.5, "y": 0, "z": 0}}],
             "jointInfos": [], "scaleInfos": [{"groupId": 2, "subId": 1}]},
            {"path": "", "effectPos": 3, "jointInfos": [{"jointName": "spine01_joint"}]}
        ]})");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    const auto& entries = read.Value().EffectEditorInfos();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].path, "Effect/Fx/BeingHitPath");
    // The text stores the layer as a number: 1 reads as Body and 3 as Joints.
    EXPECT_EQ(entries[0].effectPos, StatusEffectLayer::Body);
    EXPECT_EQ(entries[0].durationInFrames, 15);
    EXPECT_EQ(entries[0].offsets.at(0).offset.x, 0.5f);
    // A scale the asset leaves out is one.
    EXPECT_EQ(entries[0].scaleInfos.at(0).scale, (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(entries[1].effectPos, StatusEffectLayer::Joints);
    EXPECT_EQ(entries[1].jointInfos.at(0).jointName, "spine01_joint");
#ifdef GAME_DEVELOPER_TOOLS
    // Compared only where the developer tools are built in. The keys are in the text either way,
    // so other builds must read past them. overrideCritRate is not in the text and must come out
    // false.
    EXPECT_EQ(read.Value().potion, 7);
    EXPECT_EQ(read.Value().critRate, 0.5f);
    EXPECT_FALSE(read.Value().skillNoCooldown);
    EXPECT_FALSE(read.Value().overrideCritRate);
#endif
}

// Covers text that is not complete JSON and valid JSON with a value of the wrong type; for the
// second, the message must name the field at fault.
TEST(HackToolsForEffectorTest, AnAssetThatDoesNotReadSaysWhy) {
    EXPECT_FALSE(HackToolsForEffector::Read("{").Ok());
    const auto wrongType = HackToolsForEffector::Read(R"({"EffectEditorInfos": [{"durationInFrames": "long"}]})");
    ASSERT_FALSE(wrongType.Ok());
    EXPECT_NE(wrongType.ErrorMessage().find("durationInFrames"), std::string::npos) << wrongType.ErrorMessage();
}

// Member i must have the value i. A gap or a repeated number would make lookups by number land on
// another effect's entry.
TEST(HackToolsForEffectorTest, EveryEffectNumberHasItsName) {
    ASSERT_EQ(kEffectPathIndexCount, 150u);
    EXPECT_EQ(helpers::EnumToString(EffectPathIndex::BeingHitPath), "BeingHitPath");
    EXPECT_EQ(helpers::EnumToString(EffectPathIndex::CHALLENGE_MAP_BLOODY_TOWER), "CHALLENGE_MAP_BLOODY_TOWER");
    EXPECT_EQ(helpers::EnumToString(EffectPathIndex::BehitMonsterStone), "BehitMonsterStone");
    for (std::size_t i = 0; i < kEffectPathIndexCount; ++i) {
        EXPECT_EQ(static_cast<std::size_t>(helpers::EnumMembers<EffectPathIndex>()[i].value), i);
    }
}

}  // namespace
}  // namespace skills
