#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/shop/ui/AbsShopContainer.h"
#include "features/shop/ui/ShopSelectableTabView.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"

namespace config {
struct BundlePackageProductInfo;
}
namespace platform::engine {
class ComponentFields;
}

namespace features {

enum class ShopGroupType : int32_t { Package = 0, Consumable = 1 };

// A tab of the shop's tab row.
class ShopTabView final : public ShopSelectableTabView<dungeon::ShopTabType> {
public:
    static void Link(ShopTabView& tab, const platform::engine::ComponentFields& fields) {
        ShopSelectableTabView::Link(tab, fields, dungeon::ShopTabType::None);
    }
};

// A group of tabs: selected, it shows its highlight and its tab row.
class ShopGroupView final : public platform::inject::View {
public:
    ShopGroupType groupType = ShopGroupType::Package;
    platform::engine::ObjectHandle wgActive, wgGroup;
    dungeon::ControlLinks links;
    std::function<void(ShopGroupType)> onClick;
    bool isSelect = false;

    void Select();
    void UnSelect();

    static void Link(ShopGroupView& group, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
    void OnDisable() override { isSelect = false; }
};

// A package tab: one package card per row of its tab in the shop table,
// read once (see ShopPackCardView for what each row shows).
class ShopBundleTabContainer final : public AbsShopContainer {
public:
    dungeon::ShopTabType tab = dungeon::ShopTabType::LimitedTime;

    static void Link(ShopBundleTabContainer& container, dungeon::ShopTabType tab,
                     const platform::engine::ComponentFields& fields);

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    std::string CardViewPath() const override;
    int32_t NumOfRowInstantiate() const override { return static_cast<int32_t>(rows.size()); }

private:
    std::vector<const config::BundlePackageProductInfo*> rows;
};

// The shop: the resource bar, the package and consumable groups, a tab
// row and one container per tab in tab order. A tab whose container the
// template lacks shows nothing.
class ShopPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopPopup";
    static constexpr const char* kTitleKey = "SHOP_RESOURCES_TITLE";
    static constexpr std::size_t kContainerCount = 12;
    static constexpr std::array<const char*, kContainerCount> kContainerFields{
        "ShopLimitedTimeContainer", "ShopBeginnerContainer",     "ShopEquipmentContainer", "ShopRuneContainer",
        "ShopCostumeContainer",     "ShopPetContainer",          "ShopSubscriptionContainer", "ShopGrowthContainer",
        "ShopCrystalContainer",     "ShopSoulContainer",         "ShopStaminaContainer",   "ShopBoosterContainer"};

    platform::engine::ObjectHandle resourcesContainer, TabGrid;
    std::vector<platform::engine::ObjectHandle> ShopGroupViews, ShopTabViews;
    std::array<platform::engine::ObjectHandle, kContainerCount> containers;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "ShopPopup"; }
    bool EnableBack() const override { return true; }

    void Show(dungeon::ShopTabType tab);
    void OnSelectTab(dungeon::ShopTabType tab);
    // The consumables open on crystals, the packages on the beginner tab.
    void OnSelectGroup(ShopGroupType group);
    static ShopGroupType GetGroupByTab(dungeon::ShopTabType tab);

    ShopTabView* TabView(dungeon::ShopTabType tab) const;
    ShopGroupView* GroupView(ShopGroupType group) const;
    // The tab's container; null for None or one the template lacks.
    AbsShopContainer* Container(dungeon::ShopTabType tab) const;

    static void Link(ShopPopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
    // Ends the visit's timing and reports it.
    void OnPopupDisable() override;

    WorldMapScreenServices services;
};

// Opens the shop on a tab, over the second popup camera.
// The engine's random numbers are reseeded from the clock first; the
// visit's timing starts and the store scene and view are reported.
class ShowShopPopupCmd final : public ui::ShellShowPopupCmd<dungeon::ShopTabType> {
public:
    explicit ShowShopPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return ShopPopup::kTemplatePath; }
    void Execute(dungeon::ShopTabType tab) override;

private:
    void SendOpeningAnalytics() const;

    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
