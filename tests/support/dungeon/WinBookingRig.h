/*
 * Declares a test rig for the bookkeeping of a won run, together with the doubles it binds.
 * Doubles that record hold a reference to the rig's one call log, so lines from different services
 * stand in the order the calls were made. Others only return answers the test sets through public
 * fields. A test builds the rig for a node, adjusts those fields, runs the win against the binder
 * and reads the log, the granted items and Saved().
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/LiveEventsPort.h"
#include "dungeon/ports/PiggyBankPorts.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/RandomRewards.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "dungeon/ports/WinPlayState.h"
#include "dungeon/ports/WorldMapProgress.h"
#include "dungeon/run/DungeonWinCinematicData.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/win/TombstoneSouls.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/RunRecordTables.h"
#include "support/platform/TempFolder.h"
#include "userdata/SaveAndLoadDataController.h"

namespace dungeon_test {

// Every call the win makes of the services below, in order, as one line
// each.
using CallLog = std::vector<std::string>;

// Logs cleared dungeons as "progress", node and star, and lost ones as "lose" and node: node 3
// with 2 stars gives "progress 3 2".
class RecordingWorldMapProgress final : public dungeon::WorldMapProgress {
public:
    explicit RecordingWorldMapProgress(CallLog& calls) : calls(calls) {}
    void ClearDungeonAndUnLockNextDungeon(int32_t nodeId, int32_t star) override;
    void UpdateLoseProgress(int32_t nodeId) override;
    // A reference, so the log must outlive this object; the same holds for the other recording
    // doubles.
    CallLog& calls;
};

// Keeps every item granted.
class RecordingRewardGrants final : public dungeon::RewardGrants {
public:
    explicit RecordingRewardGrants(CallLog& calls) : calls(calls) {}
    void AddRewardFromItemInfo(dungeon::AddRewardParameter parameter) override;
    CallLog& calls;
    std::vector<std::shared_ptr<const userdata::ItemInfo>> granted;
};

// Logs the three notification setters; the tombstone flag is only stored.
class RecordingWinPlayState final : public dungeon::WinPlayState {
public:
    explicit RecordingWinPlayState(CallLog& calls) : calls(calls) {}
    // Leaves no line of its own. The flag shows up as the mark on a later "soul" line.
    void SetCollectedSoulFromTombstone(bool collected) override { collectedSoulFromTombstone = collected; }
    bool IsCollectedSoulFromTombstone() override { return collectedSoulFromTombstone; }
    void SetEnableNotiAskForRate(bool enable) override;
    void SetEnableNotiAskForSave(bool enable) override;
    void SetNewFloorUnlock(int32_t floor) override;
    CallLog& calls;
    bool collectedSoulFromTombstone = false;
};

// The piggy bank is the only feature it may unlock.
class RecordingFeatureUnlocks final : public dungeon::FeatureUnlocks {
public:
    explicit RecordingFeatureUnlocks(CallLog& calls) : calls(calls) {}
    bool IsUnlockFeature(helpers::FeatureName featureName) override;
    void CheckUnlockRaid() override { calls.push_back("check raid"); }
    void CheckUnlockTower() override { calls.push_back("check tower"); }
    CallLog& calls;
    bool piggyBankUnlocked = false;
};

// The levels the test adds, looked up as the shop's table does.
class TablePiggyBankConfig final : public dungeon::PiggyBankConfig {
public:
    std::optional<dungeon::PiggyBankItem> GetPiggyBankItem(userdata::PiggyBankType type, int32_t purchasedCount) override;
    std::vector<dungeon::PiggyBankItem> levels;
};

// Writes the bank's type and the saved souls, for example "notice CRYSTAL 50".
class RecordingNotices final : public dungeon::QuestUnlockNotifyManager {
public:
    explicit RecordingNotices(CallLog& calls) : calls(calls) {}
    void AddToQueue(dungeon::QuestUnlockNotifyParameter parameter) override;
    CallLog& calls;
};

// Logs war kills with mode, difficulty and bonus value, and lets the test switch the quest event
// on.
class RecordingSeasonalEvents final : public dungeon::SeasonalEvents {
public:
    explicit RecordingSeasonalEvents(CallLog& calls) : calls(calls) {}
    bool IsEnableQuestEvent() override { return questEventOn; }
    void UpdateWarKillQuest(config::BattleMode mode, config::ScenarioDifficulty difficulty, int32_t bonusValue) override;
    // War wins are accepted without a line, so a test cannot see them in the log.
    void UpdateWarWinQuest(config::BattleMode, int32_t, config::ScenarioDifficulty) override {}
    CallLog& calls;
    bool questEventOn = false;
};

// Logs the id of each completed dungeon, which places the completion among the other calls.
class RecordingCompletion final : public dungeon::DungeonCompleteListener {
public:
    explicit RecordingCompletion(CallLog& calls) : calls(calls) {}
    void OnDungeonCompleted(int32_t dungeonId) override { calls.push_back("completed " + std::to_string(dungeonId)); }
    CallLog& calls;
};

// "<name> <metric> <value> [<cookies>]" for the daily quests, the
// achievements and the campaign.
template <class Port>
class RecordingMetricPort final : public Port {
public:
    RecordingMetricPort(CallLog& calls, std::string name) : calls(calls), name(std::move(name)) {}
    // The cookies follow in their given order, separated by spaces: "daily" with metric 4, value 1
    // and cookies a and b gives "daily 4 1 a b". Without cookies the line ends at the value.
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) override {
        std::string line = name + " " + std::to_string(metricId) + " " + std::to_string(value);
        for (const std::string& cookie : cookies) line += " " + cookie;
        calls.push_back(line);
    }
    CallLog& calls;
    std::string name;
};

// Answers whether the hero has levelled up with a flag that is off until the test sets it.
class FixedLevelUps final : public dungeon::CharacterLevelUpCacheData {
public:
    bool IsLevelUp() override { return levelUp; }
    bool levelUp = false;
};

// Returns a fixed number of souls for any dungeon and keeps the ids it was asked about, repeats
// included. The query is not in the call log; check asked instead.
class FixedTombstoneSouls final : public dungeon::TombstoneSouls {
public:
    int32_t OnDungeonWin(int32_t dungeonId) override {
        asked.push_back(dungeonId);
        return souls;
    }
    int32_t souls = 0;
    std::vector<int32_t> asked;
};

// Rolls a piece of the recipe's id as its visual and a rune of the row's
// id as its count.
class EchoRandomRewards final : public dungeon::RandomRewards {
public:
    std::optional<userdata::EquipmentConfigId> GenerateEquipment(int32_t randomEquipmentId) override;
    std::optional<userdata::Rune> GenerateRandomRune(int32_t randomRuneId) override;
};

// The battle's binder of a won run over the run-record tables, with every
// service a win books through recording into `calls`, the save controller
// of a temporary folder registered as the game's, and the scene's win
// signals heard: "mask <on>", "win effect <slow motion>", "quest <type>
// <amount>", "soul <amount> <source> <reason> <tombstone mark>", "exp
// <amount>".
class WinBookingRig {
public:
    // The signal listeners capture this, so the rig must not change address. The declared
    // destructor and the unique_ptr members see to that: the rig can be neither copied nor moved.
    explicit WinBookingRig(int32_t node, int32_t shardRate = 0);
    ~WinBookingRig();

    // Must stay the first member. The doubles below are constructed with a reference to it, and
    // since members are destroyed in reverse order, it outlives the rig's own hold on them.
    CallLog calls;
    run_test::RunRecordTables tables;
    std::unique_ptr<dungeon::DungeonDataManager> record;
    platform::inject::InjectionBinder binder;
    std::shared_ptr<dungeon::DungeonService> board = std::make_shared<dungeon::DungeonService>();
    std::shared_ptr<FixedGameStaticData> playState = std::make_shared<FixedGameStaticData>();
    std::shared_ptr<RecordingRewardGrants> rewards = std::make_shared<RecordingRewardGrants>(calls);
    std::shared_ptr<RecordingWinPlayState> winPlayState = std::make_shared<RecordingWinPlayState>(calls);
    std::shared_ptr<RecordingFeatureUnlocks> features = std::make_shared<RecordingFeatureUnlocks>(calls);
    std::shared_ptr<TablePiggyBankConfig> piggyBanks = std::make_shared<TablePiggyBankConfig>();
    std::shared_ptr<RecordingSeasonalEvents> events = std::make_shared<RecordingSeasonalEvents>(calls);
    std::shared_ptr<FixedLevelUps> levelUps = std::make_shared<FixedLevelUps>();
    std::shared_ptr<FixedTombstoneSouls> tombstones = std::make_shared<FixedTombstoneSouls>();
    // Made without the log, unlike its neighbours, so what it receives has to be read from this
    // object.
    std::shared_ptr<RecordingMetric> metric = std::make_shared<RecordingMetric>();
    std::shared_ptr<RecordingMetricPort<dungeon::AchievementLogic>> achievements =
        std::make_shared<RecordingMetricPort<dungeon::AchievementLogic>>(calls, "achievement");
    // Null until the first win effect is signalled, as is the parameter below.
    std::shared_ptr<const dungeon::DungeonWinCinematicData> lastCinematic;
    std::shared_ptr<dungeon::DungeonWinParameter> lastEffectParameter;
    // Declared before time, which is constructed over it; a test controls the time that bound
    // services see through this clock.
    platform::engine::ManualMonotonicClock clock;
    std::shared_ptr<platform::engine::ManualTimeSource> time = std::make_shared<platform::engine::ManualTimeSource>(clock);
    // The order of these three matters: the controller is made over the folder, which is opened on
    // the temporary path. Destruction in reverse releases the rig's controller first and the
    // temporary folder last.
    test_support::TempFolder saveFolder;
    std::unique_ptr<platform::engine::PersistentFolder> folder;
    std::shared_ptr<userdata::SaveAndLoadDataController> saves;

    // Whether the win wrote the account.
    bool Saved() const;
};

}  // namespace dungeon_test
