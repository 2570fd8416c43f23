#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/dungeon/ModeTableRules.h"
#include "config/dungeon/MonsterLevelStats.h"
#include "config/registry/IConfig.h"

namespace config {

// A table of monster level rows per difficulty: its text holds, under every
// key that contains "monsters_", the rows of the difficulty the rest of the
// key names (keys without it are ignored), each row keyed by group id,
// sub-id and level joined by "_".
class MonsterStatsByDifficulty : public IConfig {
public:
    // Reads the sheets and the AI tags and categories of their rows. A key
    // naming no difficulty, or a difficulty given twice, ends it.
    void OnMapValue(const std::string& content) override;

    // The rows of the greatest listed difficulty not above the asked one;
    // a table without NORMAL that lists none of those is a MissingKeyError.
    const OrderedMap<MonsterLevelStats>& GetDictMonsterStats(ScenarioDifficulty difficulty) const;
    // The row of a monster at a difficulty; null after logging
    // "Not found stats Hero: " and the key.
    const MonsterLevelStats* FindMonsterStats(int32_t groupId, int32_t id, int32_t level,
                                              ScenarioDifficulty difficulty) const;
    const std::vector<std::string>& GetListBehaviour() const { return dicBehaviour; }
    const std::vector<std::string>& GetCategoriesBahaviour() const { return categories; }
    const DifficultySheets<MonsterLevelStats>& MonsterStats() const { return monsterStats; }

protected:
    // With levelMayBeOmitted a level of -1 leaves the level out of the key.
    explicit MonsterStatsByDifficulty(bool levelMayBeOmitted) : levelMayBeOmitted_(levelMayBeOmitted) {}

private:
    bool levelMayBeOmitted_;
    DifficultySheets<MonsterLevelStats> monsterStats;
    std::vector<std::string> dicBehaviour;
    std::vector<std::string> categories;
};

}  // namespace config
