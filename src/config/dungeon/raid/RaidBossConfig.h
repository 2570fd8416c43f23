#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/dungeon/ModeTableRules.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/dungeon/Stage.h"
#include "config/enums/ScenarioDifficulty.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// The seasonal raid: constants, entry costs, labs, rooms, stages, global
// kill milestones, and in its text per difficulty the boss rows
// ("monsters_<difficulty>") and battle rewards ("rewards_<difficulty>"),
// per season the season-end sheets ("seasonalRewardsId_<season>",
// "seasonalRewardsValue_<season>").
class RaidBossConfig : public IConfig {
public:
    struct Constants {
        bool enableResurrectionInDungeon = false;
        bool disablePetAfterCharacterDie = false;
        // A ScenarioDifficulty member name.
        std::string highestDifficulty;
        int32_t currentLabId = 0;
        float cooldownSaveData = 2400;
        float cooldownRefreshLeaderboard = 2400;
        float cooldownRefreshGlobalProgress = 60;
        int32_t maxContributor = 0;
        bool disableSingleModeReward = false;
        bool enableLimitedEntries = false;
        bool enableDifficultyEntry = false;
        int32_t freeEntriesPerDay = 0;
        // 0 or less: no daily limit.
        int32_t maxDailyEntry = 0;
        // Rewards are multiplied by scaleReward to the power of (place - 1).
        float scaleReward = 0;
        // The least and the most reward kinds a won battle drops.
        std::vector<int32_t> dropRewardQuantityRange;

        static const FieldTable<Constants>& JsonFields();

        // NORMAL, logged with the stack trace, for a name that does not parse.
        ScenarioDifficulty GetHighestDifficulty() const;
    };

    struct Entry {
        int32_t entry = 0;
        int32_t cost = 0;

        static const FieldTable<Entry>& JsonFields();
    };

    struct Lab {
        int32_t id = 0;
        std::string name;
        int32_t order = 0;

        static const FieldTable<Lab>& JsonFields();
    };

    // The dungeon of one lab at one difficulty.
    class Room final : public IDungeonInfo {
    public:
        int32_t timeRequire = 0;
        int32_t staminaRequire = 0;
        int32_t limitTryPerDay = 0;
        // Added to the difficulty's global kill count and to the milestone
        // thresholds wherever they are shown.
        int32_t baseGlobalKill = 0;
        int32_t powerSuggestion = 0;

        Room() = default;
        Room(const Room&) = default;
        Room& operator=(const Room&) = default;

        static const FieldTable<Room>& JsonFields();

        ScenarioDifficulty GetDifficulty() const override;
        bool MayMimicAppear() const override { return false; }
        float MimicAppearRate() const override { return 0.0f; }
        std::string MimicId() const override { return ""; }
    };

    struct RaidMonsterLevelStats {
        int32_t level = 0;
        int32_t id = 0;
        int32_t groupId = 0;
        std::string type;
        std::string aiTag;
        int32_t hitCountToKillHero = 0;
        int32_t step_kill_hero = 0;
        int32_t hitCountUntilDie = 0;
        int32_t step_until_die = 0;
        double physicalDmgReduction = 0;
        double magicDmgReduction = 0;
        double scale = 0;
        double DamageReduction = 0;
        double MagicDamageBarrier = 0;
        double DamageBlockPerAttack = 0;
        double KnockbackWeight = 0;
        double KnockdownWeight = 0;
        double MoveSpeed = 0;

        static const FieldTable<RaidMonsterLevelStats>& JsonFields();
    };

    struct BattleReward {
        // The battle place of the row.
        int32_t rank = 0;
        int32_t id = 0;
        // An ItemType member name.
        std::string rewardType;
        // Below 1 for amounts.
        int32_t configId = 0;
        int32_t quantity = 0;
        int32_t step = 0;
        // Above 0: always dropped.
        int32_t guarantee = 0;

        static const FieldTable<BattleReward>& JsonFields();

        // Throws core::FormatError for a name that names no item kind.
        userdata::ItemType GetItemType() const;
        userdata::ItemInfo ParseToItemInfo() const;
        bool IsGuarantee() const { return guarantee > 0; }
        // Orders rows by ascending id.
        static bool Comparer(const BattleReward& a, const BattleReward& b) { return a.id < b.id; }
    };

    struct GlobalReward {
        int32_t rewardId = 0;
        std::string difficulty;
        int32_t killThreshold = 0;
        int32_t minRequireKill = 0;
        double rewardScale = 0;
        double checkpointRewardScale = 0;
        // 0: the milestone has no reward of its own.
        int32_t checkpointRewardQuantity = 0;

        static const FieldTable<GlobalReward>& JsonFields();

        double RewardScale() const { return rewardScale; }
        ScenarioDifficulty GetDifficulty() const;
    };

    // How much a band of leaderboard places earns: the places after the
    // previous row's lowestRank up to its own.
    struct SeasonalRankRewardValue {
        std::string difficulty;
        int32_t lowestRank = 0;
        int32_t cosmeticCard = 0;
        int32_t equipmentCard = 0;
        int32_t runeCard = 0;
        int32_t petCard = 0;
        int32_t crystal = 0;
        int32_t soul = 0;
        int32_t craftingMaterial = 0;

        static const FieldTable<SeasonalRankRewardValue>& JsonFields();

        ScenarioDifficulty GetDifficulty() const;
        // The row pays every place beyond the others.
        void SetAsLastRank();
        bool IsLastRank() const { return isLastRank; }

    private:
        bool isLastRank = false;
    };

    struct SeasonalRankRewardId {
        int32_t cosmeticCard = 0;
        int32_t equipmentCard = 0;
        int32_t runeCard = 0;
        int32_t petCard = 0;
        int32_t craftingMaterial = 0;
        std::string difficulty;
        int32_t lowestRank = 0;

        static const FieldTable<SeasonalRankRewardId>& JsonFields();

        ScenarioDifficulty GetDifficulty() const;
        void SetAsLastRank();
        bool IsLastRank() const { return isLastRank; }

    private:
        bool isLastRank = false;
    };

    // The rows of one season by difficulty.
    template <class Row>
    using Season = std::map<ScenarioDifficulty, std::vector<Row>>;

    // Only the row "0" is read.
    OrderedMap<Constants> constants;
    OrderedMap<Entry> entries;
    OrderedMap<Lab> labs;
    OrderedMap<Room> rooms;
    OrderedMap<config::Stage> stages;
    OrderedMap<GlobalReward> globalKillRewards;

    RaidBossConfig() = default;
    RaidBossConfig(const RaidBossConfig&) = delete;
    RaidBossConfig& operator=(const RaidBossConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<RaidBossConfig>& JsonFields();

    // Reads the sheets, processes the stages and lists the AI tags. A sheet
    // key naming no difficulty or season, or two sheets of one difficulty or
    // season, end it.
    void OnMapValue(const std::string& content) override;

    // The row "0"; a missing one is a MissingKeyError.
    const Constants& GetConfigConstants() const { return At(constants, "0"); }
    Entry GetEntry(int32_t entryCount) const;
    const Lab* GetLabById(int32_t labId) const { return labs.Find(std::to_string(labId)); }
    const Lab* GetLabByOrder(int32_t order) const;
    const Room* GetRoomByLabAndDifficulty(int32_t labId, ScenarioDifficulty difficulty) const;
    bool FindRoomById(int32_t id, const Room*& room) const;
    bool FindStageById(int32_t id, const config::Stage*& stage) const;
    // Sheets of a difficulty: the greatest listed one not above it, else
    // NORMAL; without those a MissingKeyError.
    const OrderedMap<RaidMonsterLevelStats>& GetDictMonsterStats(ScenarioDifficulty difficulty) const {
        return monsterStats.SheetFor(difficulty);
    }
    // The boss row; null after logging "Not found stats Hero: " and the key.
    const RaidMonsterLevelStats* FindMonsterStats(int32_t groupId, int32_t id, int32_t level,
                                                  ScenarioDifficulty difficulty) const;
    // The rows of a place in text order, at most maxRewardTypeCount of them
    // when that is 1 or more, then by ascending id.
    std::vector<const BattleReward*> FindBattleRewards(ScenarioDifficulty difficulty, int32_t rank,
                                                       int32_t maxRewardTypeCount) const;
    std::vector<const GlobalReward*> GetGlobalRewards(ScenarioDifficulty difficulty) const;
    std::vector<const GlobalReward*> GetGlobalRewardsByKill(ScenarioDifficulty difficulty, int32_t globalKill) const;
    const GlobalReward* GetMaxGlobalReward(ScenarioDifficulty difficulty) const;
    const GlobalReward* GetGlobalReward(ScenarioDifficulty difficulty, int32_t rewardId) const;
    // Season lookups take the season asked for, else the latest earlier one
    // above 0, else season 0; none of those is a MissingKeyError.
    // The value rows of a difficulty by ascending lowest rank.
    std::vector<const SeasonalRankRewardValue*> GetLeagueRewards(ScenarioDifficulty difficulty, int32_t seasonId) const;
    // The row paying a leaderboard place, or null.
    const SeasonalRankRewardValue* GetSeasonalRankRewardValue(ScenarioDifficulty difficulty, int32_t seasonId,
                                                              int32_t rank) const;
    // The season-end items of a place; empty for a negative place.
    std::vector<userdata::ItemInfo> GetSeasonalRewardItemInfos(ScenarioDifficulty difficulty, int32_t seasonId,
                                                               int32_t rank) const;
    // The items of a value row with its id row; empty without an id row.
    std::vector<userdata::ItemInfo> GetItemInfos(const SeasonalRankRewardValue& row, int32_t seasonId) const;
    std::vector<const SeasonalRankRewardId*> GetSeasonalRewardIds(ScenarioDifficulty difficulty, int32_t seasonId) const;
    const std::vector<std::string>& GetListBehaviour() const { return dicBehaviour; }
    const std::vector<std::string>& GetCategoriesBahaviour() const { return categories; }

    const DifficultySheets<RaidMonsterLevelStats>& MonsterSheets() const { return monsterStats; }
    const DifficultySheets<BattleReward>& RewardSheets() const { return rewards; }
    const std::map<int32_t, Season<SeasonalRankRewardValue>>& SeasonValues() const { return seasonalRewardValues; }
    const std::map<int32_t, Season<SeasonalRankRewardId>>& SeasonIds() const { return seasonalRewardIds; }

private:
    DifficultySheets<RaidMonsterLevelStats> monsterStats;
    DifficultySheets<BattleReward> rewards;
    std::map<int32_t, Season<SeasonalRankRewardId>> seasonalRewardIds;
    std::map<int32_t, Season<SeasonalRankRewardValue>> seasonalRewardValues;
    std::vector<std::string> dicBehaviour;
    std::vector<std::string> categories;
};

}  // namespace config
