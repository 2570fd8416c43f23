/*
 * Builds a pet's stat block in layers: its own rows with the worn equipment first, then its rolled
 * abilities on top. The rows are looked up again on each request, while the equipment list and the
 * pet record are the object's own members.
 */
#include "config/fighters/PetData.h"

#include "config/fighters/PetUtilities.h"
#include "config/fighters/RequiredTable.h"
#include "config/fighters/StatLookups.h"
#include "config/heroes/HeroConfig.h"

namespace config {

PetData::PetData(int32_t groupId, int32_t subId, int32_t level, userdata::PetCollectData petCollectData,
                 std::shared_ptr<ConfigManager> configManager)
    : AbsHeroData(groupId, subId, level),
      PetCollectData(std::move(petCollectData)),
      configManager(std::move(configManager)) {}

PetData& PetData::SetEquipment(std::vector<userdata::EquipmentCollectData> list) {
    equipmentCollectDatas = std::move(list);
    return *this;
}

std::shared_ptr<const HeroBasicStats> PetData::GetHeroBasicStats() {
    // The lookup is a temporary; the returned shared pointer keeps the row alive after it is gone.
    return PetFindBasicStats(configManager, GroupId(), SubId()).HeroBasicStats();
}

std::shared_ptr<const HeroLevelStats> PetData::GetHeroLevelStats() {
    return PetFindLevelStats(GroupId(), SubId()).HeroLevelStats();
}

BasicAbilitiesParameter PetData::GetBasicAbilitiesParameter() {
    return {GetHeroLevelStats(), GetHeroBasicStats(), true};
}

std::unique_ptr<EntityAbilities> PetData::GetTotalStats() {
    HeroAndEquipmentAbilitiesParameter parameter;
    parameter.basic = GetBasicAbilitiesParameter();
    // Points at the member list without copying it, which holds because the parameter does not
    // outlive this call.
    parameter.equipmentCollectDatas = &equipmentCollectDatas;
    const auto withEquipment = EntityStatMapTool::GetHeroAndEquipmentAbilities(*configManager, parameter);
    auto total = std::make_unique<CapEntityAbilities>(GroupId(), SubId(), *RequiredTable<HeroConfig>(*configManager));
    total->TransferData(*withEquipment);
    // Added to the capped block after the transfer, so the rolled abilities come on top of rows
    // and equipment.
    total->AddStats(*PetUtilities::GeneratePetAbilities(PetCollectData, *configManager));
    return total;
}

}  // namespace config
