#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/economy/pets/PetGenerationRows.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/CompanionRecords.h"

namespace config {

// One share stat kind: whether every pet gets it before the drawn ones.
struct ShareStatInfo {
    int32_t id = 0;
    // A ShareStatType member name.
    std::string shareStatType;
    bool alwayHas = false;
    std::string descLocalize;
    std::string nameLocalize;

    static const FieldTable<ShareStatInfo>& JsonFields();

    // SHARE_ATK (after logging) when the name is unknown.
    userdata::ShareStatType ShareStatType() const;
};

// How many share stats a pet of a rarity gets: [minimum, maximum].
struct ShareStatQuantity {
    int32_t id = 0;
    std::string rarity;
    std::vector<int32_t> quantity;

    static const FieldTable<ShareStatQuantity>& JsonFields();

    // An unknown name throws core::FormatError.
    config::Rarity Rarity() const;
};

// The range of one share stat of a pet of a rarity: [minimum, maximum].
struct ShareStatValue {
    int32_t id = 0;
    std::string rarity;
    std::string shareStatsType;
    std::vector<double> value;

    static const FieldTable<ShareStatValue>& JsonFields();

    config::Rarity Rarity() const;
    // SHARE_ATK (after logging) when the name is unknown.
    userdata::ShareStatType ShareStatType() const;
};

// What a new pet can roll: main stats per rarity and tier, bonus stats and
// share stats per rarity. The post-load step indexes them by rarity (and
// tier), each list sorted by stat type (the sort is not stable); an unknown
// rarity name fails it.
class PetGenerationConfig : public IConfig {
public:
    OrderedMap<MainStats> mainStatValues;
    OrderedMap<BonusStatQuantity> bonusStatsQuantities;
    OrderedMap<BonusStatValue> bonusStatsValues;
    OrderedMap<ShareStatInfo> shareStatsInfos;
    OrderedMap<ShareStatQuantity> shareStatsQuantities;
    OrderedMap<ShareStatValue> shareStatsValues;

    PetGenerationConfig() = default;
    PetGenerationConfig(const PetGenerationConfig&) = delete;
    PetGenerationConfig& operator=(const PetGenerationConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<PetGenerationConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // The index lists are the table's own: callers copy before changing.
    // Missing or empty: an empty list, after logging "Not found main stat for
    // rarity: " with the rarity name, a space and the tier name.
    const std::vector<const MainStats*>& FindMainStatses(Rarity rarity, EquipmentTier tier) const;
    // The first row of the rarity; none: logged, and a new row with an empty
    // quantity.
    BonusStatQuantity FindBonusStatQuantity(Rarity rarity) const;
    const std::vector<const BonusStatValue*>& FindBonusStatValues(Rarity rarity) const;
    ShareStatQuantity FindShareStatQuantity(Rarity rarity) const;
    // The share stat kinds every pet gets first, ascending.
    const std::vector<userdata::ShareStatType>& GetShareStatAlwayHas() const { return listShareStatInfosAlwayHas; }
    const std::vector<const ShareStatValue*>& FindShareStatValues(Rarity rarity) const;
    // The first info row of the kind, or null.
    const ShareStatInfo* GetShareStatInfo(userdata::ShareStatType shareStatType) const;

private:
    OrderedMap<std::vector<const MainStats*>> dictMainStatForRarity;
    std::map<Rarity, std::vector<const BonusStatValue*>> dictBonusStatForRarity;
    std::vector<userdata::ShareStatType> listShareStatInfosAlwayHas;
    std::map<Rarity, std::vector<const ShareStatValue*>> dictShareStatForRarity;
};

}  // namespace config
