#pragma once

#include "config/dungeon/MonsterStatsByDifficulty.h"
#include "config/registry/TableType.h"

namespace config {

// The daily challenge's monster level rows per difficulty; a lookup with
// level -1 reads the key of group id and sub-id alone.
class DailyChallengeMonsterConfig final : public MonsterStatsByDifficulty {
public:
    DailyChallengeMonsterConfig() : MonsterStatsByDifficulty(true) {}

    static const TableType& Type();
    static const FieldTable<DailyChallengeMonsterConfig>& JsonFields();
};

}  // namespace config
