/*
 * Checks how the roster shares out skill points, fills the equipped skills, finds the skills a
 * level-up opens and queues notices about them. The roster is built from functions that read the
 * fixture's members, so a test changes the hero and then looks at the same hero, the recorded
 * level-ups or the queued notices. Experience sets the hero's level through the table below, and
 * the level decides which skills count as open.
 */
#include "features/heroroster/skills/SkillLoadoutRoster.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/fighters/FighterFixture.h"
#include "config/heroes/HeroConfig.h"
#include "features/heroroster/NewSkillUnlockDataManager.h"
#include "features/heroroster/NewSkillUnlockNotifyData.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace GAME_FILE_LOCAL {

using userdata::Preset;
using Ids = std::vector<int32_t>;

// Hero 1_1: levels 1, 3 and 10 at 100 experience a level; seven active
// skills (slots 1 to 3 open at 1, 3 and 10, the ultimate slot at 10), a
// signature move opening at 3 and a passive at 10.
constexpr const char* kHeroes = R"({
  "level_1_1": {
    "1": {"level": 1, "id": 1, "groupId": 1},
    "3": {"level": 3, "id": 1, "groupId": 1, "expNeededToReachLevel": 300},
    "10": {"level": 10, "id": 1, "groupId": 1, "expNeededToReachLevel": 1000}},
  "characterActiveSkillStats": {
    "1_1_1001": {"groupId": 1, "subId": 1, "skillId": 1001, "order": 1, "unlockLevel": 1},
    "1_1_1002": {"groupId": 1, "subId": 1, "skillId": 1002, "order": 2, "unlockLevel": 3},
    "1_1_1003": {"groupId": 1, "subId": 1, "skillId": 1003, "order": 3, "unlockLevel": 10},
    "1_1_1004": {"groupId": 1, "subId": 1, "skillId": 1004, "order": 4, "unlockLevel": 10},
    "1_1_1005": {"groupId": 1, "subId": 1, "skillId": 1005, "order": 5, "unlockLevel": 10},
    "1_1_1006": {"groupId": 1, "subId": 1, "skillId": 1006, "order": 6, "unlockLevel": 10},
    "1_1_1007": {"groupId": 1, "subId": 1, "skillId": 1007, "order": 7, "unlockLevel": 10}},
  "signatureSkillStats": {
    "1_1_30": {"groupId": 1, "subId": 1, "skillId": 30, "name": "JumpAttack1", "order": 30, "unlockLevel": 3}},
  "passiveSkillStats": {
    "1_1_2001": {"groupId": 1, "subId": 1, "skillId": 2001, "name": "BonusSoulGain", "order": 1, "unlockLevel": 10}}})";

class SkillLoadoutRosterTest : public ::testing::Test {
protected:
    SkillLoadoutRosterTest() {
        hero->groupId = 1;
        hero->subId = 1;
        hero->SetSkillData(std::make_unique<userdata::CharacterSkillData>());
    }
    // The functions capture the fixture, so a roster must not outlive it, and a member replaced
    // later is seen at the next call. Without tables the config function returns null, which
    // stands for a game whose hero table is not there.
    features::SkillLoadoutRoster Roster(bool withTables = true) {
        return features::SkillLoadoutRoster(
            [this] { return hero.get(); },
            [this, withTables] { return withTables ? configs : nullptr; },
            [this](int32_t before, int32_t after) { levelUps.emplace_back(before, after); },
            [this] { return unlocked; }, [this] { return notices; });
    }
    // Takes the notices out of the queue as it reads them, so a second call would return just
    // those added since.
    std::vector<std::string> Announced() {
        std::vector<std::string> names;
        while (auto row = notices->TakeNext()) names.push_back(std::to_string(row->skillId));
        return names;
    }

    std::shared_ptr<config::ConfigManager> configs = fighter_test::RegistryOf({{&config::HeroConfig::Type(), kHeroes}});
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    std::shared_ptr<features::NewSkillUnlockDataManager> unlocked = std::make_shared<features::NewSkillUnlockDataManager>();
    std::shared_ptr<features::NewSkillUnlockNotifyData> notices = std::make_shared<features::NewSkillUnlockNotifyData>();
    std::vector<std::pair<int32_t, int32_t>> levelUps;
};

// The points add up from row to row. A level-up worth -1 still adds one point, from 2 to 3, so a
// negative value does not take points away there.
TEST_F(SkillLoadoutRosterTest, LevelUpPointsGoByLevelAndOtherRewardsAsBonus) {
    features::SkillLoadoutRoster roster = Roster();
    struct Case {
        int32_t value;
        userdata::RewardReason reason;
        int32_t byLevel, bonus;
    };
    const Case cases[] = {
        {2, userdata::RewardReason::LevelUp, 2, 0},
        {3, userdata::RewardReason::DungeonEnd, 2, 3},
        {-1, userdata::RewardReason::LevelUp, 3, 3},
    };
    for (const Case& c : cases) {
        roster.AddCharacterSkillPoint(c.value, c.reason);
        EXPECT_EQ(hero->GetCharacterSkillData()->pointBylevel, c.byLevel) << c.value;
        EXPECT_EQ(hero->GetCharacterSkillData()->pointBonus, c.bonus) << c.value;
    }
    hero->AddSkillPoinPurchase(4);
    hero->GetPreset(Preset::PVE).GetSkillEquippedData().SetPassiveSkillLevel(2001, 5);
    // The total is 3 by level, 3 as bonus and 4 bought, which makes 10. The five levels of the
    // passive are spent from it, so 5 remain.
    EXPECT_EQ(roster.GetSkillPointTotal(*hero), 10);
    EXPECT_EQ(roster.GetSkillPointRemaining(*hero, 0), 5);

    // The old records go with their points, so the bonus starts again from nothing and ends at 1,
    // not at 4.
    hero->SetSkillData(nullptr);
    roster.AddCharacterSkillPoint(1, userdata::RewardReason::DungeonEnd);
    EXPECT_EQ(hero->GetCharacterSkillData()->pointBonus, 1) << "a hero without skill records gets them";
}

// At level 10 all seven active skills are open, but four places are filled: the first three skills
// in order, then 1007 in the ultimate slot. 1004 to 1006 are open and stay unequipped.
TEST_F(SkillLoadoutRosterTest, ALevelUpFillsBothPresetsAndRecordsItsNewSkills) {
    features::SkillLoadoutRoster roster = Roster();
    // The PVP preset is initialised first, so that there is a second loadout to fill.
    hero->GetPvpPreset().Init();
    // 1000 experience is what the table asks for level 10.
    hero->SetExp(1000);
    roster.AutoGenerateActiveSkillEquipped(*hero);
    for (const Preset preset : {Preset::PVE, Preset::PVP})
        EXPECT_EQ(hero->GetPreset(preset).GetSkillEquippedData().listActiveSkillEquipped,
                  (Ids{1001, 1002, 1003, 1007}))
            << static_cast<int>(preset);

    // The level before the rise is left out and the level reached is counted: 1001 opens at 1 and
    // is missing, while the skills that open at 10 are there.
    const std::vector<std::string> fresh = roster.GetNewSkillUnlocked(*hero, 1, 10);
    EXPECT_EQ(fresh, (std::vector<std::string>{"1_1_1002", "1_1_1003", "1_1_1004", "1_1_1005", "1_1_1006",
                                               "1_1_1007", "1_1_30", "1_1_2001"}))
        << "active, then signature, then passive";
    roster.RecordLevelUp(1, 10);
    EXPECT_EQ(levelUps, (std::vector<std::pair<int32_t, int32_t>>{{1, 10}}));
    for (int32_t kind : {0, 1, 2}) EXPECT_TRUE(roster.HasNewUnlockedSkills(kind)) << kind;
    // A step from 10 to 10 opens nothing, and its empty result replaces the earlier records
    // instead of being added to them.
    roster.RecordLevelUp(10, 10);
    for (int32_t kind : {0, 1, 2}) EXPECT_FALSE(roster.HasNewUnlockedSkills(kind)) << "a level-up with none empties";

    test_support::LogCapture log;
    // The unknown key stands between two good ones, so the test also shows that it does not stop
    // the notices after it.
    roster.AddNewSkillNotice({"1_1_1002", "1_1_9999", "1_1_30"});
    EXPECT_EQ(Announced(), (std::vector<std::string>{"1002", "30"})) << "in order, the unknown key left out";
    EXPECT_FALSE(log.Errors().empty());
}

// The hero has the experience for level 10, so with the table the same calls would equip and
// report skills. Here the list stays empty and an error is logged.
TEST_F(SkillLoadoutRosterTest, WithoutTheHeroTableNothingChangesAndNothingIsNew) {
    features::SkillLoadoutRoster roster = Roster(false);
    test_support::LogCapture log;
    hero->SetExp(1000);
    roster.AutoGenerateActiveSkillEquipped(*hero);
    EXPECT_TRUE(hero->GetPreset(Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped.empty());
    EXPECT_TRUE(roster.GetNewSkillUnlocked(*hero, 1, 10).empty());
    EXPECT_TRUE(log.HasError("No hero table"));
}

}  // namespace GAME_FILE_LOCAL
