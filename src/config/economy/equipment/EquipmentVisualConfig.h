#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/economy/equipment/EquipmentVisualRows.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// How equipment looks: the looks of every slot with the rarities they may be
// rolled at, the default look of a slot, and the cosmetic sets. The
// post-load step indexes the looks by type and rarity and by type and
// visual id; an unknown enum name in a look fails it.
class EquipmentVisualConfig : public IConfig {
public:
    // By the slot's EquipmentType member name.
    OrderedMap<EquipmentDefaultVisualInfo> defaults;
    OrderedMap<EquipmentVisualAvailableInfo> helmetAvailables;
    OrderedMap<EquipmentVisualAvailableInfo> weaponAvailables;
    OrderedMap<EquipmentVisualAvailableInfo> chestArmorAvailables;
    OrderedMap<EquipmentVisualAvailableInfo> pantAvailables;
    OrderedMap<EquipmentVisualAvailableInfo> amuletAvailables;
    OrderedMap<EquipmentVisualAvailableInfo> ringAvailables;
    OrderedMap<EquipmentVisualAvailableInfo> cosmeticHelmetAvailables;
    OrderedMap<EquipmentVisualAvailableInfo> cosmeticWeaponAvailables;
    OrderedMap<EquipmentVisualAvailableInfo> cosmeticChestArmorAvailables;
    OrderedMap<EquipmentVisualAvailableInfo> cosmeticWingAvailables;
    OrderedMap<EquipmentVisualAvailableInfo> ancientAvailables;
    OrderedMap<EquipmentSetInfo> sets;

    EquipmentVisualConfig() = default;
    EquipmentVisualConfig(const EquipmentVisualConfig&) = delete;
    EquipmentVisualConfig& operator=(const EquipmentVisualConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<EquipmentVisualConfig>& JsonFields();

    // Indexes the dictionaries in the order helmet, chest armor, weapon,
    // pant, amulet, ring, ancient, cosmetic helmet, cosmetic chest armor,
    // cosmetic weapon, cosmetic wing: each look under every rarity from its
    // minimum to its maximum, and by its visual id (the first look wins).
    void OnMapValue(const std::string& content) override;

    // The visual ids of the looks of that type and rarity that belong to the
    // category, in index order; empty when there are none.
    std::vector<int32_t> GetListEquipmentVisualVailable(EquipmentType equipmentType, Rarity rarity,
                                                        const std::string& visualCategory) const;
    std::vector<int32_t> GetListEquipmentVisualVailable(EquipmentType equipmentType, Rarity rarity) const;
    // The looks of that type and rarity, in index order; empty when there are
    // none.
    std::span<const EquipmentVisualAvailableInfo* const> LooksAvailable(EquipmentType equipmentType,
                                                                        Rarity rarity) const;
    // The look, or a new empty one.
    EquipmentVisualAvailableInfo GetEquipmentVisualInfo(EquipmentType equipmentType, int32_t visualId) const;
    // False, the output untouched, when absent.
    bool GetEquipmentVisualInfo(EquipmentType equipmentType, int32_t visualId,
                                EquipmentVisualAvailableInfo& equipmentVisualAvailableInfo) const;
    // The default look of the slot, or a new empty one.
    EquipmentDefaultVisualInfo GetEquipmentDefaultVisualInfo(EquipmentType equipmentType) const;
    // The first set with that id.
    bool GetEquipmentSetInfo(int32_t setId, EquipmentSetInfo& setInfo) const;
    // The first set whose visual id of that cosmetic type is above 0 and
    // equal to `visualId`; false for any other type.
    bool IsInSet(EquipmentType equipmentType, int32_t visualId, EquipmentSetInfo& equipmentSetInfo) const;

private:
    // "WEAPON_RARE" to the looks available at that type and rarity.
    OrderedMap<std::vector<const EquipmentVisualAvailableInfo*>> dictVisualIdAvailable;
    // "WEAPON_12" to the look.
    OrderedMap<const EquipmentVisualAvailableInfo*> dictEquipmentVisualInfos;
};

}  // namespace config
