/*
 * Turns raid table rows, season counts, ranks and kill counts into what the raid's screens and
 * rewards use: limits, names, pictures, items and texts. Nothing is cached here, so each answer
 * follows the table and arguments passed in. Callers speak the raid's own difficulty scale, and
 * ToScenario converts it just before a table lookup. Rewards take two steps: table rows become
 * items, which are scaled by global progress, while random battle rewards are rolled separately in
 * ConvertBattleRewardToItemInfo. Lookups that find nothing give null, 0 or a default rather than
 * throwing, so callers must expect those values.
 */
#include "features/raidboss/RaidUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "av/localization/LocalizationText.h"
#include "config/fighters/MonsterData.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/PowerCalculator.h"
#include "features/raidboss/RaidTypeExtends.h"
#include "features/raidboss/battle/RaidDropRewardLogic.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "ui/screens/ChallengeMapSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

using userdata::ItemInfo;
using userdata::ItemType;
using userdata::RaidDifficulty;

namespace {

config::ScenarioDifficulty ToScenario(RaidDifficulty difficulty) { return RaidTypeExtends::ConvertToScenarioDifficulty(difficulty); }

}  // namespace

// The lab comes from the table's constants, so changing currentLabId moves every lookup built on
// this one to another lab's rooms. Each failed lookup logs again, since the miss is not
// remembered.
const RaidUtils::Table::Room* RaidUtils::GetRoom(const Table& table, RaidDifficulty difficulty) {
    const Table::Room* room = table.GetRoomByLabAndDifficulty(table.GetConfigConstants().currentLabId, ToScenario(difficulty));
    if (room == nullptr)
        core::DLog::LogError(fmt::format("The raid table has no room of lab {0} at {1}", table.GetConfigConstants().currentLabId,
                                         userdata::RaidDifficultyName(difficulty)));
    return room;
}

// A 0 from here can mean a room without tries as well as a missing room; only the log tells them
// apart.
int32_t RaidUtils::GetMaxEntryCount(const Table& table, RaidDifficulty difficulty) {
    const Table::Room* room = GetRoom(table, difficulty);
    return room ? room->limitTryPerDay : 0;
}

int32_t RaidUtils::GetPowerRecommend(const Table& table, RaidDifficulty difficulty) {
    const Table::Room* room = GetRoom(table, difficulty);
    return room ? room->powerSuggestion : 0;
}

int32_t RaidUtils::GetBaseKill(const Table& table, RaidDifficulty difficulty) {
    const Table::Room* room = GetRoom(table, difficulty);
    return room ? room->baseGlobalKill : 0;
}

std::vector<RaidDifficulty> RaidUtils::GetAvailableDifficulties(const Table& table) {
    // The highest difficulty is converted to the raid's scale before comparing, because the two
    // scales are one apart. A table value of 2 becomes 3, which opens difficulties 1 to 3. A value
    // outside the table's scale becomes Normal, so only Normal is open then.
    const RaidDifficulty highest = RaidTypeExtends::ConvertToRaidDifficulty(table.GetConfigConstants().GetHighestDifficulty());
    std::vector<RaidDifficulty> open;
    for (const RaidDifficulty difficulty : Difficulties)
        if (difficulty <= highest) open.push_back(difficulty);
    return open;
}

bool RaidUtils::CheckUnlockRaid(userdata::RaidData& raid, bool featureUnlocked) {
    // Once the raid is marked open this returns early, so badges that were put out later are not
    // lit again by the next check.
    if (raid.hasUnlock || !featureUnlocked) return false;
    raid.SetUnlock(true);
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_RAID_NOTIFY, true);
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY, true);
    return true;
}

std::string RaidUtils::GetUserId(const userdata::MainCharacterData& hero) { return ArenaUtilities::GetCharacterId(hero); }

int32_t RaidUtils::GetBossPower(const dungeon::RaidBossModeLogic& mode) {
    const std::shared_ptr<config::MonsterData> boss = mode.BossData();
    return boss ? PowerCalculator::Of(*boss->GetTotalStats()).Calculate() : 0;
}

std::string RaidUtils::GetRaidBossRoomName(const Table::Room& room) {
    // The difficulty's enumerator name is part of the text key, so renaming an enumerator changes
    // which text is looked up.
    return av::LocalizationText::GetString(
        fmt::format("RAID_ROOM_{0}_{1}", room.mapId, helpers::EnumToString(room.GetDifficulty())), true);
}

// Four seasons in a row share a set: counts 1 to 4 give group 0 and 5 to 8 give group 1. The
// remainder by CYCLE then wraps the groups; with a CYCLE of 2, count 5 would give set 2 and count
// 9 set 1 again. Count 0 still gives set 1, because -1 / 4 is 0 in integer division.
int32_t RaidUtils::SeasonNameSet(int32_t seasonCount) { return ((seasonCount - 1) / 4) % CYCLE + 1; }

int32_t RaidUtils::SeasonPlace(int32_t seasonCount) { return ArenaUtilities::SeasonStep(seasonCount); }

std::string RaidUtils::DifficultyName(userdata::RaidDifficulty difficulty) {
    std::string name = userdata::RaidDifficultyName(difficulty);
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return av::LocalizationText::GetString("DIFFICULTY_" + name, true);
}

std::string RaidUtils::GetCurrentSeasonName(int32_t seasonCount) {
    return av::LocalizationText::GetString(fmt::format("RAID_SEASON_{0}_NAME", SeasonNameSet(seasonCount)), true) + " " +
           ArenaUtilities::ToRoman(SeasonPlace(seasonCount));
}

std::string RaidUtils::SeasonIconName(int32_t seasonCount) { return fmt::format("icon_season_{0}", SeasonPlace(seasonCount)); }

std::string RaidUtils::SeasonBgName(int32_t seasonCount) { return fmt::format("icon_raid_seasonBg_{0}", SeasonNameSet(seasonCount)); }

void RaidUtils::GetSeasonIcon(platform::ui::Sprite& sprite, int32_t seasonCount) {
    // The name is set first, since the resizing that follows has to work on the new picture.
    sprite.spriteName = SeasonIconName(seasonCount);
    sprite.MakePixelPerfect();
}

void RaidUtils::GetSeasonBg(platform::ui::Sprite& sprite, int32_t seasonCount) {
    sprite.spriteName = SeasonBgName(seasonCount);
    sprite.MakePixelPerfect();
}

// The bracket is looked up at NORMAL whatever difficulty the rank was won in, so one rank shows
// the same picture everywhere. A bracket whose lowest rank is 10 gives "raid_rank_10" for every
// rank it holds, so changing a bracket's bounds in the table also calls for a picture of the new
// name.
std::string RaidUtils::RaidRankIconName(const Table& table, int32_t seasonalCode, int32_t rank) {
    if (rank < 1) return "raid_unrank";
    const Table::SeasonalRankRewardValue* bracket =
        table.GetSeasonalRankRewardValue(config::ScenarioDifficulty::NORMAL, seasonalCode, rank);
    if (bracket == nullptr || bracket->IsLastRank()) return "raid_rank_default";
    return fmt::format("raid_rank_{0}", bracket->lowestRank);
}

void RaidUtils::GetRaidRankIcon(const Table& table, int32_t seasonalCode, int32_t rank, platform::ui::Sprite& sprite) {
    sprite.spriteName = RaidRankIconName(table, seasonalCode, rank);
    sprite.MakePixelPerfect();
}

std::string RaidUtils::RaidRankName(int32_t rank) {
    return rank < 1 ? av::LocalizationText::GetString("RAID_UNRANK", true) : std::to_string(rank);
}

void RaidUtils::GetRaidRankName(int32_t rank, platform::ui::Label& label) {
    label.text = RaidRankName(rank);
    // A label without an owner gets its text but is not moved.
    if (label.HasOwner()) label.GetTransform().SetLocalPosition({0.0f, -7.0f, 0.0f});
}

// Difficulties above the highest open one are not touched. An open difficulty without a room is
// still validated, with a maximum of 0.
void RaidUtils::ValidateRaidEntry(const Table& table, userdata::MainCharacterData& hero) {
    userdata::RaidData& raid = hero.GetRaidData();
    for (const RaidDifficulty difficulty : GetAvailableDifficulties(table))
        raid.ValidateEntryData(difficulty, GetMaxEntryCount(table, difficulty), GetMaxDailyEntry(table));
}

const RaidUtils::Table::GlobalReward* RaidUtils::GetGlobalReward(const Table& table, RaidDifficulty difficulty, int32_t globalKill) {
    const Table::GlobalReward* reached = nullptr;
    // The strict comparison keeps the first of equal thresholds, and the rows may come in any
    // order. With reached rows at 100 and 500 kills, the row at 500 is chosen.
    for (const Table::GlobalReward* row : table.GetGlobalRewardsByKill(ToScenario(difficulty), globalKill))
        if (reached == nullptr || row->killThreshold > reached->killThreshold) reached = row;
    return reached;
}

const RaidUtils::Table::GlobalReward* RaidUtils::GetMaxGlobalReward(const Table& table, RaidDifficulty difficulty) {
    return table.GetMaxGlobalReward(ToScenario(difficulty));
}

std::vector<const RaidUtils::Table::GlobalReward*> RaidUtils::GetAvailableCheckpointRewards(const Table& table,
                                                                                         RaidDifficulty difficulty) {
    std::vector<const Table::GlobalReward*> rows;
    for (const Table::GlobalReward* row : table.GetGlobalRewards(ToScenario(difficulty)))
        if (row->checkpointRewardQuantity > 0) rows.push_back(row);
    // A stable sort keeps the table's order among rows with the same threshold, so the checkpoints
    // do not change places between calls.
    std::stable_sort(rows.begin(), rows.end(), [](const Table::GlobalReward* a, const Table::GlobalReward* b) {
        return a->killThreshold < b->killThreshold;
    });
    return rows;
}

// A reached scale of 1.5 under a top scale of 3 gives 0.5. Without a reached row the result is 1 /
// 3 there, not 1, because only the numerator falls back. Without a top row the reached scale is
// returned as it is.
double RaidUtils::GlobalProgressRatio(const Table& table, RaidDifficulty difficulty, int32_t globalKill) {
    const Table::GlobalReward* reached = GetGlobalReward(table, difficulty, globalKill);
    const Table::GlobalReward* top = GetMaxGlobalReward(table, difficulty);
    if (reached == nullptr)
        core::DLog::LogError(fmt::format("The raid table has no global reward row reached by {0} kills at {1}; its scale counts as 1",
                                         globalKill, userdata::RaidDifficultyName(difficulty)));
    const double scale = reached ? reached->rewardScale : 1.0;
    const double topScale = top && top->rewardScale != 0 ? top->rewardScale : 1.0;
    return scale / topScale;
}

std::vector<ItemInfo> RaidUtils::GetSeasonalRewardsByGlobalProgress(const Table& table, RaidDifficulty difficulty, int32_t seasonId,
                                                                   int32_t rank, int32_t globalKill) {
    std::vector<ItemInfo> items = table.GetSeasonalRewardItemInfos(ToScenario(difficulty), seasonId, rank);
    // Leaving here also avoids the error that GlobalProgressRatio logs when no row is reached, as
    // there is nothing to scale.
    if (items.empty()) return items;
    const double ratio = GlobalProgressRatio(table, difficulty, globalKill);
    for (ItemInfo& item : items) {
        // Crystals and souls hold their amount in value, other kinds in quantity. Scaling the
        // wrong field would leave the amount unchanged and alter the item's value instead.
        int32_t& amount = item.type == ItemType::Crystal || item.type == ItemType::Soul ? item.value : item.quantity;
        // The cast drops the fraction before the floor applies: 25 at a ratio of 0.5 gives 12, and
        // 1 at 0.5 gives 0, which is raised to 1. An amount of 0 in the table also becomes 1.
        amount = std::max(1, static_cast<int32_t>(static_cast<double>(amount) * ratio));
    }
    return items;
}

// Random kinds are only parsed here, not rolled; ConvertBattleRewardToItemInfo does that for a
// battle reward row.
std::vector<ItemInfo> RaidUtils::GenerateGlobalRewards(const Table& table, const Table::GlobalReward& globalReward) {
    std::vector<ItemInfo> items;
    for (const Table::BattleReward& row : RaidDropRewardLogic(table, globalReward.GetDifficulty()).GenerateGlobalRewards(globalReward))
        items.push_back(row.ParseToItemInfo());
    return items;
}

std::optional<ItemInfo> RaidUtils::ConvertBattleRewardToItemInfo(const RandomRewardRolls& rolls, const Table::BattleReward& reward) {
    ItemInfo parsed = reward.ParseToItemInfo();
    // Each caller returns this result directly, so the nullopt becomes the method's empty answer
    // and the reward is skipped.
    const auto unbound = [&reward] {
        core::DLog::LogError(fmt::format("Raid reward {0} not paid: nothing rolls a {1}", reward.id, reward.rewardType));
        return std::nullopt;
    };
    std::optional<ItemInfo> paid;
    switch (parsed.type) {
        case ItemType::RandomPet:
            if (!rolls.pet) return unbound();
            // The parsed value is the random id the roll works from. A roll that finds nothing
            // leaves paid empty, and the method then returns none.
            if (const auto pet = rolls.pet(parsed.value)) paid.emplace(*pet);
            break;
        case ItemType::RandomEquipment:
            if (!rolls.equipment) return unbound();
            if (const auto piece = rolls.equipment(parsed.value)) paid.emplace(*piece);
            break;
        case ItemType::RandomRune:
            if (!rolls.rune) return unbound();
            if (auto rune = rolls.rune(parsed.value)) {
                // The count goes onto the rune before the item is made from it. A row with
                // quantity 5 therefore gives one item whose rune counts 5; leaving 5 in the item's
                // quantity as well would state the amount twice.
                rune->SetCount(parsed.quantity);
                paid.emplace(*rune);
                // One stack; the grant and the popup read its count.
                paid->quantity = 1;
            }
            break;
        default:
            return parsed;
    }
    // This comes after the roll because the item is built from the rolled record, and its value
    // must be replaced by the row's random id.
    if (paid) paid->value = parsed.value;
    return paid;
}

std::string RaidUtils::GlobalKillFormat(const Table::GlobalReward& globalReward, int32_t baseKill) {
    const int32_t kills = baseKill + globalReward.killThreshold;
    // Only whole thousands go without a decimal: 12000 gives "12K", 1500 gives "1.5K" and 500
    // gives "0.5K". One decimal is kept, so 1040 reads "1.0K".
    if (kills % 1000 != 0) return fmt::format("{0:.1f}K", static_cast<float>(kills) / 1000.0f);
    return fmt::format("{0}K", kills / 1000);
}

void RaidUtils::KickOut(services::ShowErrorPopupSignal& errorPopup, std::shared_ptr<ui::ShowChallengeMapPopupSignal> challengeMap,
                        StatusCode statusCode, const std::string& message) {
    // The button's action holds its own shared pointer to the map signal, because it runs after
    // this call has returned. A null signal is allowed, and the button then leads nowhere.
    errorPopup.Dispatch({ArenaUtilities::GetArenaErrorMessage(statusCode, message), av::LocalizationText::BTN_OK(),
                         [challengeMap] {
                             if (challengeMap) challengeMap->Dispatch();
                         }, true});
}

}  // namespace features
