#pragma once

#include <map>
#include <memory>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "services/shop/ShopPopupSignals.h"

namespace features {

// What the one-product package popups roll (features/shop/OneProductData.h).
struct OneProductEquipmentData;
struct OneProductPetData;

// What a package try-out remembers across the scene change, so that coming
// back to the main scene reopens the shop's tab and the same popup with the
// same rolled contents. One instance, registered in core::Service at
// start-up with both flags false.
class PackagePlayTestData final {
public:
    PackagePlayTestData(bool firstTimeClick, bool isTestBtnClick)
        : IsFirstTimeBtnClicked(firstTimeClick), IsTestBtnClicked(isTestBtnClick) {}

    void SetTestBtnClick(bool isClick) { IsTestBtnClicked = isClick; }
    void SetPackageInfo(std::shared_ptr<const OneProductOffer> info) { PackageInfo = std::move(info); }
    // One pick under its equipment type; a later pick of the type replaces it
    // (the popup empties both maps before a new roll).
    void AddItemToEquipment(config::EquipmentType type, std::shared_ptr<const OneProductEquipmentData> data) {
        Equipment[type] = std::move(data);
    }
    void AddItemTocosmetic(config::EquipmentType type, std::shared_ptr<const OneProductEquipmentData> data) {
        Cosmetic[type] = std::move(data);
    }

    bool IsFirstTimeBtnClicked = false;
    bool IsTestBtnClicked = false;
    dungeon::ShopTabType ShopTapType = dungeon::ShopTabType::LimitedTime;
    // The one-product popup to reopen.
    std::shared_ptr<const OneProductOffer> PackageInfo;
    std::map<config::EquipmentType, std::shared_ptr<const OneProductEquipmentData>> Equipment;
    std::map<config::EquipmentType, std::shared_ptr<const OneProductEquipmentData>> Cosmetic;
    // The pet pick, when the package rolled a random pet.
    std::shared_ptr<const OneProductPetData> petConfigId;
};

}  // namespace features
