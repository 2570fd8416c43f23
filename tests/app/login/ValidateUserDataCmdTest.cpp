/*
 * Runs the validation that a login applies to a loaded account and checks what it changes in the
 * saved records. A rig builds an account of two heroes, binds fakes and the game's own bindings
 * into an injection binder, and maps the shipped tables. A test then spoils or ages some records,
 * runs the command once and reads the same records back. The first hero is the current one and the
 * second is not, which lets the tests tell the steps for every hero from those for the current
 * hero.
 */
#include "app/login/ValidateUserDataCmd.h"

#include <gtest/gtest.h>

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "services/state/PlayState.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../features/tutorial/FakeTutorialGroup.h"
#include "app/levelup/HeroRosterBinding.h"
#include "app/raid/RaidApplication.h"
#include "app/rewards/ShellRewardBindings.h"
#include "app/standins/StandInLiveEvents.h"
#include "app/standins/StandIns.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/liveops/DailyLoginConfig.h"
#include "config/liveops/KeyConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/PiggyBankConfig.h"
#include "core/Service.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/WorldMapProgress.h"
#include "features/companions/CompanionsPort.h"
#include "features/crafting/CraftingRewardLookups.h"
#include "features/equipment/CurrentHeroInventory.h"
#include "features/equipment/GameEquipmentInventory.h"
#include "features/tower/HeroTower.h"
#include "features/tutorial/TutorialManager.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EventRecords.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/WorldMapRecords.h"

namespace app {
namespace GAME_FILE_LOCAL {

using test_support::ShippedTableText;

// Every feature is open.
class AllUnlocked final : public dungeon::FeatureUnlocks {
public:
    // The answer does not depend on the feature, so no step in these tests can be held back by a
    // locked one.
    bool IsUnlockFeature(helpers::FeatureName) override { return true; }
    void CheckUnlockRaid() override {}
    void CheckUnlockTower() override {}
};

// The world-map clears asked for, in order.
class RecordedClears final : public dungeon::WorldMapProgress {
public:
    // Only the request is noted and the map itself stays unchanged, so a test sees what the
    // validation asked for rather than the effect of it.
    void ClearDungeonAndUnLockNextDungeon(int32_t nodeId, int32_t star) override { clears.emplace_back(nodeId, star); }
    void UpdateLoseProgress(int32_t) override {}
    std::vector<std::pair<int32_t, int32_t>> clears;
};

// Companions whose soul-link repair fails for one hero.
class FailingSoulLink final : public features::CompanionsPort {
public:
    void UpdateSoulLinkStatus(userdata::MainCharacterData& hero) override {
        // The throw stands for a damaged record. The heroes of the rig have ids 1 and 2, so the
        // default of -1 matches neither and the repair then passes quietly.
        if (hero.id == failingHero) throw std::runtime_error("soul link record broken");
    }
    int32_t failingHero = -1;
};

// The live events' stand-in with the war and invasion events a test sets
// running.
class RunningEvents final : public StandInLiveEvents {
public:
    // The base class gets no sources, and the two queries are answered from the fields below. An
    // unset field means that no such event is running.
    RunningEvents() : StandInLiveEvents(nullptr, nullptr) {}
    std::optional<std::string> CurrentWarEventId() override { return warEvent; }
    std::optional<std::string> CurrentInvasionEventId() override { return invasionEvent; }
    std::optional<std::string> warEvent;
    std::optional<std::string> invasionEvent;
};

// Every hero made here is of group 1 and sub id 1 whatever its id, so a log line that names hero
// 1_1 does not tell the two heroes apart. The inventory, skill and world-map records are attached
// empty, ready for a test to fill.
std::unique_ptr<userdata::MainCharacterData> NewHero(int32_t id) {
    auto hero = std::make_unique<userdata::MainCharacterData>(id);
    hero->groupId = 1;
    hero->subId = 1;
    hero->SetInventoryData(std::make_unique<userdata::InventoryData>());
    hero->SetSkillData(std::make_unique<userdata::CharacterSkillData>());
    hero->SetWorldMapData(std::make_unique<userdata::WorldMapData>());
    return hero;
}

// An account of two heroes (the first current) over the shipped tables, for
// a build of the version given.
class LoginRig {
public:
    // The version is that of the running build, which the migrations are compared with. It goes to
    // the config registry, while the version of the previous launch is set on the account by each
    // test.
    explicit LoginRig(std::string runningVersion = "1.60.0") : configs(Registry(std::move(runningVersion))) {
        // Only the tables named here are mapped to shipped text. A test that relies on another
        // table has to add its name, as the registry's own loader finds nothing but the path
        // resource.
        for (const char* name :
             {"HeroConfig", "DailyLoginConfig", "KeyConfig", "DungeonConfig", "PiggyBankConfig", "BloodyTowerConfig",
              "JsonRandomEquipmentConfig", "JsonEquipmentDropConfig", "EquipmentGenerationConfigChar2",
              "JsonCosmeticEquipmentDropConfig", "AncientEquipmentConfig", "EquipmentVisualConfig", "RaidBossConfig", "MasteryConfig"})
            configs->Map(name, ShippedTableText(name));
        user->MainCharacterCollectDatas.push_back(NewHero(1));
        user->MainCharacterCollectDatas.push_back(NewHero(2));
        user->SetSelectCharacter(1);
        // The lambdas hold their own shared pointers, so the account and the registry live as long
        // as the bindings that use them. The current hero is looked up on every call, not fixed
        // when the rig is built.
        const StandInSources sources{[configs = configs] { return configs; }, {}, nullptr, nullptr,
                                     [user = user] { return user->GetCurrentCharacterData(); }};
        binder.Bind<config::ConfigManager>().ToValue(configs);
        binder.Bind<dungeon::FeatureUnlocks>().ToValue(std::make_shared<AllUnlocked>());
        binder.Bind<dungeon::WorldMapProgress>().ToValue(clears);
        binder.Bind<features::CompanionsPort>().ToValue(companions);
        binder.Bind<ui::LiveEventsPort>().ToValue(events);
        BindRewardsAndLevelUps(binder);
        features::BindCurrentHeroInventory(binder, sources.currentHero, sources.configManager);
        features::BindCraftingRewardLookups(binder, sources.configManager);
        BindHeroRoster(binder, sources.currentHero, sources.configManager);
        features::BindGameEquipmentInventory(binder, sources.configManager);
        BindRaidApplication(binder, sources.configManager, sources.currentHero);
        BindStandIns(binder, sources);
        features::BindHeroTower(binder, sources.currentHero, sources.configManager);
    }

    // Static because the constructor calls it while initialising a member, before the rest of the
    // rig exists. The loader answers for the table of config paths alone and reports anything else
    // as absent.
    static std::shared_ptr<config::ConfigManager> Registry(std::string runningVersion) {
        auto registry = std::make_shared<config::ConfigManager>(
            config::GameTableTypes(),
            [](const std::string& path) -> std::optional<std::string> {
                if (path == config::GameConfigPathScriptableObject::kResourcePath) return ShippedTableText("../tools/GameConfigPath");
                return std::nullopt;
            },
            std::move(runningVersion));
        return registry;
    }

    // The tests read the records straight after this call without running frames, so the
    // validation must do its work inside Execute.
    void Run() { std::make_shared<ValidateUserDataCmd>(binder)->Execute(user); }
    // The account must hold a hero of this id, since the result is dereferenced unchecked. The
    // reference points at the account's own hero, so changes made before Run are what the command
    // sees.
    userdata::MainCharacterData& Hero(int32_t id) { return *user->GetMainCharacterData(id); }

    // Declared first so that logging is captured while the other members are built and until they
    // are gone.
    test_support::LogCapture log;
    std::shared_ptr<config::ConfigManager> configs;
    std::shared_ptr<userdata::UserData> user = std::make_shared<userdata::UserData>();
    std::shared_ptr<RecordedClears> clears = std::make_shared<RecordedClears>();
    std::shared_ptr<FailingSoulLink> companions = std::make_shared<FailingSoulLink>();
    std::shared_ptr<RunningEvents> events = std::make_shared<RunningEvents>();
    platform::inject::InjectionBinder binder;
};

// Which migrations run for the version of the previous launch and the
// build's own: a build older than a migration runs none of it, so its own
// saves are never taken for an old version's (their lessons done, their
// ledgers booked again at every launch).
TEST(ValidateUserData, TheVersionGatesFollowThePreviousVersion) {
    struct Case {
        const char* running;
        const char* lastVersionPlayed;
        bool featureUnlocks, tutorials, crystalReset, crystalRebuild, soulLog, itemLogs;
    };
    const Case cases[] = {
        {"1.60.0", "", false, false, false, false, false, false},
        {"1.60.0", "1.40.0.0", false, true, false, true, true, true},
        {"1.60.0", "1.51.0.0", false, false, false, false, false, false},
        {"1.60.0", "1.20.0.0", true, true, true, true, true, true},
        {"1.60.0", "one.two", true, true, true, true, true, true},
        {"1.45.0", "1.40.0.0", false, false, false, true, false, false},
        {"0.1.0", "0.1.0", true, false, false, false, false, false},
        {"0.1.0", "", false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("build ") + c.running + ", previous version '" + c.lastVersionPlayed + "'");
        LoginRig rig(c.running);
        rig.user->lastVersionPlayed = c.lastVersionPlayed;
        // The second hero is not the current one, so the ledger and tutorial checks also prove
        // that these migrations reach every hero and not just the one being played.
        auto& hero = rig.Hero(2);
        // Each amount is different, so a ledger opened from the wrong balance would show. The
        // "Dungeon" income serves as a marker for the old crystal ledger: it survives unless the
        // ledger is rebuilt.
        hero.SetCrystal(40, "test");
        hero.SetSoul(700, "test");
        hero.GetCrystalLogData().buyItemButNotConsume = {"Shop"};
        hero.GetCrystalLogData().logAddCrystal.Set("Dungeon", 5);
        hero.GetInventoryData()->runes.push_back(userdata::Rune{1, {}, {}, {}, 6});
        hero.GetInventoryData()->materials.push_back(userdata::CraftingMaterial{{}, {}, 1, 9, {}});
        rig.Run();
        EXPECT_EQ(!rig.Hero(1).GetFeatureUnlockedData().featuresUnlocked.empty(), c.featureUnlocks);
        // The tutorial migration marks 11 lessons as complete; without it the list stays empty.
        EXPECT_EQ(hero.GetTutorialData().GetListTutorialComplete().size(), c.tutorials ? 11u : 0u);
        EXPECT_EQ(hero.GetCrystalLogData().buyItemButNotConsume.empty(), c.crystalReset);
        const int32_t* dungeonIncome = hero.GetCrystalLogData().logAddCrystal.Find("Dungeon");
        EXPECT_EQ(dungeonIncome == nullptr, c.crystalRebuild);
        const int32_t* crystalInit = hero.GetCrystalLogData().logAddCrystal.Find("CharacterInit");
        // A rebuilt ledger opens with the whole balance as one "CharacterInit" entry, here 40. A
        // missing entry counts as 0, so the same check covers the cases where the step does not
        // run.
        EXPECT_EQ(crystalInit ? *crystalInit : 0, c.crystalRebuild ? 40 : 0);
        const int32_t* soulInit = hero.GetSoulLogData().logAddSoul.Find("CharacterInit");
        EXPECT_EQ(soulInit ? *soulInit : 0, c.soulLog ? 700 : 0);
        const int32_t* runeInit = hero.GetInventoryData()->runes[0].RuneLogData.logAdd.Find("CharacterInit");
        // The stack's own count becomes the opening entry: 6 for the rune here and 9 for the
        // material below.
        EXPECT_EQ(runeInit ? *runeInit : 0, c.itemLogs ? 6 : 0);
        const int32_t* materialInit = hero.GetInventoryData()->materials[0].CraftingMaterialLogData.logAdd.Find("CharacterInit");
        EXPECT_EQ(materialInit ? *materialInit : 0, c.itemLogs ? 9 : 0);
        // The steps without a gate ran for every account.
        EXPECT_EQ(hero.cirrusUID, rig.user->cirrusUserId);
        EXPECT_TRUE(rig.Hero(1).GetPreset(userdata::Preset::PVE).HasInited());
    }
}

TEST(ValidateUserData, TheDailyLoginSheetIsRenewedAndItsOldGiftsRepaired) {
    LoginRig rig;
    auto& hero = rig.Hero(1);
    userdata::DailyLoginData full;
    full.eventId = 99;
    // Made just now, so the sheet is renewed for its 28 claimed days and not for its age.
    full.timeGenerate = helpers::TimeUtils::CurrentTimeInSecond();
    for (int day = 1; day <= 28; ++day) full.dayClaimReward.push_back(day);
    full.rewards.push_back(userdata::DailyLoginGift{1, "Soul", 7, 100});
    hero.GetDailyLoginDatas().Set("3", std::move(full));
    rig.Run();

    // The full sheet stays in the map beside the new one. It shrinks to a claim count of 28 with
    // the list of days emptied, and the new sheet takes the next event id, 3 + 1 = 4.
    ASSERT_EQ(hero.GetDailyLoginDatas().Count(), 2u);
    const auto* old = hero.GetDailyLoginDatas().Find("3");
    EXPECT_EQ(old->eventId, 3) << "the key is the event id";
    ASSERT_NE(old->compactedData, nullptr);
    EXPECT_EQ(old->compactedData->claimCount, 28);
    EXPECT_TRUE(old->dayClaimReward.empty());
    const auto* fresh = hero.GetDailyLoginData();
    EXPECT_EQ(fresh->eventId, 4);
    EXPECT_EQ(fresh->lastClaimDay, 0);
    EXPECT_FALSE(fresh->rewards.empty()) << "filled from the table for the hero's level";
    EXPECT_EQ(fresh->compactedData, nullptr);

    LoginRig repaired;
    userdata::DailyLoginData sheet;
    sheet.timeGenerate = helpers::TimeUtils::CurrentTimeInSecond();
    sheet.lastClaimDay = 2;
    // In this old form the item's id sits in the quantity and the config id is -1. The repair
    // moves 2001 to the config id and sets the quantity to 1. The second gift has a quantity of 0,
    // so there is no id to move.
    sheet.rewards.push_back(userdata::DailyLoginGift{1, "Equipment", -1, 2001});
    sheet.rewards.push_back(userdata::DailyLoginGift{2, "Soul", -1, 0});
    repaired.Hero(1).GetDailyLoginDatas().Set("0", std::move(sheet));
    repaired.Run();
    const auto* kept = repaired.Hero(1).GetDailyLoginData();
    // A sheet that is neither full nor too old is repaired in place: no second sheet appears and
    // the last claimed day is kept.
    ASSERT_EQ(repaired.Hero(1).GetDailyLoginDatas().Count(), 1u);
    EXPECT_EQ(kept->rewards[0].configId, 2001);
    EXPECT_EQ(kept->rewards[0].quantity, 1);
    EXPECT_EQ(kept->rewards[1].configId, -1) << "a gift of no quantity stays";
    EXPECT_EQ(kept->lastClaimDay, 2);

    // A sheet made 61 whole days ago is replaced; one of 60 days is kept.
    for (const auto& [days, renewed] : {std::pair{61, true}, std::pair{60, false}}) {
        SCOPED_TRACE(days);
        LoginRig aged;
        userdata::DailyLoginData old;
        // The age is counted in whole days of 86400 seconds, so the moment that passes before the
        // validation runs does not push the 60-day sheet over the limit.
        old.timeGenerate = helpers::TimeUtils::CurrentTimeInSecond() - days * 86400;
        old.lastClaimDay = 1;
        aged.Hero(1).GetDailyLoginDatas().Set("5", std::move(old));
        aged.Run();
        EXPECT_EQ(aged.Hero(1).GetDailyLoginDatas().Count(), renewed ? 2u : 1u);
        // A renewed sheet becomes the current one with the next id, 5 + 1 = 6; otherwise the sheet
        // under key 5 remains current.
        EXPECT_EQ(aged.Hero(1).GetDailyLoginData()->eventId, renewed ? 6 : 5);
    }
}

TEST(ValidateUserData, TheWorldMapGetsEveryNodeAndItsHighestClearsAgain) {
    LoginRig rig;
    auto& map = *rig.Hero(1).GetWorldMapData();
    rig.Run();
    const auto dungeons = rig.configs->GetConfig<config::DungeonConfig>();
    // Node "0" is on the map even when the dungeon table has no row for it, hence the one extra in
    // that case.
    EXPECT_EQ(map.nodeDict.Count(), dungeons->dungeons.Count() + (dungeons->dungeons.Contains("0") ? 0u : 1u));
    EXPECT_EQ(map.nodeDict.Find("0")->status, userdata::NodeStatus::UNLOCKED) << "nothing cleared: the first node opens";
    EXPECT_TRUE(rig.clears->clears.empty());

    LoginRig played;
    const auto& rows = played.configs->GetConfig<config::DungeonConfig>()->dungeons;
    ASSERT_GE(rows.Count(), 2u);
    // The ids are collected in the order the table yields them, which need not be ascending, so
    // the expected clear below is worked out instead of written down.
    std::vector<int32_t> ids;
    for (const auto& [key, row] : rows) ids.push_back(row.id);
    auto& nodes = played.Hero(1).GetWorldMapData()->nodeDict;
    nodes.Set(std::to_string(ids[0]), userdata::NodeProgress{userdata::NodeStatus::THREE_STAR, ids[0], {}, 0});
    nodes.Set(std::to_string(ids[1]), userdata::NodeProgress{userdata::NodeStatus::TWO_STAR, ids[1], {}, 0});
    // This cleared node has the highest id of the three, so it would win if nodes missing from the
    // table were not passed over.
    nodes.Set("999999", userdata::NodeProgress{userdata::NodeStatus::ONE_STAR, 999999, {}, 0});
    played.Run();
    ASSERT_FALSE(played.clears->clears.empty());
    // The stars must belong to the node that is picked: 3 if the first id is the higher one, 2 if
    // the second is. With ids 7 and 8, for instance, the first request would be node 8 with 2
    // stars. Only the front of the list is compared, so the highest clear has to come first.
    EXPECT_EQ(played.clears->clears.front(), std::make_pair(std::max(ids[0], ids[1]), ids[0] > ids[1] ? 3 : 2))
        << "the highest cleared node the table knows";
}


// The login gives the current hero a record of every playable floor (a new
// hero on floor 1), and a hero who cleared floor 2 before the table grew
// finds floor 3 open and the new floors locked.
TEST(ValidateUserData, TheTowerGetsEveryPlayableFloorOpenAboveTheLastCleared) {
    struct Case {
        const char* label;
        std::vector<userdata::BloodyTowerFloorData> saved;
        std::vector<userdata::FloorStatus> firstFour;
    };
    using userdata::FloorStatus;
    // Cleared floors keep their stars and the floor after the last cleared one opens. With floors
    // 1 and 2 cleared, floor 3 is unlocked and floor 4 stays locked.
    const Case cases[] = {
        {"a new hero", {}, {FloorStatus::Unlocked, FloorStatus::Locked, FloorStatus::Locked, FloorStatus::Locked}},
        {"two floors cleared",
         {{1, FloorStatus::Cleared3Star}, {2, FloorStatus::Cleared1Star}},
         {FloorStatus::Cleared3Star, FloorStatus::Cleared1Star, FloorStatus::Unlocked, FloorStatus::Locked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LoginRig rig;
        // The reference is taken before the validation and read after it, so the record has to be
        // filled in place.
        userdata::BloodyTowerProgressData& tower = rig.Hero(1).GetBloodyTowerProgressData();
        tower.bloodyTowerFloorDatas = c.saved;
        rig.Run();
        // Read from the table so that the expected count follows it when floors are added. Saved
        // records are part of that count: an account with two of them gains highest - 2 more.
        const int32_t highest =
            rig.configs->GetConfig<config::BloodyTowerConfig>()->GetConfigConstant().highestFloorPlayable;
        ASSERT_EQ(tower.bloodyTowerFloorDatas.size(), static_cast<std::size_t>(highest));
        // Floors count from 1 and the expected list from 0, so floor 3 is compared with entry 2.
        for (int32_t floor = 1; floor <= 4; ++floor)
            EXPECT_EQ(tower.GetBloodyTowerFloorData(floor)->floorStatus, c.firstFour[floor - 1]) << "floor " << floor;
        EXPECT_TRUE(rig.Hero(2).GetBloodyTowerProgressData().bloodyTowerFloorDatas.empty()) << "only the current hero";
    }
}
// The current hero's other records: bought skill points move to it, a
// bank opens with its table's start, the anniversary record is made, the
// old war record joins the map beside the running event's, and an
// invasion record of a past event goes.
TEST(ValidateUserData, TheCurrentHerosRecordsAreBroughtUpToDate) {
    LoginRig rig;
    auto& hero = rig.Hero(1);
    // The points lie on the account and must be moved, not copied: the hero ends with 4 and the
    // account with 0. Were they left on the account, another launch would hand them out again.
    rig.user->skillPointPurchased = 4;
    // The crystal bank is not open yet, and its count of one purchase selects the table row whose
    // start is 500. The soul bank is marked as open, so its saved value of 0 must survive.
    hero.GetPiggyBankData(userdata::PiggyBankType::CRYSTAL).purchasedCount = 1;
    hero.GetPiggyBankData(userdata::PiggyBankType::SOUL).hasInit = true;
    // The hero holds a record of "invasion-1" while "invasion-2" is running, so that record is out
    // of date and has to go.
    hero.GetDemonInvasionData().eventId = "invasion-1";
    rig.events->warEvent = "war-2";
    rig.events->invasionEvent = "invasion-2";
    rig.Run();

    EXPECT_EQ(hero.GetSkillPointPurchased(), 4);
    EXPECT_EQ(rig.user->skillPointPurchased, 0);
    EXPECT_EQ(rig.Hero(2).GetSkillPointPurchased(), 0) << "only the current hero";
    auto& crystalBank = hero.GetPiggyBankData(userdata::PiggyBankType::CRYSTAL);
    EXPECT_TRUE(crystalBank.hasInit);
    EXPECT_EQ(crystalBank.GetSavedValue(), 500) << "the row for one purchase";
    EXPECT_EQ(hero.GetPiggyBankData(userdata::PiggyBankType::SOUL).GetSavedValue(), 0) << "an open bank is left alone";
    EXPECT_NE(hero.GetFirstAnniversaryLoginData().timeGenerate, 0);
    EXPECT_GE(hero.GetFirstAnniversaryLoginData().activatedLv, 0);
    // The single old record is gone from its own field because it now sits in the map under
    // "_old", next to an entry for "war-2".
    EXPECT_EQ(hero.GetOldEventWarData(), nullptr);
    EXPECT_TRUE(hero.IsJoinedEventWar("_old"));
    EXPECT_TRUE(hero.IsJoinedEventWar("war-2"));
    EXPECT_FALSE(hero.IsJoinedDemonInvasion("invasion-1"));
    // The generator is reached through the shared play state, so it must exist before its group
    // can be compared.
    ASSERT_NE(app::PlayState()->GetCharacterGenerateEquipmentLogic(), nullptr);
    EXPECT_EQ(app::PlayState()->GetCharacterGenerateEquipmentLogic()->CharacterGroupId(), hero.groupId)
        << "the current hero's equipment generator";
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(rig.log.Errors().empty()) << rig.log.Errors().front();
}

// A hero whose repair fails is logged with the step and the hero; the
// other heroes, and its own later steps, still run.
TEST(ValidateUserData, AFailingHeroDoesNotStopTheOthers) {
    LoginRig rig;
    // The first hero is chosen to fail because the second comes after it: a failure that ended the
    // loop would leave the second hero untouched.
    rig.companions->failingHero = 1;
    rig.user->cirrusUserId = "user-7";
    rig.Run();
    // The text names the step, the hero by group and sub id, and the message of the exception.
    // Both heroes are 1_1, so the count of one shows that the second hero's repair did not fail
    // too.
    EXPECT_EQ(rig.log.CountErrors("ValidateUserDataCmd: the soul link repair of hero 1_1 failed: soul link record broken"), 1);
    for (const int32_t id : {1, 2}) {
        SCOPED_TRACE(id);
        // The account's id is copied to both heroes, including the one whose soul-link repair
        // threw.
        EXPECT_EQ(rig.Hero(id).cirrusUID, "user-7");
        EXPECT_TRUE(rig.Hero(id).GetPreset(userdata::Preset::PVE).HasInited()) << "the steps after the failure ran";
        // The shipped raid table gives 5 entries a day.
        EXPECT_EQ(rig.Hero(id).GetRaidData().DailyEntryRemaining(), 5) << "a fresh hero's raid counter is validated full";
    }
}

// Every hero's mastery records of the older, level-based form become
// experience. In the shipped table mastery 1's first two levels need 3 and
// 4 common runes of 500 each.
TEST(ValidateUserData, EveryHerosMasteryLevelsBecomeExperience) {
    LoginRig rig;
    // One record of the older form: mastery 1, with 100 experience towards the next level and 2
    // levels already gained.
    for (const int32_t id : {1, 2}) rig.Hero(id).GetMasteryData().masteryLevelDatas = {{1, 100, 2}};
    rig.Run();
    for (const int32_t id : {1, 2}) {
        SCOPED_TRACE(id);
        const auto& masteries = rig.Hero(id).GetMasteryData().masteryLevelDatas;
        ASSERT_EQ(masteries.size(), 8u) << "an entry for every mastery of the table, offered or not";
        EXPECT_EQ(masteries.front().masteryId, 1);
        // The two levels cost 3 * 500 + 4 * 500 = 3500, and the 100 already held is added, which
        // makes 3600. The level goes back to 0, so a later launch does not convert the same levels
        // a second time.
        EXPECT_EQ(masteries.front().exp, 100 + 3500);
        EXPECT_EQ(masteries.front().level, 0);
    }
    EXPECT_TRUE(rig.log.Errors().empty()) << rig.log.Errors().front();
}

// The registered tutorial manager loads the current hero's progress and
// builds its groups: an account from before the tutorial rework has the
// upgrade lesson done, a new one has it to play.
TEST(ValidateUserData, TheTutorialManagerLoadsTheCurrentHerosProgress) {
    for (const char* lastVersionPlayed : {"", "1.40.0.0"}) {
        SCOPED_TRACE(std::string("previous version '") + lastVersionPlayed + "'");
        auto tutorial = std::make_shared<features::TutorialManager>();
        // Supplies a fake group under the class name the manager uses for group 2. It holds a
        // single key, SHOW_INVENTORY, so the total list of ids must be exactly {2} once the groups
        // are built.
        tutorial->GetGroupClasses().Register(
            features::TutorialManager::GetGroupClassName(2),
            [](std::string, userdata::MainCharacterData&) -> std::unique_ptr<features::ITutorialGroup> {
                return std::make_unique<test_support::FakeTutorialGroup>(
                    2, std::vector<dungeon::TutorialKey>{dungeon::TutorialKey::SHOW_INVENTORY});
            });
        // The manager has to be registered before the validation runs, as that is where it gets
        // the current hero's progress.
        core::Service::Set<features::TutorialManager>(tutorial);
        LoginRig rig;
        rig.user->lastVersionPlayed = lastVersionPlayed;
        rig.Run();
        // Removed straight after the run so that it does not leak into other tests. The local
        // pointer keeps the manager alive for the checks that follow.
        core::Service::Unset<features::TutorialManager>();
        EXPECT_TRUE(tutorial->Enable());
        EXPECT_EQ(tutorial->GetTotalGroupIds(), std::vector<int32_t>{2});
        const bool oldAccount = *lastVersionPlayed != '\0';
        EXPECT_EQ(tutorial->IsCompleteUpgradeEquipment(), oldAccount);
        EXPECT_EQ(tutorial->Dispatch(dungeon::TutorialKey::SHOW_INVENTORY), !oldAccount);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace app
