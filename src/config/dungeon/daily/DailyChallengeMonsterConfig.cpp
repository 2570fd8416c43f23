/*
 * Describes the daily challenge monster table to the registry under its name, adding no fields of
 * its own; both descriptors are static locals built on first use.
 */
#include "config/dungeon/daily/DailyChallengeMonsterConfig.h"

#include "config/registry/MakeTableType.h"

namespace config {

const TableType& DailyChallengeMonsterConfig::Type() {
    static const TableType type = MakeTableType<DailyChallengeMonsterConfig>("DailyChallengeMonsterConfig");
    return type;
}

const FieldTable<DailyChallengeMonsterConfig>& DailyChallengeMonsterConfig::JsonFields() {
    static const auto fields = FieldTable<DailyChallengeMonsterConfig>("DailyChallengeMonsterConfig");
    return fields;
}

}  // namespace config
