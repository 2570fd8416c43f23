/*
 * Picks the equipment drop table of a hero group and has the config manager supply it, so callers
 * work with the base table type whatever the group.
 */
#include "config/economy/equipment/EquipmentGenerationConfig.h"

#include <fmt/format.h>

#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigManager.h"

namespace config {

std::shared_ptr<const JsonEquipmentDropConfig> EquipmentGenerationConfig::GetEquipmentGenerationConfig(
    ConfigManager& configs, int32_t groupId, int32_t subId) {
    switch (groupId) {
        case 1:
            return configs.GetConfig<JsonEquipmentDropConfig>();
        case 2:
            // Each group's table is returned as a pointer to JsonEquipmentDropConfig, so a new
            // group needs a type derived from it and its own case.
            return configs.GetConfig<EquipmentGenerationConfigChar2>();
        case 3:
            return configs.GetConfig<EquipmentGenerationConfigChar3>();
        case 4:
            return configs.GetConfig<EquipmentGenerationConfigChar4>();
        case 5:
            return configs.GetConfig<EquipmentGenerationConfigChar5>();
        default:
            // Group 0 or 6 ends here; the sub-id only appears in the message.
            throw ConfigDataError(
                fmt::format("Cannot find Equipment drop config for hero of group id {0} sub id {1}", groupId, subId));
    }
}

}  // namespace config
