#pragma once

#include <cstdint>
#include <memory>

#include "config/economy/drops/JsonEquipmentDropConfig.h"

namespace config {

class ConfigManager;

struct EquipmentGenerationConfig {
    // The equipment generation table of a hero group: the base table for
    // group 1, the tables of groups 2 to 5 for those (the sub-id is not
    // used). Any other group throws ConfigDataError "Cannot find Equipment
    // drop config for hero of group id {0} sub id {1}". Null when the table
    // does not load.
    static std::shared_ptr<const JsonEquipmentDropConfig> GetEquipmentGenerationConfig(ConfigManager& configs,
                                                                                       int32_t groupId, int32_t subId);
};

}  // namespace config
