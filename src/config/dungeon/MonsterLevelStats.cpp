/*
 * Builds the monster row's field table from the hero row's, so both share one list.
 */
#include "config/dungeon/MonsterLevelStats.h"

#include "platform/json/Mapper.h"

namespace config {

const FieldTable<MonsterLevelStats>& MonsterLevelStats::JsonFields() {
    static const auto fields = FieldTable<MonsterLevelStats>("MonsterLevelStats").Members(HeroLevelStats::JsonFields());
    return fields;
}

}  // namespace config
