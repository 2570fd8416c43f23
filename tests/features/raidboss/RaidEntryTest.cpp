/*
 * Sends the raid entry signals through the game's own bindings and checks what follows, step by
 * step. The fixture fills two service structs with lambdas, binds them, maps the raid bindings,
 * and the tests then dispatch a signal for one room. The services and listeners append short texts
 * to one shared list, so a single comparison shows both what happened and in which order.
 * Analytics go to a second list, because they come later, when the battle makes its boss.
 */
#include "features/raidboss/RaidEntryCommands.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/dungeon/DungeonConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/monsters/MonsterConfig.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/modes/raid/RaidTeamData.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/RaidMetric.h"
#include "features/raidboss/RaidBossBindingConfig.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidUtils.h"
#include "features/raidboss/battle/RaidMonsterStatsLogic.h"
#include "platform/inject/Context.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/ModeDoubles.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using config::RaidBossConfig;
using userdata::RaidDifficulty;

// The shipped raid: its room 601 (NORMAL) costs 10 stamina, and entries
// are limited.
std::shared_ptr<config::ConfigManager> Tables() {
    return fighter_test::RegistryOf({{&config::MonsterConfig::Type(), test_support::ShippedTableText("MonsterConfig")},
                                     {&config::DungeonConfig::Type(), test_support::ShippedTableText("DungeonConfig")},
                                     {&RaidBossConfig::Type(), test_support::ShippedTableText("RaidBossConfig")}});
}

// The enter events and the match start, as "<event> <hero>".
class RecordingMetrics final : public dungeon::RaidMetric, public dungeon::Metric {
public:
    explicit RecordingMetrics(std::vector<std::string>& sent) : sent(sent) {}
    void SendCoreLoopJoinRaid(const userdata::MainCharacterData&, int32_t) override {}
    void SendCoreLoopClaimRaidSeasonalReward(const userdata::MainCharacterData&, int32_t) override {}
    void SendCoreLoopEnterRaid(const userdata::MainCharacterData& hero, const dungeon::RaidBattleFacts& battle, const std::string& rank,
                               const dungeon::AncientEquipmentMetric&, const dungeon::AncientEquipmentMetric&) override {
        // The boss power is reduced to whether it is above zero, which keeps the expected text
        // independent of the shipped monster figures.
        sent.push_back(fmt::format("enter {0} power {1} boss {2} online {3} rank {4}", hero.GetDisplayName(), battle.characterPower,
                                   battle.bossPower > 0, battle.online, rank));
    }
    void SendCoreLoopWinRaid(const userdata::MainCharacterData&, const dungeon::RaidBattleFacts&, int32_t) override {}
    void SendCoreLoopLoseRaid(const userdata::MainCharacterData&, const dungeon::RaidBattleFacts&, int32_t, int32_t) override {}
    void SendPlayerProgressionStartMatch(const dungeon::DefaultPlayerProgressionData& data, config::BattleMode mode,
                                         const std::string& arena, int32_t season) override {
        sent.push_back(fmt::format("start match {0} node {1} {2} {3}", static_cast<int>(mode), data.nodeId, arena, season));
    }
    void StartTrackPlayerProgressionEndMatch(const dungeon::DefaultPlayerProgressionData&, config::BattleMode, const std::string&, int32_t,
                                             double) override {
        sent.push_back("track end");
    }
    std::vector<std::string>& sent;
};

class RecordingQuests final : public dungeon::DailyQuestLogic {
public:
    explicit RecordingQuests(std::vector<std::string>& seen) : seen(seen) {}
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>&) override {
        seen.push_back(fmt::format("quest {0} +{1}", metricId, value));
    }
    std::vector<std::string>& seen;
};

// The raid's entry as the game binds it, for the hero Ann with plenty of
// stamina; what the player would see and the entry's steps are written
// down as they happen. The battle load only writes itself down.
class RaidEntry : public testing::Test {
protected:
    void SetUp() override {
        hero.SetDisplayName("Ann");
        SetStamina(50);
        const auto table = configs->GetConfig<RaidBossConfig>();
        // The limits come from the table, so the hero starts with the entries the shipped raid
        // grants; a test that needs other counts overwrites them later.
        hero.GetRaidData().ValidateEntryData(RaidDifficulty::Normal, features::RaidUtils::GetMaxEntryCount(*table, RaidDifficulty::Normal),
                                             features::RaidUtils::GetMaxDailyEntry(*table));
        // The lambdas read the fixture's members when they are called, so a member changed after
        // SetUp is seen by the next entry.
        features::RaidServices raid;
        raid.table = [this] { return configs->GetConfig<RaidBossConfig>(); };
        raid.hero = [this] { return &hero; };
        // The text carries the stamina at the moment of the save. With 50 stamina and a cost of 10
        // it reads 40 if the payment came first, and would read 50 if the save ran too early.
        raid.save = [this] { seen.push_back(fmt::format("save at stamina {0}", hero.GetStaminaData().CurrentKeyNow())); };
        raid.metric = [this] { return metrics; };
        features::RaidEntryServices entry;
        entry.runState = [this] { return runState; };
        entry.configs = [this] { return configs; };
        entry.heroPower = [](userdata::MainCharacterData&) { return 1000; };
        // Builds a real battle mode and keeps it in the fixture. A null mode afterwards means that
        // no entry got as far as the battle, and a test can drive the kept mode by hand.
        entry.makeMode = [this](const RaidBossConfig::Room& room, std::shared_ptr<const dungeon::RaidTeamData> team) {
            seen.push_back("mode");
            auto heroStats = std::make_unique<config::EntityAbilities>();
            heroStats->Atk = 100;
            heroStats->HP = 10000;
            mode = std::make_shared<dungeon::RaidBossModeLogic>(
                room, *team, std::make_shared<features::RaidMonsterStatsLogic>(std::move(heroStats)), rig.Services());
            return mode;
        };
        entry.uploadArenaSnapshot = [this](const userdata::MainCharacterData&) {
            // The throw comes before the text is written, so a failed upload leaves no "upload" in
            // the list.
            if (uploadFails) throw std::runtime_error("Database not available");
            seen.push_back("upload");
        };
        entry.dailyQuests = [this] { return quests; };
        entry.metric = [this] { return metrics; };
        entry.sendAncientEnterRaid = [this](const userdata::MainCharacterData& who, const dungeon::AncientEquipmentMetric& first,
                                            const dungeon::AncientEquipmentMetric& second) {
            seen.push_back(fmt::format("relics of {0}: {1} {2}", who.GetDisplayName(), first.skillId, second.skillId));
        };
        rig.playState.configManager = configs;
        auto& injection = context.Injection();
        // The bound objects are copies of the local structs, so later changes to raid or entry
        // here would not reach them. A test that wants another callback has to change the object
        // it gets from the injector.
        injection.Bind<features::RaidServices>().ToValue(std::make_shared<features::RaidServices>(raid));
        injection.Bind<features::RaidEntryServices>().ToValue(std::make_shared<features::RaidEntryServices>(entry));
        Listen<dungeon::ShowTooltipPopupSignal>([this](dungeon::ShowTooltipParameter tip) { seen.push_back("tooltip " + tip.message); });
        Listen<dungeon::LoadDungeonSignal>([this](std::shared_ptr<dungeon::IBattleModeLogic>, dungeon::BattleSeed) { seen.push_back("load"); });
        features::RaidBossBindingConfig().MapBindings(injection, context.Commands(), context.Mediation());
        // Taken from the injector after the raid bindings are mapped. The listener keeps the team,
        // so it stays null as long as no entry gets through.
        injection.Get<features::EnterRaidBossSignal>()->AddListener(
            [this](std::shared_ptr<const RaidBossConfig::Room>, std::shared_ptr<const dungeon::RaidTeamData> entered) { team = entered; });
        const RaidBossConfig::Room* found = nullptr;
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a
        // null room. The room is then copied, and its lifetime no longer depends on the table.
        ASSERT_TRUE(configs->GetConfig<RaidBossConfig>()->FindRoomById(601, found));
        room = std::make_shared<const RaidBossConfig::Room>(*found);
    }

    template <class S, class F>
    void Listen(F listener) {
        // The listener is attached first and the same signal object is then bound, so whatever
        // asks the injector for S dispatches to this listener.
        auto signal = std::make_shared<S>();
        signal->AddListener(std::move(listener));
        context.Injection().Bind<S>().ToValue(signal);
    }

    // Stamina that does not refill.
    void SetStamina(float value) {
        hero.GetStaminaData().SetupConfig(0, 99999);
        hero.GetStaminaData().SetCurrentKey(value);
    }
    void EnterOffline() { context.Injection().Get<features::CheckEnterRaidOfflineSignal>()->Dispatch(room); }
    void EnterOnline() { context.Injection().Get<features::CheckEnterRaidOnlineSignal>()->Dispatch(room); }

    std::shared_ptr<config::ConfigManager> configs = Tables();
    userdata::MainCharacterData hero;
    std::shared_ptr<const RaidBossConfig::Room> room;
    std::shared_ptr<features::RaidDataManager> runState = std::make_shared<features::RaidDataManager>();
    // Both lists stand before the recorders that hold references to them: members are built in
    // this order and destroyed in reverse, so the lists outlive the fixture's hold on the
    // recorders.
    std::vector<std::string> seen;
    std::vector<std::string> sent;
    std::shared_ptr<RecordingMetrics> metrics = std::make_shared<RecordingMetrics>(sent);
    std::shared_ptr<RecordingQuests> quests = std::make_shared<RecordingQuests>(seen);
    dungeon_test::ModeRig rig;
    std::shared_ptr<dungeon::RaidBossModeLogic> mode;
    std::shared_ptr<const dungeon::RaidTeamData> team;
    bool uploadFails = false;
    // Declared last and so destroyed first, while the members that the bound lambdas reach through
    // this still exist.
    platform::inject::Context context{&core::DLog::LogException};
};

// Entering pays the room's stamina and books the entry before the save,
// then loads the battle, and only then uploads the snapshot, counts the
// daily quest and sends the relics.
TEST_F(RaidEntry, EnteringPaysRecordsSavesLoadsThenUploads) {
    ASSERT_EQ(room->staminaRequire, 10);
    // Exactly the cost: 10 - 10 leaves 0, so the check must accept an equal amount and the save
    // must see the stamina already taken.
    SetStamina(10);
    userdata::RaidData& raid = hero.GetRaidData();
    const int32_t daily = raid.DailyEntryRemaining();
    const float ofDifficulty = raid.GetEntryData(RaidDifficulty::Normal, 0).CurrentKeyNow();
    ASSERT_GE(ofDifficulty, 1);
    EnterOffline();
    EXPECT_EQ(seen, (std::vector<std::string>{"mode", "save at stamina 0", "load", "upload", "quest 15 +1", "relics of Ann: -1 -1"}));
    EXPECT_EQ(raid.DailyEntryRemaining(), daily - 1);
    EXPECT_FLOAT_EQ(raid.GetEntryData(RaidDifficulty::Normal, 0).CurrentKeyNow(), ofDifficulty - 1);
    ASSERT_TRUE(team);
    // The player's own data is shared by pointer, unlike the companions of an online entry, which
    // are copied.
    EXPECT_EQ(team->MainCharacterData.get(), &hero);
    EXPECT_TRUE(team->Companions.empty());
    EXPECT_FALSE(runState->IsOnlineMode());
}

// A cloud outage after paying still plays the paid battle.
TEST_F(RaidEntry, AFailingUploadStillLoadsThePaidBattle) {
    // The capture has to exist before the entry, as the upload error is logged while the dispatch
    // runs.
    test_support::LogCapture log;
    uploadFails = true;
    EnterOffline();
    // The list differs from that of a good entry by the missing "upload": the exception is caught
    // and logged, and the quest and relic steps after it still run. The stamina is 50 - 10 = 40.
    EXPECT_EQ(seen, (std::vector<std::string>{"mode", "save at stamina 40", "load", "quest 15 +1", "relics of Ann: -1 -1"}));
    EXPECT_EQ(log.CountErrors("The raid entry's arena snapshot upload failed: Database not available"), 1);
}

// The relic event asks the hero's equipped relics once, through the
// game's source.
TEST_F(RaidEntry, TheRelicEventReadsTheEquippedRelicsOnce) {
    int asked = 0;
    // Replaces the callback on the bound object, which works after SetUp because the entry calls
    // it only when it runs. The empty list means no relics, hence the two -1 ids.
    context.Injection().Get<features::RaidEntryServices>()->equippedAncients = [&asked](userdata::MainCharacterData&) {
        ++asked;
        return std::vector<config::ChargedAncientSkill>{};
    };
    EnterOffline();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(seen.back(), "relics of Ann: -1 -1");
}

// The stamina's whole part must cover the room; with entries limited, a
// day or a difficulty without entries left is refused the same way, by
// each way in. Nothing is paid on a refusal.
TEST_F(RaidEntry, ChecksRefuseBeforeAnythingIsPaid) {
    struct Case {
        const char* name;
        float stamina;
        int32_t dailyLeft, difficultyLeft;
        const char* tooltip;
    };
    // The first case has entries to spare and is short of stamina alone: 9.9 counts as 9, and 9 <
    // 10. The other two have 50 stamina, so only the count set to 0 can cause the refusal.
    const std::vector<Case> cases = {
        {"9.9 stamina is 9, short of 10", 9.9f, 3, 2, "tooltip NOT_ENOUGH_STAMINA"},
        {"no daily entry left", 50, 0, 2, "tooltip RAID_NO_ENTRY_LEFT"},
        {"no entry of the difficulty left", 50, 3, 0, "tooltip RAID_NO_ENTRY_LEFT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        SetStamina(c.stamina);
        userdata::RaidData& raid = hero.GetRaidData();
        raid.dailyEntry.SetupConfig(0, 99999);
        raid.dailyEntry.SetCurrentKey(static_cast<float>(c.dailyLeft));
        raid.GetEntryData(RaidDifficulty::Normal, 0).SetupConfig(0, 99999);
        raid.GetEntryData(RaidDifficulty::Normal, 0).SetCurrentKey(static_cast<float>(c.difficultyLeft));
        EnterOffline();
        EnterOnline();
        context.Injection().Get<features::FindRaidPartySignal>()->Dispatch(features::FindPartyParameter(*room, false));
        // The parentheses make three copies of the tooltip, one for each way in. Equality also
        // rules out a "mode", "save" or "load" between them.
        EXPECT_EQ(seen, (std::vector<std::string>(3, c.tooltip)));
        EXPECT_FLOAT_EQ(hero.GetStaminaData().CurrentKeyNow(), c.stamina);
        EXPECT_FALSE(mode);
    }
}

// An online entry takes the companions found, in order, each a copy of its
// own for its fighter; with none found it is still online.
TEST_F(RaidEntry, OnlineEntryCopiesEachCompanion) {
    std::vector<features::RaidUserInfo> found;
    for (const char* name : {"Bo", "Cy"}) {
        auto companion = std::make_shared<userdata::MainCharacterData>();
        companion->SetDisplayName(name);
        found.push_back({companion});
    }
    runState->CacheCompanions(found);
    EnterOnline();
    ASSERT_TRUE(team);
    ASSERT_EQ(team->Companions.size(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(team->Companions[i].companionIndex, i);
        EXPECT_EQ(team->Companions[i].mainCharacterData->GetDisplayName(), found[i].mainCharacterData->GetDisplayName());
        // Equal names would also hold for a shared object; the differing address is what shows
        // that the fighter got its own copy.
        EXPECT_NE(team->Companions[i].mainCharacterData.get(), found[i].mainCharacterData.get()) << "a copy per fighter";
    }
    EXPECT_TRUE(runState->IsOnlineMode());

    runState->ResetCompanions();
    // The second entry pays again, leaving 50 - 10 - 10 = 30 stamina, and brings a new team; had
    // the listener not run again, the old team with two companions would still be here.
    EnterOnline();
    EXPECT_TRUE(team->Companions.empty());
    EXPECT_TRUE(runState->IsOnlineMode());
}

// The enter analytics wait for the battle's boss and go once, however many
// monsters the battle makes.
TEST_F(RaidEntry, TheEnterAnalyticsGoOnceTheBossIsMade) {
    EnterOnline();
    ASSERT_TRUE(mode);
    EXPECT_TRUE(sent.empty()) << "no boss yet";
    platform::inject::Context scene{&core::DLog::LogException};
    mode->MapBindingContext(scene.Injection(), scene.Commands());
    mode->GenerateMonsterData(2000001, 1, 30, *configs);
    // The same call again: if the events were sent for each monster, the list below would hold
    // every line twice.
    mode->GenerateMonsterData(2000001, 1, 30, *configs);
    // The power of 1000 comes from the heroPower callback. The fixture sets no season service, and
    // the events carry -1 for rank and season and "null" for the arena. The end tracking starts
    // after the match start is sent.
    EXPECT_EQ(sent, (std::vector<std::string>{"enter Ann power 1000 boss true online true rank -1", "start match 4 node -1 null -1",
                                              "track end"}));
}

}  // namespace GAME_FILE_LOCAL
