#pragma once

#include "config/registry/TableMaps.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableType.h"

namespace config {

// A table without members; nothing reads it.
class CharacterLevelUpConfig : public IConfig {
public:
    static const TableType& Type();
    static const FieldTable<CharacterLevelUpConfig>& JsonFields();
};

}  // namespace config
