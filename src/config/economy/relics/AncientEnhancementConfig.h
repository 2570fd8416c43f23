#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// One enhancement level of a relic rarity: how many material items of a
// rarity it needs and the souls per material item spent on it.
struct AncientExpInfo {
    int32_t level = 0;
    int32_t materialRequire = 0;
    // A Rarity member name.
    std::string materialRarity;
    int32_t soulRequire = 0;

    static const FieldTable<AncientExpInfo>& JsonFields();

    // Parsed by exact name; an unknown name throws core::FormatError.
    config::Rarity Rarity() const;
};

// The experience one material item of a rarity gives.
struct AncientMaterialInfo {
    // A Rarity member name.
    std::string rarity;
    int32_t exp = 0;

    static const FieldTable<AncientMaterialInfo>& JsonFields();

    config::Rarity Rarity() const;
};

// The enhancement of relics of the rarities RARE, LEGENDARY and ULTIMATE:
// the experience and soul cost of every level, and the experience of
// material items by rarity.
class AncientEnhancementConfig : public IConfig {
public:
    // By the Rarity member name.
    OrderedMap<AncientMaterialInfo> materials;
    OrderedMap<AncientExpInfo> rareExp;
    OrderedMap<AncientExpInfo> legendaryExp;
    OrderedMap<AncientExpInfo> ultimateExp;

    AncientEnhancementConfig() = default;
    AncientEnhancementConfig(const AncientEnhancementConfig&) = delete;
    AncientEnhancementConfig& operator=(const AncientEnhancementConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<AncientEnhancementConfig>& JsonFields();

    // Sorts each sheet by level into the index; two rows of one level in a
    // sheet throw.
    void OnMapValue(const std::string& content) override;

    // Null when the rarity has no sheet or the level no row.
    const AncientExpInfo* GetExpInfo(Rarity rarity, int32_t level) const;
    // The rarity's rows by ascending level; empty for a rarity without one.
    std::vector<const AncientExpInfo*> GetExpInfos(Rarity rarity) const;
    const AncientMaterialInfo* GetMaterialInfo(Rarity rarity) const;

private:
    std::map<Rarity, std::map<int32_t, const AncientExpInfo*>> dict;
};

}  // namespace config
