#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// One look of a pet kind.
struct PetVisualAvailableInfo {
    int32_t visualId = 0;
    // The pet kind the look belongs to.
    int32_t groupId = 0;
    int32_t subId = 0;
    // A Rarity member name.
    std::string rarity;
    std::string icon;
    std::string localizeName;
    std::string visualFolderParent;
    std::string prefabPath;
    // The categories under which the look may be drawn.
    std::vector<std::string> visualCategory;

    static const FieldTable<PetVisualAvailableInfo>& JsonFields();

    // The folder followed directly by the template path.
    std::string GetPath() const { return visualFolderParent + prefabPath; }
    // An unknown name throws core::FormatError.
    config::Rarity Rarity() const;
};

// The pet looks. The post-load step files every look under its rarity and
// each of its categories ("RARE_pet_basic"); an unknown rarity of a look
// with a category fails it.
class PetVisualConfig : public IConfig {
public:
    // By the visual id in decimal.
    OrderedMap<PetVisualAvailableInfo> pets;

    PetVisualConfig() = default;
    PetVisualConfig(const PetVisualConfig&) = delete;
    PetVisualConfig& operator=(const PetVisualConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<PetVisualConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // The table's own list of the rarity and category; missing or empty: an
    // empty list, after logging "Not found visual for rarity: " and the
    // rarity's name.
    const std::vector<const PetVisualAvailableInfo*>& GetPetVisualAvailableInfosForRarity(
        Rarity rarity, const std::string& visualCategory) const;
    // Every look of the rarity, in table order.
    std::vector<const PetVisualAvailableInfo*> GetPetVisualAvailableInfosForRarity(Rarity rarity) const;
    // The first look of the kind, or a new empty record.
    PetVisualAvailableInfo GetPetVisualAvailableInfoFromId(int32_t groupId, int32_t subId) const;
    // The look of that id, or a new empty record.
    PetVisualAvailableInfo GetPetVisualAvailableInfo(int32_t visualId) const;

private:
    OrderedMap<std::vector<const PetVisualAvailableInfo*>> dictVisualAvailableInfo;
};

}  // namespace config
