#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/collection/CosmeticGalleryRows.h"
#include "config/economy/equipment/EquipmentVisualRows.h"

namespace config {

class EquipmentVisualConfig;

// The shop's bundle products as the gallery needs them: whether a bundle
// with that product id is on sale. The shop table answers it.
class ICosmeticBundleCatalog {
public:
    virtual ~ICosmeticBundleCatalog() = default;
    virtual bool HasBundleProduct(int32_t bundleProductId) const = 0;
};

// One entry of the cosmetic gallery, for the hero it was built for. Names
// are localised when asked for.
class ICosmeticGalleryItemData {
public:
    virtual ~ICosmeticGalleryItemData() = default;
    virtual bool AllConfigIsValid() const = 0;
    virtual CosmeticGalleryItemType ItemType() const = 0;
    virtual std::string Icon() const = 0;
    virtual config::Rarity Rarity() const = 0;
    virtual std::string Name() const = 0;
    // The name of the set a single look belongs to; empty when none.
    virtual std::string SetName() const = 0;
    virtual const ICosmeticGalleryInfo& CosmeticGalleryInfo() const = 0;
    // The looks the entry puts on the hero.
    virtual const std::vector<EquipmentVisualAvailableInfo>& EquipmentVisualAvailableInfos() const = 0;
};

// A single cosmetic look: valid when its look row and its bundle product
// exist (a missing one is logged).
class CosmeticGalleryItemData final : public ICosmeticGalleryItemData {
public:
    CosmeticGalleryItemData(CosmeticGalleryItemType type, const CosmeticGalleryItemInfo& itemInfo,
                            const EquipmentVisualConfig& visuals, const ICosmeticBundleCatalog& bundles,
                            int32_t groupId, int32_t subId);

    bool AllConfigIsValid() const override { return isValid; }
    CosmeticGalleryItemType ItemType() const override { return _type; }
    std::string Icon() const override;
    // The look's highest rarity.
    config::Rarity Rarity() const override;
    std::string Name() const override;
    std::string SetName() const override { return setName; }
    const ICosmeticGalleryInfo& CosmeticGalleryInfo() const override { return _itemInfo; }
    const std::vector<EquipmentVisualAvailableInfo>& EquipmentVisualAvailableInfos() const override { return looks; }

private:
    CosmeticGalleryItemType _type;
    const CosmeticGalleryItemInfo& _itemInfo;
    int32_t groupId;
    int32_t subId;
    std::vector<EquipmentVisualAvailableInfo> looks;
    bool isValid = true;
    std::string setName;
};

// A cosmetic set: valid when the visual table has the set, the bundle
// product exists and at least one of the set's looks exists.
class CosmeticGallerySetData final : public ICosmeticGalleryItemData {
public:
    CosmeticGallerySetData(const CosmeticGallerySetInfo& setInfo, const EquipmentVisualConfig& visuals,
                           const ICosmeticBundleCatalog& bundles, int32_t groupId, int32_t subId);

    bool AllConfigIsValid() const override { return isValid; }
    CosmeticGalleryItemType ItemType() const override { return CosmeticGalleryItemType::SET; }
    std::string Icon() const override { return setInfo.GetIcon(groupId, subId); }
    // DAMAGED when the set's rarity is unreadable.
    config::Rarity Rarity() const override { return setInfo.Rarity(); }
    // The localised set name, a blank and the localised "SET".
    std::string Name() const override;
    std::string SetName() const override { return {}; }
    const ICosmeticGalleryInfo& CosmeticGalleryInfo() const override { return _setInfo; }
    const std::vector<EquipmentVisualAvailableInfo>& EquipmentVisualAvailableInfos() const override { return looks; }

private:
    const CosmeticGallerySetInfo& _setInfo;
    EquipmentSetInfo setInfo;
    int32_t groupId;
    int32_t subId;
    std::vector<EquipmentVisualAvailableInfo> looks;
    bool isValid = true;
};

}  // namespace config
