/*
 * Checks the hero copy that the tutorial plays with. For each case it builds an account of one
 * hero with a given loadout, has TapToPlayCmd derive the copy from that account and a small inline
 * hero table, and compares both heroes' skills and experience.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/startup/TapToPlayCmd.h"
#include "config/TableFixtures.h"
#include "config/heroes/HeroConfig.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/CharacterSkillData.h"

namespace GAME_FILE_LOCAL {

using Ids = std::vector<int32_t>;
using userdata::Preset;

// Hero 1_1 up to level 30; skills opening at levels 1, 3 and 5, and the
// ultimate slot's row at 30.
constexpr const char* kHeroes = R"({
  "level_1_1": {
    "1": {"level": 1, "id": 1, "groupId": 1},
    "3": {"level": 3, "id": 1, "groupId": 1, "expNeededToReachLevel": 300},
    "5": {"level": 5, "id": 1, "groupId": 1, "expNeededToReachLevel": 500},
    "30": {"level": 30, "id": 1, "groupId": 1, "expNeededToReachLevel": 3000}},
  "characterActiveSkillStats": {
    "1_1_1001": {"groupId": 1, "subId": 1, "skillId": 1001, "order": 1, "unlockLevel": 1},
    "1_1_1002": {"groupId": 1, "subId": 1, "skillId": 1002, "order": 2, "unlockLevel": 3},
    "1_1_1003": {"groupId": 1, "subId": 1, "skillId": 1003, "order": 3, "unlockLevel": 5},
    "1_1_1004": {"groupId": 1, "subId": 1, "skillId": 1004, "order": 4, "unlockLevel": 8},
    "1_1_1005": {"groupId": 1, "subId": 1, "skillId": 1005, "order": 5, "unlockLevel": 12},
    "1_1_1006": {"groupId": 1, "subId": 1, "skillId": 1006, "order": 6, "unlockLevel": 20},
    "1_1_1007": {"groupId": 1, "subId": 1, "skillId": 1007, "order": 7, "unlockLevel": 30}}})";

// The loadout goes into the PVE preset, the same one the test reads back from both the copy and
// the account. The hero is selected because the test reads the account's side through its current
// character.
userdata::UserData Account(const Ids& equipped) {
    userdata::UserData account;
    auto hero = std::make_unique<userdata::MainCharacterData>();
    hero->groupId = 1;
    hero->subId = 1;
    hero->SetSkillData(std::make_unique<userdata::CharacterSkillData>());
    hero->GetPreset(Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped = equipped;
    account.SetSelectCharacter(account.AddCharacter(std::move(hero)).id);
    return account;
}

// A new account's hero has only its first skill; the tutorial's copy fights
// at the top level with every slot that level opens filled, and the
// account's hero keeps its own loadout.
TEST(TutorialHeroTest, TheCopyFillsTheSlotsItsLevelOpensAndLeavesTheAccountAlone) {
    struct Case {
        const char* label;
        Ids account;
        Ids tutorial;
    };
    // All seven skills are open at level 30, but only three ordinary slots are filled, in table
    // order, so 1004 to 1006 stay out and 1007 takes the last place. In the second case 1003 keeps
    // the first slot, 1001 and 1002 follow, and 1003 is not added twice.
    const Case cases[] = {
        {"a new hero", {1001}, {1001, 1002, 1003, 1007}},
        {"a chosen skill keeps its slot", {1003}, {1003, 1001, 1002, 1007}},
        {"nothing equipped", {}, {1001, 1002, 1003, 1007}},
    };
    const auto heroes = config_test::LoadTable<config::HeroConfig>(kHeroes);
    for (const Case& c : cases) {
        const userdata::UserData account = Account(c.account);
        const auto tutorial = app::TapToPlayCmd::GetTutorialMainCharacterData(account, *heroes);
        EXPECT_EQ(tutorial->GetExp(), app::TapToPlayCmd::kTutorialHeroExp) << c.label;
        EXPECT_EQ(tutorial->GetPreset(Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped, c.tutorial) << c.label;
        // Read after the copy was made: a copy that shared its preset with the account would show
        // the filled loadout here.
        EXPECT_EQ(account.GetCurrentCharacterData()->GetPreset(Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped,
                  c.account)
            << c.label;
        EXPECT_EQ(account.GetCurrentCharacterData()->GetExp(), 0) << c.label;
    }
}

}  // namespace GAME_FILE_LOCAL
