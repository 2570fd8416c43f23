/*
 * Binds the arena's JSON table to typed rows and answers reward, rune and tier lookups on them.
 * OnMapValue works on rows already mapped into the fields: it builds a sorted view of the daily
 * rewards, then parses the raw text again in Setup, because the season sheets carry their season
 * in the key and have no fixed field. Reward lookups pair a value row with the id row of the same
 * season, tier and rank, and CheckError confirms that such pairs exist. Several results are
 * pointers into the stored rows, so they hold only until the table is mapped again.
 */
#include "config/dungeon/arena/ArenaConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/dungeon/ModeTableRules.h"
#include "config/dungeon/SheetReading.h"
#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "core/DLog.h"
#include "helpers/EnumParseUtils.h"

namespace config {
namespace {

using userdata::ArenaTier;
using userdata::ItemInfo;

constexpr std::string_view kIdSheet = "seasonalRewardsId_";
constexpr std::string_view kValueSheet = "seasonalRewardsValue_";

// Appends the rows of a top-level key holding the prefix to its season's
// list; other keys are passed over.
template <class Row>
void ReadSeasonSheet(const std::string& key, const platform::json::Json& sheet, std::string_view prefix,
                     std::map<int32_t, std::vector<Row>>& seasons) {
    if (key.find(prefix) == std::string::npos) return;
    // The text left after the prefix must be a number: "seasonalRewardsId_3" leaves "3" and feeds
    // season 3, while a key with a non-numeric rest is logged and leaves the map untouched.
    const auto season = ParseSheetNumber(RemoveAll(key, prefix));
    if (!season) {
        core::DLog::LogError(fmt::format("Sheet invalid: {0}", key));
        return;
    }
    auto rows = MapSheetRows<Row>(key, sheet);
    // Indexing creates the season even when its sheet has no rows, so CheckError still expects an
    // id list for an empty value sheet. Rows are appended, not replaced, so keys that parse to the
    // same season share one list.
    auto& list = seasons[*season];
    list.insert(list.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

}  // namespace

const FieldTable<ArenaConstantConfig>& ArenaConstantConfig::JsonFields() {
    using S = ArenaConstantConfig;
    // Built on the first call and shared by later ones. Each text is the JSON key and each pointer
    // the member it fills, so renaming a member leaves the data format alone, but changing a text
    // does not.
    static const auto fields = FieldTable<S>("ArenaConstantConfig")
                                   .Field("battleTime", &S::battleTime)
                                   .Field("cooldownRatio", &S::cooldownRatio)
                                   .Field("levelUnlock", &S::levelUnlock)
                                   .Field("cooldownRefreshLeaderboard", &S::cooldownRefreshLeaderboard)
                                   .Field("cooldownSaveData", &S::cooldownSaveData)
                                   .Field("tierEnableRune", &S::tierEnableRune)
                                   .Field("enableRune", &S::enableRune)
                                   .Field("timeToAutoSelectRune", &S::timeToAutoSelectRune)
                                   .Field("skillLevelEnableCooldown", &S::skillLevelEnableCooldown)
                                   .Field("staminaRequire", &S::staminaRequire);
    return fields;
}

ArenaTier ArenaConstantConfig::GetTierEnableRune() const {
    return helpers::EnumParseUtils::Parse(tierEnableRune, ArenaTier::CHAMPION);
}

const FieldTable<ArenaDailyRewardInfo>& ArenaDailyRewardInfo::JsonFields() {
    using S = ArenaDailyRewardInfo;
    static const auto fields = FieldTable<S>("ArenaDailyRewardInfo")
                                   .Field("participate", &S::participate)
                                   .Field("itemType1", &S::itemType1)
                                   .Field("itemValue1", &S::itemValue1)
                                   .Field("itemType2", &S::itemType2)
                                   .Field("itemValue2", &S::itemValue2)
                                   .Field("itemType3", &S::itemType3)
                                   .Field("itemValue3", &S::itemValue3);
    return fields;
}

// Filled slots close up over skipped ones: with valid types in slots 1 and 3 only, the result has
// two items, and the second comes from slot 3. A position in the list is therefore not a slot
// number.
std::vector<ItemInfo> ArenaDailyRewardInfo::GetItemInfos() const {
    std::vector<ItemInfo> items;
    const std::pair<const std::string*, int32_t> slots[] = {
        {&itemType1, itemValue1}, {&itemType2, itemValue2}, {&itemType3, itemValue3}};
    for (const auto& [typeText, value] : slots) {
        userdata::ItemType type = userdata::ItemType::Invalid;
        // The second test also drops a text that parses but names Invalid itself.
        if (helpers::EnumParseUtils::Parse(*typeText, userdata::ItemType::Invalid, type) &&
            type != userdata::ItemType::Invalid) {
            items.push_back(ParseItemInfo2(type, value, 1));
        }
    }
    return items;
}

const FieldTable<ArenaScalePowerByTierInfo>& ArenaScalePowerByTierInfo::JsonFields() {
    using S = ArenaScalePowerByTierInfo;
    static const auto fields = FieldTable<S>("ArenaScalePowerByTierInfo")
                                   .Field("tier", &S::tier)
                                   .Field("hpMultiplier", &S::hpMultiplier)
                                   .Field("attackMultiplier", &S::attackMultiplier)
                                   .Field("defMultiplier", &S::defMultiplier)
                                   .Field("opponentHpMultiplier", &S::opponentHpMultiplier)
                                   .Field("opponentAttackMultiplier", &S::opponentAttackMultiplier)
                                   .Field("opponentDefMultiplier", &S::opponentDefMultiplier);
    return fields;
}

// Parses strictly, without a fallback tier, so a bad name surfaces as an exception instead of
// scaling a duel with another tier's factors.
ArenaTier ArenaScalePowerByTierInfo::GetArenaTier() const { return helpers::EnumParseUtils::ParseStrict<ArenaTier>(tier); }

const FieldTable<ArenaRuneInfo>& ArenaRuneInfo::JsonFields() {
    using S = ArenaRuneInfo;
    static const auto fields = FieldTable<S>("ArenaRuneInfo")
                                   .Field("runeType", &S::runeType)
                                   .Field("runePower", &S::runePower)
                                   .Field("runeDuration", &S::runeDuration)
                                   .Field("nameLocalize", &S::nameLocalize)
                                   .Field("descLocalize", &S::descLocalize)
                                   .Field("icon", &S::icon);
    return fields;
}

arena::RuneType ArenaRuneInfo::GetRuneType() const {
    return helpers::EnumParseUtils::Parse(runeType, arena::RuneType::POWER);
}

const TableType& ArenaConfig::Type() {
    static const TableType type = MakeTableType<ArenaConfig>("ArenaConfig");
    return type;
}

const FieldTable<ArenaConfig>& ArenaConfig::JsonFields() {
    using S = ArenaConfig;
    static const auto fields = FieldTable<S>("ArenaConfig")
                                   .Field("constant", &S::constant)
                                   .Field("dailyRewards", &S::dailyRewards)
                                   .Field("scalePowerByTier", &S::scalePowerByTier)
                                   .Field("runes", &S::runes)
                                   .Field("PromotionArenaRankReward", &S::PromotionArenaRankReward);
    return fields;
}

// Needs dailyRewards already filled, since it stores pointers to those rows instead of copies.
// Clearing first keeps a repeated call from leaving stale or doubled pointers; the stable sort
// keeps rows of equal participate in table order.
void ArenaConfig::OnMapValue(const std::string& content) {
    arenaDailyRewardInfos.clear();
    for (const auto& [key, row] : dailyRewards) arenaDailyRewardInfos.push_back(&row);
    std::stable_sort(arenaDailyRewardInfos.begin(), arenaDailyRewardInfos.end(),
                     [](const auto* a, const auto* b) { return a->participate < b->participate; });
    Setup(content);
}

// Replaces what an earlier call stored. Each top-level key is offered to both readers, and a key
// with neither prefix is ignored by both.
void ArenaConfig::Setup(const std::string& content) {
    const platform::json::Json tree = platform::json::Parse(content);
    dictSeasonalRankRewardId.clear();
    dictSeasonalRankRwardValue.clear();
    for (const auto& [key, sheet] : tree.items()) {
        ReadSeasonSheet(key, sheet, kIdSheet, dictSeasonalRankRewardId);
        ReadSeasonSheet(key, sheet, kValueSheet, dictSeasonalRankRwardValue);
    }
    // Sorting waits until every key is read, because ReadSeasonSheet may append to the same season
    // more than once.
    for (auto& [season, rows] : dictSeasonalRankRwardValue) {
        std::stable_sort(rows.begin(), rows.end(), ComesBeforeInSeason<SeasonalRankRewardValue>);
    }
    for (auto& [season, rows] : dictSeasonalRankRewardId) {
        std::stable_sort(rows.begin(), rows.end(), ComesBeforeInSeason<SeasonalRankRewardId>);
    }
}

// Matches the exact count and does not fall back to a lower one: with rows for 1, 5 and 10, asking
// for 7 gives null.
const ArenaDailyRewardInfo* ArenaConfig::GetArenaDailyRewardInfo(int32_t participate) const {
    for (const auto* row : arenaDailyRewardInfos) {
        if (row->participate == participate) return row;
    }
    return nullptr;
}

std::vector<const ArenaRuneInfo*> ArenaConfig::GetArenaRuneInfos() const {
    std::vector<const ArenaRuneInfo*> list;
    for (const auto& [key, rune] : runes) list.push_back(&rune);
    return list;
}

// Returns a copy because the fallback row exists only inside this call. The scan parses each row's
// tier until one matches, so a bad name in an earlier row throws before the match is reached.
ArenaScalePowerByTierInfo ArenaConfig::GetArenaScalePowerByTierInfo(ArenaTier arenaTier) const {
    for (const auto& [key, row] : scalePowerByTier) {
        if (row.GetArenaTier() == arenaTier) return row;
    }
    return ArenaScalePowerByTierInfo{};
}

// Keeps addresses of rows inside dictSeasonalRankRwardValue, in the order Setup sorted them.
std::vector<const SeasonalRankRewardValue*> ArenaConfig::GetArenaLeagueRewards(ArenaTier arenaTier, int32_t seasonId) const {
    std::vector<const SeasonalRankRewardValue*> league;
    for (const auto& row : ResolveSeason(dictSeasonalRankRwardValue, seasonId)) {
        if (row.GetRankTier() == arenaTier) league.push_back(&row);
    }
    return league;
}

// ArenaRewardRank turns the standing into the one rank number the value rows are searched for. The
// season asked for is passed on unresolved, so both maps resolve it on their own: with sheets for
// seasons 1 and 3 in each, asking for 5 reads season 3 twice.
std::vector<ItemInfo> ArenaConfig::GetSeasonalRewardItemInfos(ArenaTier tier, int32_t rank, int32_t division,
                                                              int32_t seasonId) const {
    const int32_t wanted = ArenaRewardRank(tier, rank, division);
    for (const auto* row : GetArenaLeagueRewards(tier, seasonId)) {
        if (row->rank == wanted) return GetItemInfos(*row, seasonId);
    }
    return {};
}

std::vector<ItemInfo> ArenaConfig::GetItemInfos(const SeasonalRankRewardValue& row, int32_t seasonId) const {
    for (const auto& ids : ResolveSeason(dictSeasonalRankRewardId, seasonId)) {
        // Tier and rank are compared together, as a rank number alone may recur in several tiers.
        if (ids.GetRankTier() == row.GetRankTier() && ids.rank == row.rank) return ArenaSeasonItems(row, ids);
    }
    return {};
}

std::vector<const PromotionRankRewardValue*> ArenaConfig::GetArenaPromotionRewards(ArenaTier arenaTier) const {
    std::vector<const PromotionRankRewardValue*> rows;
    for (const auto& [key, row] : PromotionArenaRankReward) {
        if (row.GetRankTier() == arenaTier) rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->RankID > b->RankID; });
    return rows;
}

const PromotionRankRewardValue* ArenaConfig::GetArenaPromotionReward(int32_t rankID) const {
    if (const auto* found =
            FindFirst(PromotionArenaRankReward, [&](const auto& row) { return row.RankID == rankID; })) {
        return found;
    }
    core::DLog::LogError("something is wrong!");
    return nullptr;
}

// Guards the lookups above, which quietly return an empty list where a row or its pair is missing.
// It stops at the first problem, so a later one shows up only after the first is solved.
void ArenaConfig::CheckError() const {
    for (const auto& [key, row] : dailyRewards) {
        if (row.GetItemInfos().empty()) {
            throw ConfigDataError(fmt::format("Not found reward for participate {0}", row.participate));
        }
    }
    for (const auto& [season, values] : dictSeasonalRankRwardValue) {
        const auto ids = dictSeasonalRankRewardId.find(season);
        // Equal counts catch surplus id rows, which the pairing loop below would miss because it
        // starts from the values: 4 ids against 3 values fails here even if all 3 are paired.
        if (ids == dictSeasonalRankRewardId.end() || ids->second.size() != values.size()) {
            throw ConfigDataError("Not found reward Id");
        }
        for (const auto& value : values) {
            const bool paired = std::any_of(ids->second.begin(), ids->second.end(), [&](const SeasonalRankRewardId& id) {
                return id.tier == value.tier && id.rank == value.rank;
            });
            if (!paired) throw ConfigDataError(fmt::format("Not found reward {0} {1}", value.tier, value.rank));
        }
    }
}

const TableType& ArenaModeConfig::Type() {
    static const TableType type = MakeTableType<ArenaModeConfig>("ArenaModeConfig");
    return type;
}

// Names the table without binding a field, since the type declares no data.
const FieldTable<ArenaModeConfig>& ArenaModeConfig::JsonFields() {
    static const auto fields = FieldTable<ArenaModeConfig>("ArenaModeConfig");
    return fields;
}

}  // namespace config
