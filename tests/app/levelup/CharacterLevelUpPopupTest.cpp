/*
 * Checks the level-up summary's arithmetic against small in-memory tables, then plays the popup
 * built on it in a running shell. The summary tests need a hero, two levels and a reward table,
 * and compare plain values. The popup test goes through the process-wide services: it registers
 * the level-up cache and the account, records the level-ups, and only then dispatches the show
 * signal. It advances frames by hand, because what a tap does depends on whether the opening has
 * finished.
 */
#include "app/levelup/CharacterLevelUpPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/levelup/CharacterLevelUpCacheData.h"
#include "app/levelup/CharacterLevelUpSummary.h"
#include "config/economy/progression/LevelUpRewardConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "features/equipment/HeroFighterTables.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "helpers/EnumNames.h"
#include "platform/ui/TestDriver.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

using userdata::ItemInfo;
using userdata::ItemType;

// Hero 1_1 with attack, defence and health at levels 4, 5 and 7 (fractions
// dropped when shown).
std::shared_ptr<config::ConfigManager> LevelTables() {
    // There is no row for level 6, so a summary from 4 to 7 has to take its figures from the two
    // end levels. The keys join group, sub id and level, so the hero under test must carry groupId
    // 1 and subId 1.
    return fighter_test::RegistryOf({
        {&config::HeroConfig::Type(), R"({
  "basic": {"1_1": {"id": 1, "groupId": 1, "name": "Max"}},
  "statsCaps": {"1_1": {"groupId": 1, "subId": 1, "critRate": 1, "atkSpeed": 50, "moveSpeed": 600,
                        "dmgReduction": 0.6, "magicResistance": 1000, "cooldownReduction": 0.4}},
  "level_1_1": {"1_1_4": {"level": 4, "id": 1, "groupId": 1, "HP": 400.7, "Def": 20, "Atk": 40},
                "1_1_5": {"level": 5, "id": 1, "groupId": 1, "HP": 500, "Def": 25, "Atk": 50},
                "1_1_7": {"level": 7, "id": 1, "groupId": 1, "HP": 700, "Def": 35, "Atk": 70.9}}})"},
        {&config::EquipmentConfig::Type(), "{}"},
        {&config::AwakenEquipmentConfig::Type(), "{}"},
        {&config::RuneConfig::Type(), "{}"},
        {&config::MasteryConfig::Type(), "{}"},
        {&config::PetConfig::Type(), "{}"},
    });
}

// Callers pass the result on as a raw pointer from a temporary, which lives until the end of that
// full expression. The pointer is therefore good during the call it is passed to and no longer.
std::shared_ptr<const config::LevelUpRewardConfig> Rewards(const std::string& json) {
    return fighter_test::RegistryOf({{&config::LevelUpRewardConfig::Type(), json}})
        ->GetConfig<config::LevelUpRewardConfig>();
}

// Keeps the order of the items, so comparing two lists checks the order of the rewards as well as
// their amounts.
std::vector<std::string> Listed(const std::vector<ItemInfo>& items) {
    std::vector<std::string> listed;
    for (const ItemInfo& item : items) listed.push_back(helpers::EnumToString(item.type) + " " + std::to_string(item.value));
    return listed;
}

TEST(CharacterLevelUpSummary, SumsTheGainedLevelsRewardsByKindAndAddsAPointPerLevel) {
    struct Case {
        const char* name;
        int32_t before, after;
        const char* rewards;
        std::vector<std::string> listed;
    };
    // Levels count from the one after "before" up to and including "after". From 4 to 7 that is 5,
    // 6 and 7: soul 100 + 50 = 150, crystal 5 + 1 = 6, stamina 2, and 7 - 4 = 3 skill points. A
    // level without a row still earns its point.
    const std::vector<Case> cases = {
        {"three levels summed", 4, 7,
         R"({"rewards": {"5": {"level": 5, "soul": 100}, "6": {"level": 6, "crystal": 5, "soul": 50},
                         "7": {"level": 7, "stamina": 2, "crystal": 1}}})",
         {"Soul 150", "Crystal 6", "Stamina 2", "SkillPoint 3"}},
        {"souls only", 4, 5, R"({"rewards": {"5": {"level": 5, "soul": 100}}})", {"Soul 100", "SkillPoint 1"}},
        {"a level without a row", 5, 7, R"({"rewards": {"7": {"level": 7, "crystal": 3}}})",
         {"Crystal 3", "SkillPoint 2"}},
        {"the level before gives nothing", 4, 5, R"({"rewards": {"4": {"level": 4, "crystal": 9}}})",
         {"SkillPoint 1"}},
    };
    auto progress = std::make_shared<equipment_test::TableProgress>(LevelTables());
    userdata::MainCharacterData hero;
    hero.groupId = 1;
    hero.subId = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto summary = app::CharacterLevelUpSummary::Of(hero, c.before, c.after, progress.get(),
                                                              Rewards(c.rewards).get());
        EXPECT_EQ(summary.levelAfter, c.after);
        EXPECT_EQ(Listed(summary.rewards), c.listed);
    }
    // Without a reward table the stats and the skill points are still worked out. Stats are listed
    // as attack, defence, health, so 400.7 health becomes 400 and 70.9 attack becomes 70.
    const auto summary = app::CharacterLevelUpSummary::Of(hero, 4, 7, progress.get(), nullptr);
    EXPECT_EQ(summary.before, (app::CharacterLevelUpSummary::Stats{40, 20, 400}));
    EXPECT_EQ(summary.after, (app::CharacterLevelUpSummary::Stats{70, 35, 700}));
    EXPECT_EQ(Listed(summary.rewards), (std::vector<std::string>{"SkillPoint 3"})) << "no reward table";
}

constexpr const char* kPopup = "UI_Camera2/CharacterLevelUpPopup";

TEST(CharacterLevelUpPopupInTheGame, TwoLevelUpsShowAsOneAndTapsDuringTheOpeningAreIgnored) {
    ui_test::ShellWorld world;
    const auto levelUps = std::make_shared<app::CharacterLevelUpCacheData>();
    // Services are shared by the whole process, so any earlier instance is cleared before this
    // test's own is registered.
    core::Service::Unset<app::CharacterLevelUpCacheData>();
    core::Service::Set<app::CharacterLevelUpCacheData>(levelUps);
    // The popup is for the account's current hero.
    const auto account = std::make_shared<userdata::UserData>();
    auto hero = std::make_unique<userdata::MainCharacterData>(1);
    hero->groupId = 1;
    hero->subId = 1;
    account->MainCharacterCollectDatas.push_back(std::move(hero));
    account->SetSelectCharacter(1);
    core::Service::Unset<userdata::UserData>();
    core::Service::Set<userdata::UserData>(account);
    // The second call starts where the first ended, so the two merge into one rise from 1 to 4 and
    // the label must read 4.
    levelUps->SetLevelUp(1, 2);
    levelUps->SetLevelUp(2, 4);
    int continued = 0;
    world.Get<features::ShowCharacterLevelUpPopupSignal>().Dispatch(
        ui::ShowPopupNotifyParameter([&continued] { ++continued; }, nullptr));
    world.Frames(1);
    ASSERT_TRUE(world.IsShown(kPopup));
    EXPECT_EQ(world.Driver().Text(std::string(kPopup) + "/Root/Panel/Level"), "4");
    // The tag "[b]" takes positions 0 to 2, which puts the x at 3.
    EXPECT_EQ(world.Driver().Text(std::string(kPopup) + "/Root/Panel/Rewards/Cell0/Quantity").find("x"), 3u)
        << "[b]x and the amount";

    // The result of this tap is not checked; what counts is that neither it nor the back press
    // closes the popup.
    world.Driver().Tap(std::string(kPopup) + "/FullScreen");
    world.PressBack();
    EXPECT_TRUE(world.IsShown(kPopup)) << "still opening";
    EXPECT_EQ(continued, 0);

    world.Opened();
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/FullScreen"));
    world.Frames(1);
    EXPECT_FALSE(world.IsShown(kPopup));
    // Exactly one call shows that the earlier tap and back press were dropped, not kept for later.
    EXPECT_EQ(continued, 1);
    core::Service::Unset<app::CharacterLevelUpCacheData>();
    core::Service::Unset<userdata::UserData>();
}

}  // namespace GAME_FILE_LOCAL
