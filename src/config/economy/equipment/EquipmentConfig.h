#pragma once

#include <array>
#include <optional>
#include <string>

#include "config/economy/equipment/EquipmentEconomyRows.h"
#include "config/economy/equipment/EquipmentStatData.h"
#include "config/economy/equipment/EquipmentVisualRows.h"
#include "config/enums/EquipmentEnums.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// The numbers of the equipment economy: enhance constants and soul prices
// per equipment type, grade and rarity, the stat block field each stat type
// feeds, and the most reforges per rarity. The post-load step resolves the
// stat data property of every stat type, silently.
//
// Keys: a type key is an EquipmentType member name, a type-grade key the
// type key, "_" and the grade-rarity number (WEAPON_10), a stat-type key a
// StatType member name, a rarity key a Rarity member name.
class EquipmentConfig : public IConfig {
public:
    EquipmentConfig() = default;
    EquipmentConfig(const EquipmentConfig&) = delete;
    EquipmentConfig& operator=(const EquipmentConfig&) = delete;

    OrderedMap<EquipmentEnhanceStatConstant> statEnhanceConstants;
    OrderedMap<EquipmentEnhanceStatToSoulConstant> mainStatToSoulConstants;
    OrderedMap<EquipmentSellPriceBase> priceBases;
    OrderedMap<EquipmentSellPriceConstant> sellPriceConstants;
    OrderedMap<EquipmentStatPropertyName> propertyNames;
    OrderedMap<EquipmentReforgeConstant> reforge;
    // Mapped and not read.
    OrderedMap<EquipmentVisualAvailableInfo> visualAvailable;

    static const TableType& Type();
    static const FieldTable<EquipmentConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // A missing row is a MissingKeyError.
    const EquipmentEnhanceStatConstant& GetEquipmentEnhanceStatConstant(EquipmentType type, EquipmentTier tier,
                                                                        Rarity rarity) const;
    const EquipmentEnhanceStatToSoulConstant& GetEquipmentEnhanceStatToSoulConstant(EquipmentType type) const;
    const EquipmentSellPriceBase& GetEquipmentSellPriceBase(EquipmentType type, EquipmentTier tier,
                                                            Rarity rarity) const;
    const EquipmentSellPriceConstant& GetEquipmentSellPriceConstant(EquipmentType type) const;
    const EquipmentReforgeConstant& GetEquipmentReforgeConstant(Rarity rarity) const;
    // Null after logging "Not found equipment property Name with stat type: "
    // and the stat type's name; the stat is then left out of the stat block.
    const EquipmentStatPropertyName* GetEquipmentStatPropertyName(StatType statType) const;

    // The stat data property a stat type adds to, resolved from its
    // property-name row by the post-load step; null when there is none. A
    // missing row, or a name that names no property, is logged the first
    // time the stat type is asked for.
    EquipmentStatData::Property StatProperty(StatType statType) const;

    // WEAPON_10 for (WEAPON, ONE, RARE).
    static std::string TypeGradeKey(EquipmentType type, EquipmentTier tier, Rarity rarity);

private:
    // A stat type's property as its row gives it, or why there is none.
    struct ResolvedStat {
        EquipmentStatData::Property property = nullptr;
        std::string fault;
    };
    ResolvedStat ResolveStatProperty(StatType statType) const;

    static constexpr std::size_t kStatTypeCount = 30;
    std::array<ResolvedStat, kStatTypeCount> statProperties;
    // Log bookkeeping, not table data: which stat types' faults were
    // reported already.
    mutable std::array<bool, kStatTypeCount> faultReported{};
};

}  // namespace config
