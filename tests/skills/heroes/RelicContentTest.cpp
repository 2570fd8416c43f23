/*
 * Holds the relic skills' shipped data against one table, kRelics, which pairs a relic number with
 * the extra stats its class reads. From the number the tests derive the template path, the stats
 * id and the class name, and they walk levels 1 to 3 of each entry. One test constructs the class
 * from the skill record, another compares the equipment row's stats with the table. The last reads
 * the tether template and the head mark effects straight from the data directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/economy/equipment/SkillExtraStat.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/ShippedSkillRecords.h"
#include "config/TableFixtures.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using config::SkillExtraStatType;
using enum config::SkillExtraStatType;

// A file that can't be opened gives an empty string and no error, so a wrong path shows up later,
// in whatever parses the text.
std::string ShippedFile(const std::string& path) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each relic skill, the class that serves it and the extra stats that class
// reads.
struct Relic {
    int number;
    std::set<SkillExtraStatType> reads;
};
// Both per-relic tests loop over this list alone, so a number without an entry, such as 7006, goes
// unchecked. The sets must match the rows exactly, which is why 7000 and 7009 list stats although
// their classes read none.
const std::vector<Relic> kRelics = {
    {7000, {scalePower, cooldown}},  // reads none; the row's stats are shown only
    {7001, {attackBonus, dmgReceiveBonus}},
    {7002, {additionalDmg}},
    {7003, {skillDmgBonus}},
    {7004, {hpRecover}},
    {7005, {attackBonus, defBonus, duration}},
    {7007, {dodgeBonus, duration}},
    {7009, {scalePower}},  // reads none; the row's stats are shown only
    {7010, {cdReduction}},
    {7011, {duration}},
    {7012, {hpThreshold}},
};

// A set drops order and repeats, so comparisons look at which kinds a row has and not at their
// values or number.
std::set<SkillExtraStatType> KindsOf(const std::vector<config::SkillExtraStat>& stats) {
    std::set<SkillExtraStatType> kinds;
    for (const auto& stat : stats) kinds.insert(stat.Type());
    return kinds;
}

class RelicContentTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    // gtest builds a new fixture for each test, so the registration has run before any test body
    // loads a record.
    RelicContentTest() { RegisterSkillRecordTypes(); }
};

TEST_F(RelicContentTest, EveryRelicLevelHasOneRecordOfItsClassThatBuildsFromItsExtras) {
    for (const Relic& relic : kRelics) {
        for (int level = 1; level <= 3; ++level) {
            // Relic 7004 at level 2 gives "Skills/Equipments/Ancients/7004/7004_2".
            const std::string path = "Skills/Equipments/Ancients/" + std::to_string(relic.number) + "/" +
                                     std::to_string(relic.number) + "_" + std::to_string(level);
            SCOPED_TRACE(path);
            const auto records = testing::ShippedSkillRecords(path);
            // Fatal, because front() on an empty list is undefined.
            ASSERT_EQ(records->SkillConfigs().size(), 1u);
            const SkillConfig& record = records->SkillConfigs().front();
            EXPECT_EQ(record.skillStatsId, "0_0_" + std::to_string(relic.number));
            EXPECT_EQ(record.skillClassName, "Ancient" + std::to_string(relic.number) + "Skill");
            // The skill gets its own clone, so the record held by the loaded list isn't shared
            // with it.
            auto config = std::make_shared<SkillConfig>(SkillEventFrameConfig::CloneSkillConfig(record));
            EXPECT_NE(SkillClassRegistry::Shipped().Construct(
                          DefaultSkillFactory::ConstructSkillClassFullName(record.skillClassName),
                          MakeDependencies(config)),
                      nullptr);
        }
    }
}

TEST_F(RelicContentTest, EachRelicRowCarriesTheExtraStatsItsClassReads) {
    const auto table = config_test::LoadTable<config::AncientEquipmentConfig>(ShippedFile("config/AncientEquipmentConfig.json"));
    for (const Relic& relic : kRelics) {
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(std::to_string(relic.number) + " level " + std::to_string(level));
            const auto* row = table->GetAncientActiveSkillStat("0_0_" + std::to_string(relic.number), level);
            ASSERT_NE(row, nullptr);
            // Equality works both ways: a stat missing from the row fails, and so does one the
            // table doesn't name.
            EXPECT_EQ(KindsOf(row->MinExtraStats()), relic.reads);
            EXPECT_EQ(KindsOf(row->MaxExtraStats()), relic.reads);
        }
    }
}

TEST_F(RelicContentTest, TheTetherLineAndTheHeadMarksAreShipped) {
    const auto tether = platform::engine::SceneTemplate::Parse(
        "Effect/Skill/Ancient/7005/Tether", testing::ShippedTemplateText("Effect/Skill/Ancient/7005/Tether"));
    ASSERT_TRUE(tether.Ok()) << tether.ErrorMessage();
    const auto& components = tether.Value()->Root().components;
    // This looks at the root's own components; a controller placed on a child object would not be
    // found.
    EXPECT_TRUE(std::any_of(components.begin(), components.end(),
                            [](const auto& c) { return c.type == "VfxAncient7005Controller"; }));

    auto effects = HackToolsForEffector::Read(ShippedFile("tools/HackToolsForEffector.json"));
    ASSERT_TRUE(effects.Ok()) << effects.ErrorMessage();
    for (EffectPathIndex index : {EffectPathIndex::AttackUpLoop, EffectPathIndex::AttackDownLoop, EffectPathIndex::WeaknessFx}) {
        SCOPED_TRACE(static_cast<int>(index));
        const EffectEditorInfo& entry = effects.Value().GetEffectEditorInfo(index);
        EXPECT_EQ(entry.effectPos, StatusEffectLayer::Head);
        // ShippedTemplateText is asked for the path the entry names, so an entry whose template
        // has no text fails here.
        EXPECT_FALSE(testing::ShippedTemplateText(entry.path).empty()) << entry.path;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
