#pragma once

#include <memory>
#include <string>
#include <string_view>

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

// The relic package: its price, sale and availability, its resources, an
// example of each of its two random relics with the tiers and skill values
// they can roll, and its random rewards. A purchase while it is open shows
// it again with new examples. Closing (button or back) continues the queue
// that opened it.
class AncientEquipmentPackagePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/AncientEquipmentPackagePopup";
    static constexpr const char* kFields[] = {
        "lb_title",  "lb_price",  "lb_priceBase", "lb_available", "lb_sale",  "buttonText",         "icon_name_text",
        "wg_sale",   "btn_purchase", "btn_close", "btn_previous", "btn_next", "wg_x2", "ResourcesContainer",
        "ancientContainer"};

    PackageInfoWidgets info;
    platform::engine::ObjectHandle ResourcesContainer, ancientContainer;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "AncientEquipmentPackagePopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Close(); }

    void Show(std::shared_ptr<AbsShowPackageInfoParameter> parameter);
    void ShowInfo();
    void UpdateData() { ShowInfo(); }
    void BoughtProduct();
    void Close();
    void Buy();
    std::string GetTitle() const;
    const AbsShowPackageInfoParameter* Parameter() const { return parameter.get(); }

    static void Link(AncientEquipmentPackagePopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override;
    void OnPopupDestroy() override { OnPopupDisable(); }

    WorldMapScreenServices services;
    std::shared_ptr<AbsShowPackageInfoParameter> parameter;
};

using AncientEquipmentPackagePopupMediator = BundleBoughtMediator<AncientEquipmentPackagePopup>;

}  // namespace features
