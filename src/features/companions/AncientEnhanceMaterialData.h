#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "userdata/records/EquipmentCollectData.h"

namespace config {
class AncientEnhancementConfig;
class AncientEquipmentConfig;
}

namespace features {

// The enhancement screen's choice: the ancient being enhanced and the pieces
// chosen to feed it, in the order chosen, each once (a piece is known by its
// collect id). One instance, registered in core::Service at start-up.
class AncientEnhanceMaterialData final {
public:
    static constexpr std::size_t kMaxMaterialCount = 20;

    void AddMaterial(const userdata::EquipmentCollectData& equipmentCollectData);
    void RemoveMaterial(const userdata::EquipmentCollectData& equipmentCollectData);
    bool IsMaterial(const userdata::EquipmentCollectData& equipmentCollectData) const;
    // The main ancient stays.
    void Clear() { materials.clear(); }
    // A copy: later changes of the choice do not touch it.
    std::vector<userdata::EquipmentCollectData> GetMaterials() const { return materials; }
    std::size_t MaterialCount() const { return materials.size(); }
    bool IsMaxMaterialCount() const { return materials.size() >= kMaxMaterialCount; }
    void SetMainAncient(userdata::EquipmentCollectData equipmentCollectData) {
        this->equipmentCollectData = std::move(equipmentCollectData);
    }
    const std::optional<userdata::EquipmentCollectData>& GetMainAncient() const { return equipmentCollectData; }
    // The enhanced level the main ancient would reach with the materials; 0
    // without a main ancient.
    float GetProgressWithMaterial(const config::AncientEquipmentConfig& relics,
                                  const config::AncientEnhancementConfig& enhancement) const;
    int64_t GetTotalMaterialExp(const config::AncientEnhancementConfig& enhancement) const;

private:
    std::optional<userdata::EquipmentCollectData> equipmentCollectData;
    std::vector<userdata::EquipmentCollectData> materials;
};

}  // namespace features
