#pragma once

#include <cstdint>
#include <vector>

#include "core/ecs/IComponent.h"
#include "userdata/records/CompanionRecords.h"

namespace battle {

// A fighter's pets: the records of the pets it brings and the entities of
// those summoned, in the order they were added.
class PetListComponent final : public core::IComponent {
public:
    void AddPetData(const userdata::PetCollectData& petCollectData) { petDatas.push_back(petCollectData); }
    void AddPetEntity(int32_t petEntityId) { petEntities.push_back(petEntityId); }

    const std::vector<userdata::PetCollectData>& PetDatas() const { return petDatas; }
    const std::vector<int32_t>& PetEntities() const { return petEntities; }

private:
    std::vector<userdata::PetCollectData> petDatas;
    std::vector<int32_t> petEntities;
};

}  // namespace battle
