#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/dungeon/arena/ArenaConstantConfig.h"
#include "config/dungeon/rewards/SeasonalRankRewards.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "helpers/EnumNames.h"
#include "userdata/records/ItemInfo.h"

namespace config {

namespace arena {

// The runes a player picks before a duel.
enum class RuneType : int32_t { POWER = 0, ARCANE = 1, HASTE = 2, HEALTH = 3 };

constexpr auto EnumNames(RuneType) {
    using E = RuneType;
    return helpers::MakeEnumNames<E>("RuneType", {
        {E::POWER, "POWER"},
        {E::ARCANE, "ARCANE"},
        {E::HASTE, "HASTE"},
        {E::HEALTH, "HEALTH"},
    });
}

}  // namespace arena

// The rewards for a number of duels taken part in on one day.
struct ArenaDailyRewardInfo {
    int32_t participate = 0;
    // ItemType member names with their values.
    std::string itemType1;
    int32_t itemValue1 = 0;
    std::string itemType2;
    int32_t itemValue2 = 0;
    std::string itemType3;
    int32_t itemValue3 = 0;

    static const FieldTable<ArenaDailyRewardInfo>& JsonFields();

    // One item of quantity 1 per slot whose type names an item kind; other
    // slots are skipped (each bad text logged once).
    std::vector<userdata::ItemInfo> GetItemInfos() const;
};

// The stat factors of both fighters in a duel of one tier; 20 unless given.
struct ArenaScalePowerByTierInfo {
    // An ArenaTier member name.
    std::string tier;
    double hpMultiplier = 20.0;
    double attackMultiplier = 20.0;
    double defMultiplier = 20.0;
    double opponentHpMultiplier = 20.0;
    double opponentAttackMultiplier = 20.0;
    double opponentDefMultiplier = 20.0;

    static const FieldTable<ArenaScalePowerByTierInfo>& JsonFields();

    // Throws core::FormatError for a name that names no tier.
    userdata::ArenaTier GetArenaTier() const;
};

struct ArenaRuneInfo {
    // An arena RuneType member name.
    std::string runeType;
    double runePower = 0;
    double runeDuration = 0;
    std::string nameLocalize;
    std::string descLocalize;
    std::string icon;

    static const FieldTable<ArenaRuneInfo>& JsonFields();

    // POWER, logged once, for a name that names no rune.
    arena::RuneType GetRuneType() const;
};

// The arena: constants, daily participation rewards, duel multipliers by
// tier, runes, promotion rewards and the season-end sheets
// ("seasonalRewardsId_<season>", "seasonalRewardsValue_<season>").
class ArenaConfig : public IConfig {
public:
    // Only the row "1" is read.
    OrderedMap<ArenaConstantConfig> constant;
    OrderedMap<ArenaDailyRewardInfo> dailyRewards;
    OrderedMap<ArenaScalePowerByTierInfo> scalePowerByTier;
    OrderedMap<ArenaRuneInfo> runes;
    OrderedMap<PromotionRankRewardValue> PromotionArenaRankReward;

    ArenaConfig() = default;
    ArenaConfig(const ArenaConfig&) = delete;
    ArenaConfig& operator=(const ArenaConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<ArenaConfig>& JsonFields();

    // Sorts the daily rewards and reads the season sheets; a sheet whose
    // season is no number is logged ("Sheet invalid: " and the key) and
    // skipped.
    void OnMapValue(const std::string& content) override;

    // The row "1"; a missing one is a MissingKeyError.
    const ArenaConstantConfig& GetArenaConstantConfig() const { return At(constant, "1"); }
    // By ascending participation.
    const std::vector<const ArenaDailyRewardInfo*>& GetArenaDailyRewardInfos() const { return arenaDailyRewardInfos; }
    const ArenaDailyRewardInfo* GetArenaDailyRewardInfo(int32_t participate) const;
    std::vector<const ArenaRuneInfo*> GetArenaRuneInfos() const;
    // The first row of the tier, else a row with every factor 20.
    ArenaScalePowerByTierInfo GetArenaScalePowerByTierInfo(userdata::ArenaTier arenaTier) const;
    // The season's value rows of the tier. Season lookups take the season
    // asked for, else the latest earlier one above 0, else season 0; none
    // of those is a MissingKeyError.
    std::vector<const SeasonalRankRewardValue*> GetArenaLeagueRewards(userdata::ArenaTier arenaTier, int32_t seasonId) const;
    // The season-end reward of a standing; empty when no row matches.
    std::vector<userdata::ItemInfo> GetSeasonalRewardItemInfos(userdata::ArenaTier tier, int32_t rank, int32_t division,
                                                              int32_t seasonId) const;
    // The items of a value row with its id row of the season; empty without
    // an id row.
    std::vector<userdata::ItemInfo> GetItemInfos(const SeasonalRankRewardValue& row, int32_t seasonId) const;
    // The promotion rows of a tier by descending rank id.
    std::vector<const PromotionRankRewardValue*> GetArenaPromotionRewards(userdata::ArenaTier arenaTier) const;
    // The first promotion row of the rank id; null after logging.
    const PromotionRankRewardValue* GetArenaPromotionReward(int32_t rankID) const;
    std::vector<userdata::ItemInfo> GetItemInfos(const PromotionRankRewardValue* row) const { return PromotionItems(row); }
    // Throws ConfigDataError at the first daily row without rewards or
    // season value row without its id row.
    void CheckError() const;

    const std::map<int32_t, std::vector<SeasonalRankRewardValue>>& SeasonValues() const {
        return dictSeasonalRankRwardValue;
    }
    const std::map<int32_t, std::vector<SeasonalRankRewardId>>& SeasonIds() const { return dictSeasonalRankRewardId; }

private:
    void Setup(const std::string& content);

    std::vector<const ArenaDailyRewardInfo*> arenaDailyRewardInfos;
    std::map<int32_t, std::vector<SeasonalRankRewardValue>> dictSeasonalRankRwardValue;
    std::map<int32_t, std::vector<SeasonalRankRewardId>> dictSeasonalRankRewardId;
};

// A table with no content.
class ArenaModeConfig : public IConfig {
public:
    static const TableType& Type();
    static const FieldTable<ArenaModeConfig>& JsonFields();
};

}  // namespace config
