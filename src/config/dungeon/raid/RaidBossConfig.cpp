/*
 * Turns the raid's table text into typed rows and answers lookups on them. The JsonFields tables
 * tie JSON keys to members for sheets with fixed names, while OnMapValue picks out the sheets
 * whose names carry a difficulty or a season. The lookups then scan those maps and mostly hand
 * back pointers into them, so the config has to outlive its results, and a new OnMapValue call
 * ends the pointers to monster, battle reward and seasonal rows. Season-end rewards are split over
 * two sheets, one with amounts and one with ids, which GetItemInfos joins again by difficulty and
 * lowest rank.
 */
#include "config/dungeon/raid/RaidBossConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "config/dungeon/SheetReading.h"
#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "core/DLog.h"
#include "helpers/EnumParseUtils.h"

namespace config {
namespace {

using userdata::ItemInfo;
using userdata::ItemType;

using R = RaidBossConfig;

// Reads a season sheet: every row filed under its difficulty, a negative
// lowest rank made the last rank.
template <class Row>
void ReadSeason(const std::string& key, const platform::json::Json& sheet, std::string_view prefix,
                std::map<int32_t, R::Season<Row>>& seasons) {
    // Only the number is left once the prefix is gone: "seasonalRewardsId_3" gives "3" and so
    // season 3. Text that is no number gives an empty result and ends the load on the next line.
    const auto season = ParseSheetNumber(RemoveAll(key, prefix));
    if (!season) throw ConfigDataError(fmt::format("Sheet invalid: {0}", key));
    // Checked before the rows are read, because emplace at the end would silently keep the first
    // sheet and drop the second.
    if (seasons.contains(*season)) ThrowDuplicatedSheet(fmt::format("season {0}", *season));
    R::Season<Row> rows;
    for (Row& row : MapSheetRows<Row>(key, sheet)) {
        // A negative rank marks the open-ended band. It is replaced before the row is filed, since
        // the lookups compare lowestRank as a plain number and would otherwise skip such a row for
        // every place from 0 up.
        if (row.lowestRank < 0) row.SetAsLastRank();
        // The difficulty is read while the row is still whole: std::move is only a cast, and the
        // strings leave the row inside push_back. Rows of one difficulty keep the order in which
        // they were read.
        rows[row.GetDifficulty()].push_back(std::move(row));
    }
    seasons.emplace(*season, std::move(rows));
}

// Two kinds of absence are kept apart: a season that cannot be resolved throws, while a resolved
// season without rows for the difficulty gives null, which callers treat as an empty list.
template <class Row>
const std::vector<Row>* RowsOf(const std::map<int32_t, R::Season<Row>>& seasons, ScenarioDifficulty difficulty,
                               int32_t seasonId) {
    const auto& season = ResolveSeason(seasons, seasonId);
    const auto found = season.find(difficulty);
    return found == season.end() ? nullptr : &found->second;
}

// The amount alone decides whether an item is added; value is passed on unchecked. Callers can
// therefore hand over each column without testing it for 0 first.
void AddWhenAny(std::vector<ItemInfo>& items, ItemType type, int32_t value, int32_t quantity) {
    if (quantity > 0) items.push_back(ParseItemInfo2(type, value, quantity));
}

}  // namespace

const FieldTable<R::Constants>& R::Constants::JsonFields() {
    using S = Constants;
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid; the other field tables here work the same way. The key strings stand apart from
    // the member names, so renaming a member leaves the JSON key as it was.
    static const auto fields = FieldTable<S>("RaidBossConfig.Constants")
                                   .Field("enableResurrectionInDungeon", &S::enableResurrectionInDungeon)
                                   .Field("disablePetAfterCharacterDie", &S::disablePetAfterCharacterDie)
                                   .Field("highestDifficulty", &S::highestDifficulty)
                                   .Field("currentLabId", &S::currentLabId)
                                   .Field("cooldownSaveData", &S::cooldownSaveData)
                                   .Field("cooldownRefreshLeaderboard", &S::cooldownRefreshLeaderboard)
                                   .Field("cooldownRefreshGlobalProgress", &S::cooldownRefreshGlobalProgress)
                                   .Field("maxContributor", &S::maxContributor)
                                   .Field("disableSingleModeReward", &S::disableSingleModeReward)
                                   .Field("enableLimitedEntries", &S::enableLimitedEntries)
                                   .Field("enableDifficultyEntry", &S::enableDifficultyEntry)
                                   .Field("freeEntriesPerDay", &S::freeEntriesPerDay)
                                   .Field("maxDailyEntry", &S::maxDailyEntry)
                                   .Field("scaleReward", &S::scaleReward)
                                   .Field("dropRewardQuantityRange", &S::dropRewardQuantityRange);
    return fields;
}

ScenarioDifficulty R::Constants::GetHighestDifficulty() const { return ParseDifficultyLogged(highestDifficulty); }

const FieldTable<R::Entry>& R::Entry::JsonFields() {
    static const auto fields =
        FieldTable<Entry>("RaidBossConfig.Entry").Field("entry", &Entry::entry).Field("cost", &Entry::cost);
    return fields;
}

const FieldTable<R::Lab>& R::Lab::JsonFields() {
    static const auto fields =
        FieldTable<Lab>("RaidBossConfig.Lab").Field("id", &Lab::id).Field("name", &Lab::name).Field("order", &Lab::order);
    return fields;
}

const FieldTable<R::Room>& R::Room::JsonFields() {
    using S = Room;
    // Room derives from IDungeonInfo, so the shared fields are merged in from the base's own table
    // and only what Room adds is listed here.
    static const auto fields = FieldTable<S>("RaidBossConfig.Room")
                                   .Members(IDungeonInfo::CommonFields())
                                   .Field("timeRequire", &S::timeRequire)
                                   .Field("staminaRequire", &S::staminaRequire)
                                   .Field("limitTryPerDay", &S::limitTryPerDay)
                                   .Field("baseGlobalKill", &S::baseGlobalKill)
                                   .Field("powerSuggestion", &S::powerSuggestion);
    return fields;
}

// Parsed from the text at each call. A name that does not parse is logged and counts as NORMAL, so
// such a room is found by lookups for NORMAL.
ScenarioDifficulty R::Room::GetDifficulty() const { return ParseDifficultyLogged(difficulty); }

const FieldTable<R::RaidMonsterLevelStats>& R::RaidMonsterLevelStats::JsonFields() {
    using S = RaidMonsterLevelStats;
    static const auto fields = FieldTable<S>("RaidBossConfig.RaidMonsterLevelStats")
                                   .Field("level", &S::level)
                                   .Field("id", &S::id)
                                   .Field("groupId", &S::groupId)
                                   .Field("type", &S::type)
                                   .Field("aiTag", &S::aiTag)
                                   .Field("hitCountToKillHero", &S::hitCountToKillHero)
                                   .Field("step_kill_hero", &S::step_kill_hero)
                                   .Field("hitCountUntilDie", &S::hitCountUntilDie)
                                   .Field("step_until_die", &S::step_until_die)
                                   .Field("physicalDmgReduction", &S::physicalDmgReduction)
                                   .Field("magicDmgReduction", &S::magicDmgReduction)
                                   .Field("scale", &S::scale)
                                   .Field("DamageReduction", &S::DamageReduction)
                                   .Field("MagicDamageBarrier", &S::MagicDamageBarrier)
                                   .Field("DamageBlockPerAttack", &S::DamageBlockPerAttack)
                                   .Field("KnockbackWeight", &S::KnockbackWeight)
                                   .Field("KnockdownWeight", &S::KnockdownWeight)
                                   .Field("MoveSpeed", &S::MoveSpeed);
    return fields;
}

const FieldTable<R::BattleReward>& R::BattleReward::JsonFields() {
    using S = BattleReward;
    static const auto fields = FieldTable<S>("RaidBossConfig.BattleReward")
                                   .Field("rank", &S::rank)
                                   .Field("id", &S::id)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("configId", &S::configId)
                                   .Field("quantity", &S::quantity)
                                   .Field("step", &S::step)
                                   .Field("guarantee", &S::guarantee);
    return fields;
}

// Strict, unlike the difficulty getters: an unknown reward name throws here and has no fallback
// kind.
ItemType R::BattleReward::GetItemType() const { return helpers::EnumParseUtils::ParseStrict<ItemType>(rewardType); }

// Hands over the raw type name, so GetItemType is not involved and the name is parsed by the
// overload that takes text.
ItemInfo R::BattleReward::ParseToItemInfo() const { return ParseItemInfo2(rewardType, configId, quantity); }

const FieldTable<R::GlobalReward>& R::GlobalReward::JsonFields() {
    using S = GlobalReward;
    static const auto fields = FieldTable<S>("RaidBossConfig.GlobalReward")
                                   .Field("rewardId", &S::rewardId)
                                   .Field("difficulty", &S::difficulty)
                                   .Field("killThreshold", &S::killThreshold)
                                   .Field("minRequireKill", &S::minRequireKill)
                                   .Field("rewardScale", &S::rewardScale)
                                   .Field("checkpointRewardScale", &S::checkpointRewardScale)
                                   .Field("checkpointRewardQuantity", &S::checkpointRewardQuantity);
    return fields;
}

// A milestone whose difficulty name does not parse is logged and joins the NORMAL ones in
// GetGlobalRewards.
ScenarioDifficulty R::GlobalReward::GetDifficulty() const { return ParseDifficultyLogged(difficulty); }

const FieldTable<R::SeasonalRankRewardValue>& R::SeasonalRankRewardValue::JsonFields() {
    using S = SeasonalRankRewardValue;
    // The last-rank mark has no key here; it is set only through SetAsLastRank once the row has
    // been read.
    static const auto fields = FieldTable<S>("RaidBossConfig.SeasonalRankRewardValue")
                                   .Field("difficulty", &S::difficulty)
                                   .Field("lowestRank", &S::lowestRank)
                                   .Field("cosmeticCard", &S::cosmeticCard)
                                   .Field("equipmentCard", &S::equipmentCard)
                                   .Field("runeCard", &S::runeCard)
                                   .Field("petCard", &S::petCard)
                                   .Field("crystal", &S::crystal)
                                   .Field("soul", &S::soul)
                                   .Field("craftingMaterial", &S::craftingMaterial);
    return fields;
}

ScenarioDifficulty R::SeasonalRankRewardValue::GetDifficulty() const { return ParseDifficultyLogged(difficulty); }

void R::SeasonalRankRewardValue::SetAsLastRank() {
    // No int32_t place exceeds this value, so the row matches whatever place the narrower bands
    // leave over, and it sorts behind them in GetLeagueRewards.
    lowestRank = std::numeric_limits<int32_t>::max();
    isLastRank = true;
}

const FieldTable<R::SeasonalRankRewardId>& R::SeasonalRankRewardId::JsonFields() {
    using S = SeasonalRankRewardId;
    static const auto fields = FieldTable<S>("RaidBossConfig.SeasonalRankRewardId")
                                   .Field("cosmeticCard", &S::cosmeticCard)
                                   .Field("equipmentCard", &S::equipmentCard)
                                   .Field("runeCard", &S::runeCard)
                                   .Field("petCard", &S::petCard)
                                   .Field("craftingMaterial", &S::craftingMaterial)
                                   .Field("difficulty", &S::difficulty)
                                   .Field("lowestRank", &S::lowestRank);
    return fields;
}

ScenarioDifficulty R::SeasonalRankRewardId::GetDifficulty() const { return ParseDifficultyLogged(difficulty); }

// Has to write the same lowestRank as the value row's method, because GetItemInfos pairs the two
// rows by equal lowestRank. With different numbers the last band would find no ids and pay
// nothing.
void R::SeasonalRankRewardId::SetAsLastRank() {
    lowestRank = std::numeric_limits<int32_t>::max();
    isLastRank = true;
}

const TableType& RaidBossConfig::Type() {
    static const TableType type = MakeTableType<RaidBossConfig>("RaidBossConfig");
    return type;
}

const FieldTable<RaidBossConfig>& RaidBossConfig::JsonFields() {
    using S = RaidBossConfig;
    // The monster, battle reward and seasonal sheets are absent from this list because their keys
    // vary with the difficulty or season; OnMapValue takes them from the text itself.
    static const auto fields = FieldTable<S>("RaidBossConfig")
                                   .Field("constants", &S::constants)
                                   .Field("entries", &S::entries)
                                   .Field("labs", &S::labs)
                                   .Field("rooms", &S::rooms)
                                   .Field("stages", &S::stages)
                                   .Field("globalKillRewards", &S::globalKillRewards);
    return fields;
}

void RaidBossConfig::OnMapValue(const std::string& content) {
    // Emptied first so that a second load starts afresh; season numbers left from an earlier load
    // would be refused as duplicates. Since this comes before parsing, text that fails to parse
    // leaves these four tables empty.
    monsterStats = {};
    rewards = {};
    seasonalRewardIds.clear();
    seasonalRewardValues.clear();
    const platform::json::Json tree = platform::json::Parse(content);
    // Cuts the prefix and parses the rest strictly, so "monsters_NORMAL" yields NORMAL. A misspelt
    // name throws, where the logged parse would file the sheet under NORMAL.
    auto difficultyOf = [](const std::string& key, std::string_view prefix) {
        return helpers::EnumParseUtils::ParseStrict<ScenarioDifficulty>(RemoveAll(key, prefix));
    };
    // Sheets are told apart by a case-sensitive search anywhere in the key. That is why
    // "seasonalRewardsId_1" does not land in the "rewards_" branch: its "Rewards" has a capital R.
    // Keys that match no prefix, such as "rooms", are passed over.
    for (const auto& [key, sheet] : tree.items()) {
        if (key.find("monsters_") != std::string::npos) {
            monsterStats.Add(difficultyOf(key, "monsters_"), MapSheet<RaidMonsterLevelStats>(key, sheet));
        } else if (key.find("rewards_") != std::string::npos) {
            rewards.Add(difficultyOf(key, "rewards_"), MapSheet<BattleReward>(key, sheet));
        } else if (key.find("seasonalRewardsId_") != std::string::npos) {
            ReadSeason(key, sheet, "seasonalRewardsId_", seasonalRewardIds);
        } else if (key.find("seasonalRewardsValue_") != std::string::npos) {
            ReadSeason(key, sheet, "seasonalRewardsValue_", seasonalRewardValues);
        }
    }
    for (auto [key, stage] : stages) {
        stage.ProcessGoals();
        stage.ProcessLosingConditions();
    }
    // Runs after the sheet loop because it walks the monster rows just filed. Both lists are
    // cleared first so that tags from an earlier load do not linger.
    dicBehaviour.clear();
    categories.clear();
    for (const auto& [difficulty, rows] : monsterStats.All()) {
        for (const auto& [key, row] : rows) AddBehaviour(row.aiTag, dicBehaviour, categories);
    }
}

RaidBossConfig::Entry RaidBossConfig::GetEntry(int32_t entryCount) const { return PickEntry(entries, entryCount); }

const RaidBossConfig::Lab* RaidBossConfig::GetLabByOrder(int32_t order) const {
    return FindFirst(labs, [&](const auto& lab) { return lab.order == order; });
}

// The room's mapId holds the lab id. It is compared first, so the difficulty text is parsed, and a
// bad name logged, only for rooms of the lab asked for.
const RaidBossConfig::Room* RaidBossConfig::GetRoomByLabAndDifficulty(int32_t labId, ScenarioDifficulty difficulty) const {
    return FindFirst(rooms,
                     [&](const auto& room) { return room.mapId == labId && room.GetDifficulty() == difficulty; });
}

// Rows are keyed by the id in decimal text, so id 12 is looked up as "12". On a miss the caller's
// pointer keeps its old value, so the return value has to be tested before room is used.
bool RaidBossConfig::FindRoomById(int32_t id, const Room*& room) const {
    const Room* found = rooms.Find(std::to_string(id));
    if (found) room = found;
    return found != nullptr;
}

// Same contract as FindRoomById: stage is written only on a hit and then points into this config's
// own map.
bool RaidBossConfig::FindStageById(int32_t id, const config::Stage*& stage) const {
    const config::Stage* found = stages.Find(std::to_string(id));
    if (found) stage = found;
    return found != nullptr;
}

const RaidBossConfig::RaidMonsterLevelStats* RaidBossConfig::FindMonsterStats(int32_t groupId, int32_t id, int32_t level,
                                                                             ScenarioDifficulty difficulty) const {
    // Group, id and level in this order must match the sheet's row keys: group 1, id 20, level 3
    // gives "1_20_3".
    const std::string key = fmt::format("{0}_{1}_{2}", groupId, id, level);
    // The difficulty may resolve to a lower sheet, but only that one sheet is searched; a key
    // missing there is not tried in others. With no usable sheet at all the call throws and does
    // not return null.
    if (const auto* row = GetDictMonsterStats(difficulty).Find(key)) return row;
    core::DLog::LogError(fmt::format("Not found stats Hero: {0}", key));
    return nullptr;
}

std::vector<const RaidBossConfig::BattleReward*> RaidBossConfig::FindBattleRewards(ScenarioDifficulty difficulty,
                                                                                   int32_t rank,
                                                                                   int32_t maxRewardTypeCount) const {
    std::vector<const BattleReward*> found;
    for (const auto& [key, row] : rewards.SheetFor(difficulty)) {
        // The limit is applied while collecting, before the sort, so it favours rows early in the
        // sheet over low ids. With ids 3, 1, 2 for one place and a limit of 2, the result is 1, 3.
        // A limit of 0 or less takes every row of the place.
        if (maxRewardTypeCount >= 1 && static_cast<int32_t>(found.size()) >= maxRewardTypeCount) break;
        if (row.rank == rank) found.push_back(&row);
    }
    // Stable, so rows sharing an id stay in sheet order.
    std::stable_sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return BattleReward::Comparer(*a, *b); });
    return found;
}

// Milestones come in table order, not by threshold, so callers that care about the threshold have
// to compare it themselves, as GetMaxGlobalReward does.
std::vector<const RaidBossConfig::GlobalReward*> RaidBossConfig::GetGlobalRewards(ScenarioDifficulty difficulty) const {
    std::vector<const GlobalReward*> found;
    for (const auto& [key, row] : globalKillRewards) {
        if (row.GetDifficulty() == difficulty) found.push_back(&row);
    }
    return found;
}

std::vector<const RaidBossConfig::GlobalReward*> RaidBossConfig::GetGlobalRewardsByKill(ScenarioDifficulty difficulty,
                                                                                        int32_t globalKill) const {
    std::vector<const GlobalReward*> found;
    for (const auto* row : GetGlobalRewards(difficulty)) {
        // Reaching a threshold exactly counts: with thresholds 50, 100 and 150, a count of 100
        // returns the first two. The numbers are compared as stored; a room's baseGlobalKill is
        // not added here.
        if (row->killThreshold <= globalKill) found.push_back(row);
    }
    return found;
}

const RaidBossConfig::GlobalReward* RaidBossConfig::GetMaxGlobalReward(ScenarioDifficulty difficulty) const {
    const GlobalReward* best = nullptr;
    for (const auto* row : GetGlobalRewards(difficulty)) {
        // The strict comparison keeps the earlier row when two share the highest threshold. A
        // difficulty without milestones leaves best null.
        if (!best || row->killThreshold > best->killThreshold) best = row;
    }
    return best;
}

// The id is matched only among milestones of this difficulty, so the same id may be used again
// under another one. The first match in table order wins, and null means there is none.
const RaidBossConfig::GlobalReward* RaidBossConfig::GetGlobalReward(ScenarioDifficulty difficulty, int32_t rewardId) const {
    for (const auto* row : GetGlobalRewards(difficulty)) {
        if (row->rewardId == rewardId) return row;
    }
    return nullptr;
}

std::vector<const RaidBossConfig::SeasonalRankRewardValue*> RaidBossConfig::GetLeagueRewards(ScenarioDifficulty difficulty,
                                                                                             int32_t seasonId) const {
    std::vector<const SeasonalRankRewardValue*> league;
    if (const auto* rows = RowsOf(seasonalRewardValues, difficulty, seasonId)) {
        for (const auto& row : *rows) league.push_back(&row);
    }
    // Only the pointers are sorted; the stored rows keep their order. An open-ended row holds the
    // largest int32_t and so comes last.
    std::stable_sort(league.begin(), league.end(), [](const auto* a, const auto* b) { return a->lowestRank < b->lowestRank; });
    return league;
}

const RaidBossConfig::SeasonalRankRewardValue* RaidBossConfig::GetSeasonalRankRewardValue(ScenarioDifficulty difficulty,
                                                                                          int32_t seasonId,
                                                                                          int32_t rank) const {
    const SeasonalRankRewardValue* chosen = nullptr;
    for (const auto* row : GetLeagueRewards(difficulty, seasonId)) {
        // A band covers a place when its lowestRank is not less than the place. With bands ending
        // at 1 and 10 plus an open last one, place 5 skips the first and takes the band ending at
        // 10, while place 11 falls to the last. Without an open band, a place beyond the final one
        // gives null.
        if (row->lowestRank < rank) continue;
        // The rows arrive in ascending order, so after the first hit only a row with the same
        // lowestRank can replace it; of such duplicates the later one is returned.
        if (!chosen || row->lowestRank <= chosen->lowestRank) chosen = row;
    }
    return chosen;
}

std::vector<ItemInfo> RaidBossConfig::GetSeasonalRewardItemInfos(ScenarioDifficulty difficulty, int32_t seasonId,
                                                                 int32_t rank) const {
    // Without this check a negative place would be below every loaded lowestRank and would be paid
    // as the top band.
    if (rank < 0) return {};
    const SeasonalRankRewardValue* row = GetSeasonalRankRewardValue(difficulty, seasonId, rank);
    return row ? GetItemInfos(*row, seasonId) : std::vector<ItemInfo>{};
}

std::vector<ItemInfo> RaidBossConfig::GetItemInfos(const SeasonalRankRewardValue& row, int32_t seasonId) const {
    // Amounts and ids resolve their season separately. If season 3 has a value sheet but no id
    // sheet, its amounts are paired with the ids of the latest earlier season that has one.
    for (const auto* ids : GetSeasonalRewardIds(row.GetDifficulty(), seasonId)) {
        // Bands are paired by exact equality, not by range: a value row ending at 10 finds nothing
        // among id rows ending at 5 and 20. The first id row that matches is used.
        if (ids->lowestRank != row.lowestRank) continue;
        std::vector<ItemInfo> items;
        // The id row says which item, the value row how many. Equipment and cosmetic cards both
        // become RandomEquipment and differ only in the id they carry.
        AddWhenAny(items, ItemType::RandomEquipment, ids->equipmentCard, row.equipmentCard);
        AddWhenAny(items, ItemType::RandomEquipment, ids->cosmeticCard, row.cosmeticCard);
        AddWhenAny(items, ItemType::RandomRune, ids->runeCard, row.runeCard);
        AddWhenAny(items, ItemType::RandomPet, ids->petCard, row.petCard);
        AddWhenAny(items, ItemType::CraftingMaterial, ids->craftingMaterial, row.craftingMaterial);
        // Soul and crystal are plain currencies without a column in the id row, so the value row
        // alone supplies them. They are still reached only when a matching id row exists.
        if (row.soul > 0) items.push_back(ParseItemInfo2(ItemType::Soul, row.soul, 1));
        if (row.crystal > 0) items.push_back(ParseItemInfo2(ItemType::Crystal, row.crystal, 1));
        return items;
    }
    // An id row was not found. The result looks the same as that of a band whose amounts are all
    // 0, so callers cannot tell the two apart.
    return {};
}

// Rows are left in their stored order, since GetItemInfos looks for an equal lowestRank and needs
// no sorting. A season without this difficulty gives an empty list, while an unresolvable season
// throws.
std::vector<const RaidBossConfig::SeasonalRankRewardId*> RaidBossConfig::GetSeasonalRewardIds(ScenarioDifficulty difficulty,
                                                                                              int32_t seasonId) const {
    std::vector<const SeasonalRankRewardId*> ids;
    if (const auto* rows = RowsOf(seasonalRewardIds, difficulty, seasonId)) {
        for (const auto& row : *rows) ids.push_back(&row);
    }
    return ids;
}

}  // namespace config
