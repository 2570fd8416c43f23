#pragma once

#include <optional>

#include "config/constants/GameConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableType.h"

namespace config {

// The global constants table: its text is an object with the single key
// "config". Parsed at start-up by the configuration sub-system.
class GameConfigConstant : public IConfig {
public:
    // None when the text has no "config" key.
    std::optional<GameConfig> config;

    static const TableType& Type();
    static const FieldTable<GameConfigConstant>& JsonFields();
};

}  // namespace config
