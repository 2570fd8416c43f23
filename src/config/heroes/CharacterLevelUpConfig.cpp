/*
 * Gives the member-less level-up table its type entry and an empty field list, each built on first
 * call and then returned by reference.
 */
#include "config/heroes/CharacterLevelUpConfig.h"

#include "config/registry/MakeTableType.h"

namespace config {

const TableType& CharacterLevelUpConfig::Type() {
    static const TableType type = MakeTableType<CharacterLevelUpConfig>("CharacterLevelUpConfig");
    return type;
}

const FieldTable<CharacterLevelUpConfig>& CharacterLevelUpConfig::JsonFields() {
    static const FieldTable<CharacterLevelUpConfig> fields("CharacterLevelUpConfig");
    return fields;
}

}  // namespace config
