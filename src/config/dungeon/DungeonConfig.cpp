/*
 * Answers questions about maps, dungeons, stages and difficulties from the dungeon table. Once the
 * fields are filled, OnMapValue finishes the stages and dungeons and groups pointers to the
 * dungeons in tableMap, by map and difficulty. GetListDungeons depends on that index, while the
 * other queries read the dictionaries directly. The index and tutorial point into dungeons and
 * dungeonTutorial, so changing those dictionaries later calls for running OnMapValue again.
 */
#include "config/dungeon/DungeonConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/enums/EnumText.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "core/DLog.h"

namespace config {
namespace {

// Filling the index and searching it both build their key here, which keeps the two in agreement.
std::string TableMapKey(int32_t mapId, ScenarioDifficulty difficulty) {
    return fmt::format("{0}_{1}", mapId, helpers::EnumToString(difficulty));
}

}  // namespace

const FieldTable<MapInfo>& MapInfo::JsonFields() {
    static const auto fields = FieldTable<MapInfo>("MapInfo").Field("id", &MapInfo::id).Field("name", &MapInfo::name);
    return fields;
}

const FieldTable<ScenarioDifficultyInfo>& ScenarioDifficultyInfo::JsonFields() {
    using S = ScenarioDifficultyInfo;
    static const auto fields = FieldTable<S>("ScenarioDifficultyInfo")
                                   .Field("difficulty", &S::difficulty)
                                   .Field("requireStar", &S::requireStar)
                                   .Field("enable", &S::enable);
    return fields;
}

// A row with unreadable text counts as NORMAL, so GetDifficultyInfo can return it when asked for
// NORMAL.
ScenarioDifficulty ScenarioDifficultyInfo::GetDifficulty() const {
    return TryParseEnum<ScenarioDifficulty>(difficulty).value_or(ScenarioDifficulty::NORMAL);
}

const FieldTable<DungeonConfigConstant>& DungeonConfigConstant::JsonFields() {
    using S = DungeonConfigConstant;
    static const auto fields = FieldTable<S>("DungeonConfigConstant")
                                   .Field("ruleStarHpThreshold", &S::ruleStarHpThreshold)
                                   .Field("enableResurrectionInDungeon", &S::enableResurrectionInDungeon);
    return fields;
}

const TableType& DungeonConfig::Type() {
    static const TableType type = MakeTableType<DungeonConfig>("DungeonConfig");
    return type;
}

const FieldTable<DungeonConfig>& DungeonConfig::JsonFields() {
    using S = DungeonConfig;
    static const auto fields = FieldTable<S>("DungeonConfig")
                                   .Field("constants", &S::constants)
                                   .Field("dungeons", &S::dungeons)
                                   .Field("stages", &S::stages)
                                   .Field("map", &S::map)
                                   .Field("mimics", &S::mimics)
                                   .Field("difficulty", &S::difficulty)
                                   .Field("dungeonTutorial", &S::dungeonTutorial);
    return fields;
}

void DungeonConfig::OnMapValue(const std::string& content) {
    for (auto&& [key, stage] : stages) {
        stage.ProcessGoals();
        stage.ProcessLosingConditions();
    }
    // Starting from an empty index lets the method run again without listing each dungeon twice.
    tableMap.Clear();
    for (auto&& [key, dungeon] : dungeons) {
        tableMap.GetOrAdd(TableMapKey(dungeon.mapId, dungeon.GetDifficulty())).push_back(&dungeon);
        // A malformed mimic pair throws out of the whole method, before tutorial is set and the
        // lists are sorted.
        dungeon.ParseMimicValue();
    }
    // Only the first tutorial dungeon is used; the test avoids dereferencing begin() of an empty
    // dictionary.
    tutorial = dungeonTutorial.Empty() ? nullptr : &(*dungeonTutorial.begin()).second;
    for (auto&& [key, list] : tableMap) {
        // Rows were added in table order, so ids 3, 1, 2 become 1, 2, 3 here; equal ids keep their
        // table order.
        std::stable_sort(list.begin(), list.end(), [](const Dungeon* a, const Dungeon* b) { return a->id < b->id; });
    }
}

// Compares the numeric id, so neither the row order nor the text of the keys matters. The first of
// equal ids wins, and an empty table gives null.
const MapInfo* DungeonConfig::GetFirstMap() const {
    const MapInfo* first = nullptr;
    for (const auto& [key, info] : map) {
        if (!first || info.id < first->id) first = &info;
    }
    return first;
}

const MapInfo* DungeonConfig::GetHighestMap() const {
    const MapInfo* highest = nullptr;
    for (const auto& [key, info] : map) {
        if (!highest || info.id > highest->id) highest = &info;
    }
    return highest;
}

// Searches by key and not by the id field, so map 3 is found only if its row is keyed "3".
const MapInfo* DungeonConfig::GetMapInfo(int32_t mapId) const { return map.Find(std::to_string(mapId)); }

// The caller gets its own list and may reorder it, but the dungeons still belong to this table. An
// unknown combination gives an empty list.
std::vector<const Dungeon*> DungeonConfig::GetListDungeons(int32_t mapId, ScenarioDifficulty difficulty) const {
    const auto* list = tableMap.Find(TableMapKey(mapId, difficulty));
    return list ? *list : std::vector<const Dungeon*>{};
}

// Ordinary dungeons come first, so an id present in both dictionaries resolves to the ordinary
// one.
const Dungeon* DungeonConfig::GetDungeonInfo(int32_t id) const {
    const std::string key = std::to_string(id);
    if (const Dungeon* dungeon = dungeons.Find(key)) return dungeon;
    return dungeonTutorial.Find(key);
}

// Tutorial dungeons are not searched. A miss is logged as an error, which makes this a poor way to
// probe whether a node exists.
const Dungeon* DungeonConfig::GetDungeonInfo(int32_t mapId, int32_t nodeOrder,
                                             ScenarioDifficulty difficultyValue) const {
    const Dungeon* found = FindFirst(dungeons, [&](const Dungeon& dungeon) {
        return dungeon.mapId == mapId && dungeon.nodeOrder == nodeOrder && dungeon.GetDifficulty() == difficultyValue;
    });
    if (found) return found;
    core::DLog::LogError(fmt::format("Not found dungeon: map: {0} node: {1} Difficulty: {2}", mapId, nodeOrder,
                                     helpers::EnumToString(difficultyValue)));
    return nullptr;
}

const Stage& DungeonConfig::GetStageInfo(int32_t stageId) const { return At(stages, std::to_string(stageId)); }

// Matches the id field among ordinary dungeons only, so an id found just in the tutorial throws.
int32_t DungeonConfig::GetMapIdOf(int32_t dungeonId) const {
    if (const Dungeon* found = FindFirst(dungeons, [&](const Dungeon& dungeon) { return dungeon.id == dungeonId; })) {
        return found->mapId;
    }
    throw ConfigDataError(fmt::format("Cannot get map id of dungeon id {0}", dungeonId));
}

// Last means the highest id, whatever the node order: ids 4, 9, 7 give 9. A map without dungeons
// gives -1.
int32_t DungeonConfig::GetDungeonIdOfLastDungeonOfMap(int32_t mapId) const {
    int32_t last = -1;
    for (const auto& [key, dungeon] : dungeons) {
        if (dungeon.mapId == mapId) last = std::max(last, dungeon.id);
    }
    return last;
}

int32_t DungeonConfig::GetDungeonIdOfLastDungeonOfMap(int32_t mapId, ScenarioDifficulty difficultyValue) const {
    int32_t last = -1;
    for (const auto& [key, dungeon] : dungeons) {
        if (dungeon.mapId == mapId && dungeon.GetDifficulty() == difficultyValue) last = std::max(last, dungeon.id);
    }
    return last;
}

// Returns 0 when nothing matches, where the searches for the last dungeon return -1.
int32_t DungeonConfig::GetDungeonIdOfFirstDungeonOfMap(int32_t mapId, ScenarioDifficulty difficultyValue) const {
    bool found = false;
    int32_t first = 0;
    for (const auto& [key, dungeon] : dungeons) {
        if (dungeon.mapId != mapId || dungeon.GetDifficulty() != difficultyValue) continue;
        // The first match is taken as it is, because a minimum against the initial 0 would hide
        // positive ids: 7 then 5 gives 7, then 5.
        first = found ? std::min(first, dungeon.id) : dungeon.id;
        found = true;
    }
    return first;
}

const ScenarioDifficultyInfo* DungeonConfig::GetDifficultyInfo(ScenarioDifficulty difficultyValue) const {
    return FindFirst(difficulty,
                     [&](const ScenarioDifficultyInfo& info) { return info.GetDifficulty() == difficultyValue; });
}

// The settings are the row keyed "0"; the reference points into the table.
const DungeonConfigConstant& DungeonConfig::GetDungeonConfigConstant() const { return At(constants, "0"); }

}  // namespace config
