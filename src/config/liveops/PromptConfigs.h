#pragma once

#include <cstdint>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

// The prompts asking the player to rate the game and to save the account.
namespace config {

struct AskForRateInfo {
    double sessionTimeMinutes = 0;
    double cooldownMinutes = 0;

    static const FieldTable<AskForRateInfo>& JsonFields();
};

struct AskForSaveInfo {
    // Minutes the current hero must have been played first.
    double sessionTimeMinutes = 0;
    // Minutes since the prompt was last shown.
    double cooldownMinutes = 0;
    // Crystals granted when the player follows the prompt.
    int32_t reward = 0;

    static const FieldTable<AskForSaveInfo>& JsonFields();
};

class AskForRateConfig : public IConfig {
public:
    OrderedMap<AskForRateInfo> info;

    AskForRateConfig();
    ~AskForRateConfig() override;

    static const TableType& Type();
    static const FieldTable<AskForRateConfig>& JsonFields();

    // The first row, or all zero without one.
    AskForRateInfo GetInfo() const;
};

class AskForSaveConfig : public IConfig {
public:
    OrderedMap<AskForSaveInfo> info;

    AskForSaveConfig();
    ~AskForSaveConfig() override;

    static const TableType& Type();
    static const FieldTable<AskForSaveConfig>& JsonFields();

    // The first row, or all zero without one.
    AskForSaveInfo GetInfo() const;
};

}  // namespace config
