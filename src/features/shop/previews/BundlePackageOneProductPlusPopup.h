#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/shop/previews/PackageInfoWidgets.h"
#include "features/shop/ui/BundleBoughtMediator.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentFields;
}

namespace features {

class AbsShowPackageInfoParameter;

// A one-product bundle with the preview of its random pieces and pets on
// the hero, its resources, two boxes advertising the random ring and
// amulet, and a try-out of the rolled looks. Closing (button or back)
// clears the try-out record and continues the queue that opened it.
class BundlePackageOneProductPlusPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/BundlePackageOneProductPlusPopup";
    static constexpr const char* kFields[] = {
        "lb_title",  "lb_price",   "lb_priceBase", "lb_available", "lb_sale",         "lb_time",
        "buttonText", "icon_name_text", "wg_sale", "btn_purchase", "btn_close",       "btn_previous",
        "btn_next",  "wg_x2",      "buttonTest",   "EquipmentContainer", "ResourcesContainer",
        "info1.sp_bg", "info1.sp_icon", "info1.lb_text", "info2.sp_bg", "info2.sp_icon", "info2.lb_text"};

    // One box advertising a random item of a type and rarity.
    struct PlusInfo {
        platform::engine::ObjectHandle sp_bg, sp_icon, lb_text;

        void SetLargeSize() const;
        void SetSmallSize() const;
        void Show(config::EquipmentType type, config::Rarity rarity, int32_t number, bool isRandom) const;

        // "ultimate_card_bg"
        static std::string GetBgSpriteName(config::Rarity rarity);
        // "icon_card_ring_ultimate"
        static std::string GetIconSpriteName(config::EquipmentType type, config::Rarity rarity);
        // "RANDOM_ULTIMATE_RING"
        static std::string GetTextDes(config::EquipmentType type, config::Rarity rarity, bool isRandom);
    };

    PackageInfoWidgets info;
    platform::engine::ObjectHandle lb_time, buttonTest, EquipmentContainer, ResourcesContainer;
    PlusInfo info1, info2;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "BundlePackageOneProductPlusPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { HideAll(); }

    void Show(std::shared_ptr<AbsShowPackageInfoParameter> parameter);
    void ShowInfo();
    void UpdateData() { ShowInfo(); }
    // A bundle was bought: the prices and availability are redrawn, the
    // preview stays.
    void BoughtProduct();
    // A first top-up was bought: the offer shown is over.
    void FirstTopUpBought() { if (Owner().ActiveSelf()) HideAll(); }
    void HideAll();
    void Buy();
    // Tries the rolled looks on in the trial battle.
    void Test();
    std::string GetTitle() const;
    const AbsShowPackageInfoParameter* Parameter() const { return parameter.get(); }

    static void Link(BundlePackageOneProductPlusPopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override;
    void OnPopupDestroy() override { OnPopupDisable(); }
    void ShowExtend();

    WorldMapScreenServices services;
    std::shared_ptr<AbsShowPackageInfoParameter> parameter;
};

using BundlePackageOneProductPopupPlusMediator = BundleBoughtMediator<BundlePackageOneProductPlusPopup>;

}  // namespace features
