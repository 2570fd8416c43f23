/*
 * Loads the tower's floors, stages and monster stats and answers lookups on them. The field table
 * fills the fixed sheets; OnMapValue then goes through the raw content again for the numbered
 * monster sheets, whose names are not fixed. It also prepares the stages and collects behaviours
 * from the monster rows. Stat lookups pick a sheet by floor first and search for the monster's key
 * in that sheet alone.
 */
#include "config/dungeon/tower/BloodyTowerConfig.h"

#include <fmt/format.h>

#include "config/dungeon/ModeTableRules.h"
#include "config/dungeon/SheetReading.h"
#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/utils/TextUtils.h"

namespace config {
namespace {

// Serves both to recognise a monster sheet and to strip its name down to the number, so the two
// steps cannot drift apart.
constexpr std::string_view kMonsterSheet = "monsterFloor";

}  // namespace

const FieldTable<BloodyTowerConfigConstant>& BloodyTowerConfigConstant::JsonFields() {
    using S = BloodyTowerConfigConstant;
    static const auto fields = FieldTable<S>("BloodyTowerConfigConstant")
                                   .Field("ruleStarHpThreshold", &S::ruleStarHpThreshold)
                                   .Field("highestFloorPlayable", &S::highestFloorPlayable)
                                   .Field("enableResurrectionInDungeon", &S::enableResurrectionInDungeon)
                                   .Field("freeEntriesPerDay", &S::freeEntriesPerDay)
                                   .Field("maxDailyEntry", &S::maxDailyEntry);
    return fields;
}

const FieldTable<BloodyTowerFloorInfo>& BloodyTowerFloorInfo::JsonFields() {
    using S = BloodyTowerFloorInfo;
    using I = IDungeonInfo;
    static const auto fields = FieldTable<S>("BloodyTowerFloorInfo")
                                   .Field("floor", &S::floor)
                                   .Field("timeRequire", &S::timeRequire)
                                   .Field("giftPassFloor", &S::giftPassFloor)
                                   .Field("difficulty", &I::difficulty)
                                   .Field("id", &I::id)
                                   .Field("cameraId", &I::cameraId)
                                   .Field("terrainId", &I::terrainId)
                                   .Field("terrainColliderId", &I::terrainColliderId)
                                   .Field("stageCameraId", &I::stageCameraId)
                                   .Field("heroSpawnLocation", &I::heroSpawnLocation)
                                   .Field("gateIds", &I::gateIds)
                                   .Field("stageActivatorIds", &I::stageActivatorIds)
                                   .Field("nodeSpawner", &I::nodeSpawner)
                                   .Field("movementInfluenceId", &I::movementInfluenceId)
                                   .Field("stageId", &S::stageId)
                                   .Field("nodeOrder", &I::nodeOrder)
                                   .Field("mapId", &I::mapId)
                                   .Field("maxPotion", &I::maxPotion)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("levelRequire", &S::levelRequire)
                                   .Field("staminaRequire", &S::staminaRequire)
                                   .Field("reward1Star", &S::reward1Star)
                                   .Field("reward2Star", &S::reward2Star)
                                   .Field("reward3Star", &S::reward3Star);
    return fields;
}

ScenarioDifficulty BloodyTowerFloorInfo::GetDifficulty() const { return ParseDifficultyLogged(difficulty); }

std::string BloodyTowerFloorInfo::MimicId() const {
    throw core::InvalidOperationError("BloodyTowerFloorInfo.MimicId is not implemented");
}

// The three star rewards share one rewardType and differ in value alone; the quantity is fixed at
// 1.
userdata::ItemInfo BloodyTowerFloorInfo::GetReward1Star() const { return ParseItemInfo2(rewardType, reward1Star, 1); }
userdata::ItemInfo BloodyTowerFloorInfo::GetReward2Star() const { return ParseItemInfo2(rewardType, reward2Star, 1); }
userdata::ItemInfo BloodyTowerFloorInfo::GetReward3Star() const { return ParseItemInfo2(rewardType, reward3Star, 1); }

const FieldTable<BloodyTowerConfig::Entry>& BloodyTowerConfig::Entry::JsonFields() {
    static const auto fields = FieldTable<Entry>("BloodyTowerConfig.Entry")
                                   .Field("entry", &Entry::entry)
                                   .Field("cost", &Entry::cost);
    return fields;
}

const TableType& BloodyTowerConfig::Type() {
    static const TableType type = MakeTableType<BloodyTowerConfig>("BloodyTowerConfig");
    return type;
}

const FieldTable<BloodyTowerConfig>& BloodyTowerConfig::JsonFields() {
    using S = BloodyTowerConfig;
    static const auto fields = FieldTable<S>("BloodyTowerConfig")
                                   .Field("constants", &S::constants)
                                   .Field("entries", &S::entries)
                                   .Field("floors", &S::floors)
                                   .Field("monsterFloor1", &S::monsterFloor1)
                                   .Field("stages", &S::stages);
    return fields;
}

// Runs after the fields are mapped, since it reads floors, stages and monsterFloor1. The monster
// sheets must be gathered before the behaviours, which are taken from all of them.
void BloodyTowerConfig::OnMapValue(const std::string& content) {
    // A floor has exactly one stage, but code that reads any dungeon row, such as RawDungeonImpl,
    // takes the stage list. Without this line that list would lack the floor's stage.
    for (auto [key, floorInfo] : floors) floorInfo.stageIds = {floorInfo.stageId};
    monsterStats.clear();
    // Number 0 holds a copy of monsterFloor1 as the base for low floors. It also takes part in the
    // duplicate test below, so a sheet numbered 0 counts as a duplicate.
    monsterStats.emplace_back(0, monsterFloor1);
    const platform::json::Json tree = platform::json::Parse(content);
    for (const auto& [key, sheet] : tree.items()) {
        // The name may stand anywhere in the key, not just at its start. Other sheets, such as
        // floors and stages, are passed over.
        if (key.find(kMonsterSheet) == std::string::npos) continue;
        const auto number = ParseSheetNumber(RemoveAll(key, kMonsterSheet));
        // What is left of the key has to be a number: "monsterFloor5" leaves "5". A key that fails
        // is logged and skipped, and the remaining sheets still load.
        if (!number) {
            core::DLog::LogError(fmt::format("Sheet invalid: {0}", key));
            continue;
        }
        // Two differently written keys can come down to the same number, which would leave it
        // unclear which stats a floor uses, so this is raised and not merely logged.
        for (const auto& [listed, rows] : monsterStats) {
            if (listed == *number) ThrowDuplicatedSheet(fmt::format("floor {0}", *number));
        }
        monsterStats.emplace_back(*number, MapSheet<HeroLevelStats>(key, sheet));
    }
    // A stage needs both steps before it can be wrapped, because RawStageImpl throws for one whose
    // goals or losing conditions were not processed.
    for (auto [key, stage] : stages) {
        stage.ProcessGoals();
        stage.ProcessLosingConditions();
    }
    // Both are refilled from nothing, so tags from an earlier load do not linger.
    dicBehaviour.clear();
    categories.clear();
    // Sheet 0 is included, so the rows of monsterFloor1 pass through here twice when the content
    // also lists that sheet under its own number.
    for (const auto& [number, rows] : monsterStats) {
        for (const auto& [key, row] : rows) AddBehaviour(row.aiTag, dicBehaviour, categories);
    }
}

BloodyTowerConfig::Entry BloodyTowerConfig::GetEntry(int32_t entryCount) const { return PickEntry(entries, entryCount); }

// Compares the floor field of each row, not the key, and takes the first match in table order. A
// missing floor is logged and then thrown, so the returned reference is valid whenever the call
// returns.
const BloodyTowerFloorInfo& BloodyTowerConfig::GetBloodyTowerFloorInfo(int32_t floor) const {
    for (const auto& [key, row] : floors) {
        if (row.floor == floor) return row;
    }
    const std::string message = fmt::format("Cannot find floor info of floor {0}", floor);
    core::DLog::LogError(message);
    throw ConfigDataError(message);
}

// Goes by the key, which is the id in decimal text, unlike the search by floor number above. On a
// miss btfi keeps its earlier value, so check the result before using it.
bool BloodyTowerConfig::FindFloorById(int32_t id, const BloodyTowerFloorInfo*& btfi) const {
    const BloodyTowerFloorInfo* found = floors.Find(std::to_string(id));
    if (found) btfi = found;
    return found != nullptr;
}

bool BloodyTowerConfig::FindStageById(int32_t id, const config::Stage*& s) const {
    const config::Stage* found = stages.Find(std::to_string(id));
    // As with floors, s is written on a hit alone.
    if (found) s = found;
    return found != nullptr;
}

// Picks the sheet with the highest number not above the floor, whatever order the sheets came in.
// With sheets 0, 1, 5 and 10, floor 7 uses sheet 5, floor 10 uses sheet 10 and floor 30 also uses
// sheet 10.
const OrderedMap<HeroLevelStats>& BloodyTowerConfig::GetDictHeroStats(int32_t floor) const {
    const std::pair<int32_t, OrderedMap<HeroLevelStats>>* best = nullptr;
    for (const auto& entry : monsterStats) {
        if (entry.first >= 0 && entry.first <= floor && (!best || entry.first > best->first)) best = &entry;
    }
    // A negative floor matches no sheet and falls back to monsterFloor1. The reference leads into
    // this config's own data, and a new load clears monsterStats, so do not hold it across one.
    return best ? best->second : monsterFloor1;
}

const HeroLevelStats* BloodyTowerConfig::FindHeroBasicStats(int32_t groupId, int32_t id, int32_t level, int32_t floor) const {
    // Group 4, id 2 and level 10 give the key "4_2_10"; a level of -1 leaves the last part out.
    const std::string key = helpers::Utils::GetGroupSubSkillId(groupId, id, level);
    // A monster missing from the chosen sheet is not sought in lower ones. Each sheet must
    // therefore list every monster its floors use, and callers must handle null.
    if (const HeroLevelStats* row = GetDictHeroStats(floor).Find(key)) return row;
    core::DLog::LogError(fmt::format("Not found stats Hero: {0}", key));
    return nullptr;
}

}  // namespace config
