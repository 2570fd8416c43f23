#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/economy/collection/CosmeticGalleryItemData.h"
#include "config/economy/collection/CosmeticGalleryRows.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// The tab filter and the order the gallery screen hands to GetItemInfos.
class ICosmeticGalleryValidator {
public:
    virtual ~ICosmeticGalleryValidator() = default;
    virtual bool IsValid(const ICosmeticGalleryItemData& info) const = 0;
};

class ICosmeticGalleryComparer {
public:
    virtual ~ICosmeticGalleryComparer() = default;
    // Negative, zero or positive.
    virtual int Comparer(const ICosmeticGalleryItemData& a, const ICosmeticGalleryItemData& b) const = 0;
};

// Which cosmetic sets and single cosmetics the gallery offers, with their
// order, categories and the bundle that sells them. The post-load step notes
// every row's categories; SetupTable builds the entries for a hero once the
// user data is validated at login.
class CosmeticGalleryConfig : public IConfig {
public:
    CosmeticGalleryConfig() = default;
    CosmeticGalleryConfig(const CosmeticGalleryConfig&) = delete;
    CosmeticGalleryConfig& operator=(const CosmeticGalleryConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<CosmeticGalleryConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // Rebuilds the entries: every enabled set, then every enabled weapon,
    // helmet, chest armor and wing, in table order; an entry whose
    // configuration is not valid is left out. The entries are not table
    // data but the signed-in hero's view of it, so the served (read-only)
    // table keeps them: they are rebuilt at every sign-in.
    void SetupTable(const EquipmentVisualConfig& visuals, const ICosmeticBundleCatalog& bundles, int32_t groupId,
                    int32_t subId) const;

    // The entries the validator accepts, sorted by the comparer; entries it
    // finds equal keep the order SetupTable built. Empty until SetupTable
    // has run.
    std::vector<const ICosmeticGalleryItemData*> GetItemInfos(const ICosmeticGalleryValidator& validator,
                                                              const ICosmeticGalleryComparer& comparer) const;

private:
    OrderedMap<CosmeticGallerySetInfo> sets;
    OrderedMap<CosmeticGalleryItemInfo> cosmeticWeapons;
    OrderedMap<CosmeticGalleryItemInfo> cosmeticHelmets;
    OrderedMap<CosmeticGalleryItemInfo> cosmeticChestArmors;
    OrderedMap<CosmeticGalleryItemInfo> cosmeticWings;
    mutable std::vector<std::unique_ptr<ICosmeticGalleryItemData>> itemDatas;
};

}  // namespace config
