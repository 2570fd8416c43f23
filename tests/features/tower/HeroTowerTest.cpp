/*
 * Checks when the tower opens for a hero and when a new day gives entries back. The tower under
 * test gets its hero and tables through lambdas and its feature gate and hero level through two
 * stubs, so a case is set up by changing a stub's field and calling one method. An unlock leaves
 * marks both in the hero's progress record and in the stored preferences, and tests that run
 * several cases on one hero must clear both in between.
 */
#include "features/tower/HeroTower.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "support/app/FeatureUnlocksByRules.h"
#include "support/config/ShippedTableText.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// Answers for the tower alone; every other feature counts as locked. The two check calls do
// nothing, so the tower is driven only by what a test calls.
class TowerFeature final : public dungeon::FeatureUnlocks {
public:
    bool IsUnlockFeature(helpers::FeatureName feature) override {
        return feature == helpers::FeatureName::Tower && unlocked;
    }
    void CheckUnlockRaid() override {}
    void CheckUnlockTower() override {}

    bool unlocked = true;
};

// Gives the same level for whichever hero is asked about. It builds no hero data, so it serves
// only code that needs the level.
class FixedLevel final : public dungeon::HeroProgress {
public:
    int32_t Level(const userdata::MainCharacterData&) override { return level; }
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData&, int32_t) override {
        return nullptr;
    }

    int32_t level = 1;
};

// The shipped tower, whose floor 1 needs level 8, over one hero.
class HeroTowerTest : public ::testing::Test {
protected:
    // The preference store is registered by address and globally, so the destructor has to clear
    // it before the member behind it goes away.
    HeroTowerTest() {
        helpers::PlayerPrefsX::SetStore(&preferences);
        // The manager's own text loader returns nothing for any name, so the one table needed is
        // mapped by hand.
        configs->MapConfig<config::BloodyTowerConfig>(test_support::ShippedTableText("BloodyTowerConfig"));
    }
    ~HeroTowerTest() override { helpers::PlayerPrefsX::SetStore(nullptr); }

    // True only when both the tower's button and the challenge button above it are flagged.
    bool Badges() const {
        return helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_BLOODYTOWER_NOTIFY) &&
               helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY);
    }

    test_support::MemoryPreferenceStore preferences;
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    userdata::MainCharacterData hero;
    std::shared_ptr<TowerFeature> feature = std::make_shared<TowerFeature>();
    std::shared_ptr<FixedLevel> progress = std::make_shared<FixedLevel>();
    // Declared last because it copies the feature and progress pointers, and members are built in
    // order of declaration. Hero and tables are fetched through the lambdas at each use.
    std::shared_ptr<features::HeroTower> tower = std::make_shared<features::HeroTower>(
        [this] { return &hero; }, [this] { return configs; }, feature, progress);
};

TEST_F(HeroTowerTest, TheTowerUnlocksByFeatureAndLevelAtLoginLevelUpAndAdventureWins) {
    // The adventure win asks the feature unlocks, which ask the tower.
    test_support::FeatureUnlocksByRules winUnlocks([this] { return &hero; }, [this] { tower->CheckUnlockTower(); });
    // For login and win, level is what the hero has already reached; for a level-up it is the new
    // level handed to the tower.
    struct Case {
        const char* name;
        const char* when;
        bool feature;
        int32_t level;
        bool unlocked;
    };
    // Levels 7 and 8 lie on either side of the requirement. The locked cases use levels that would
    // be enough, 30 and 8, so only the feature can be what holds the tower shut.
    const std::vector<Case> cases{
        {"login at level 8", "login", true, 8, true},
        {"login at level 7", "login", true, 7, false},
        {"login, feature locked", "login", false, 30, false},
        {"a level-up to 8", "level-up", true, 8, true},
        {"a level-up to 7", "level-up", true, 7, false},
        {"a level-up, feature locked", "level-up", false, 8, false},
        {"a win at level 9", "win", true, 9, true},
        {"a win at level 2", "win", true, 2, false},
    };
    for (const Case& c : cases) {
        // All cases share one hero and one store, so an unlock left from the case before would
        // make the next "stays locked" case fail.
        hero.GetBloodyTowerProgressData().hasUnlock = false;
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_BLOODYTOWER_NOTIFY, false);
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY, false);
        feature->unlocked = c.feature;
        const std::string when = c.when;
        if (when == "login") {
            progress->level = c.level;
            tower->CheckUnlockTower();
        } else if (when == "level-up") {
            // The stored level is held at 1, so an unlock can only come from the level passed to
            // the call.
            progress->level = 1;
            tower->CheckUnLockBloodyTower(hero, c.level);
        } else {
            progress->level = c.level;
            // Takes the longer way, through the feature rules and their callback, and ends in the
            // same CheckUnlockTower as the login.
            winUnlocks.CheckUnlockTower();
        }
        EXPECT_EQ(hero.GetBloodyTowerProgressData().hasUnlock, c.unlocked) << c.name;
        EXPECT_EQ(Badges(), c.unlocked) << c.name;
    }
}

TEST_F(HeroTowerTest, TheNewDayResetsTheTowerAndChallengeEntriesOfAnEarlierDay) {
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    struct Case {
        const char* name;
        int32_t lastTimePlay;
        int32_t entriesAfter;
        int32_t challengeEntriesAfter;
    };
    // 86400 seconds is one day, so the first case falls on an earlier date and drops to 0. The
    // second was played today and keeps its 2 and 4.
    for (const Case& c : std::vector<Case>{{"played yesterday", now - 86400, 0, 0}, {"played now", now, 2, 4}}) {
        userdata::BloodyTowerProgressData& record = hero.GetBloodyTowerProgressData();
        // The two counts differ, 2 here and 4 for the challenge, so a reset that touched the wrong
        // record would show.
        record.entryCount = 2;
        record.lastTimePlay = c.lastTimePlay;
        hero.GetDailyChalllengeData().entryCount = 4;
        hero.GetDailyChalllengeData().lastTimePlay = c.lastTimePlay;
        tower->ResetTowerEntries(hero);
        tower->ResetDailyChallengeEntries(hero);
        // The reference still leads to the hero's record, so it shows the state after the reset.
        EXPECT_EQ(record.entryCount, c.entriesAfter) << c.name;
        EXPECT_EQ(hero.GetDailyChalllengeData().entryCount, c.challengeEntriesAfter) << c.name;
    }
}

}  // namespace GAME_FILE_LOCAL
