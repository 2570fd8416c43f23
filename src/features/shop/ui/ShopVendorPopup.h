#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/ShopEnums.h"
#include "core/ListenerList.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/win/RewardCell.h"
#include "features/shop/ShopResultSignals.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "ui/tabs/AbsTabView.h"

namespace config {
struct ShopVendorProductInfo;
}
namespace platform::engine {
class ComponentFields;
}
namespace userdata {
struct ShopVendorItemData;
}

// The vendor's screens: the offer with its prices, the time to the next
// renewal and the early refresh, and the refresh's confirmation.
namespace features {

struct ShowShopVendorRefreshConfirmPopupSignal : core::Signal<> {};

// A tab of the vendor; its labels read "SHOP_VENDOR_TAB_" and its name.
class ShopVendorTabView final : public ui::AbsTabView<ui::ShopVendorTabType> {
public:
    std::string GetTabName(ui::ShopVendorTabType type) override;
};

// One item of the offer: the item, its price in its currency (a video item
// priced N shows the videos paid of N), greyed once sold out. Its buy button
// asks to confirm the row's price; a sold-out item says so instead. Its info
// button shows a rune's information or an equipment's preview, whose OK
// asks to confirm the purchase.
class ShopVendorItemView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopVendorItemView";

    platform::engine::ObjectHandle btn_buy, btn_info, lb_price, sp_currency, table_price, go_soldOut;
    dungeon::RewardCellParts cell;
    dungeon::ControlLinks links;
    int32_t productId = 0;
    bool soldOut = false;

    // The row is the one of the item's product in the hero's bracket.
    void Show(const userdata::ShopVendorItemData& item, const config::ShopVendorProductInfo& row);
    void Hide() { Owner().SetActive(false); }
    void Buy();
    // Nothing for a sold-out item or one that is neither rune nor equipment.
    void Info();

    static void Link(ShopVendorItemView& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
    std::shared_ptr<const userdata::ItemInfo> shownItem;
    int32_t price = 0;
    config::Currency currency{};
};

// The vendor tab: ten item views, the time to the next renewal and the
// refresh button. Shown, it renews a due offer (and saves); every frame it
// counts down and renews once the cooldown has passed by a second.
class VendorContainer final : public platform::inject::View {
public:
    platform::engine::ObjectHandle table, btn_refresh, lb_timeLeft;
    dungeon::ControlLinks links;
    std::vector<ShopVendorItemView*> items;

    void Show();
    void Hide() { Owner().SetActive(false); }
    void UpdateData();

    static void Link(VendorContainer& container, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
    void Update(float) override;
    // The opening check of the automatic renewal; true when it drew.
    bool RenewIfDue();

    WorldMapScreenServices services;
};

// The vendor popup: the Vendor tab and the Merchant tab, the flash sale's
// page.
class ShopVendorPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopVendorPopup";

    platform::engine::ObjectHandle resourcesContainer, vendorContainer, flashSaleContainer;
    std::vector<platform::engine::ObjectHandle> tabViews;
    dungeon::ControlLinks links;
    ui::ShopVendorTabType curTab = ui::ShopVendorTabType::Vendor;

    std::string_view TypeName() const override { return "ShopVendorPopup"; }
    bool EnableBack() const override { return true; }

    void Show(ui::ShopVendorTabType tab);
    void ShowTab(ui::ShopVendorTabType tab);
    void OnChangeTab(ui::ShopVendorTabType tab);
    void UpdateShopVendorData();
    VendorContainer* Vendor() const;

    static void Link(ShopVendorPopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;

    WorldMapScreenServices services;
};

// Redraws the offer after a purchase or a refresh.
class ShopVendorPopupMediator final : public platform::inject::Mediator<ShopVendorPopup> {
public:
    ~ShopVendorPopupMediator() override { OnRemove(); }
    void OnRegister() override;
    void OnRemove() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    std::shared_ptr<OnBuyShopVendorItemSuccessSignal> bought;
    std::shared_ptr<OnRefreshShopVendorSuccessSignal> refreshed;
    core::ListenerHandle boughtHeard{};
    core::ListenerHandle refreshedHeard{};
};

// Confirms an early refresh: the refreshes left of the day's and the
// crystal price. OK pays and refreshes while one is left; otherwise a
// tooltip says none is.
class ShopVendorRefreshConfirmPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopVendorRefreshConfirmPopup";

    platform::engine::ObjectHandle btn_ok, btn_cancel, lb_desc, lb_price;
    dungeon::ControlLinks links;
    int32_t maxRefresh = 0, price = 0, remaining = 0;

    std::string_view TypeName() const override { return "ShopVendorRefreshConfirmPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    void Ok();

    static void Link(ShopVendorRefreshConfirmPopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;

    WorldMapScreenServices services;
};

class ShowShopVendorPopupCmd final : public ui::ShellShowPopupCmd<ui::ShopVendorTabType> {
public:
    explicit ShowShopVendorPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return ShopVendorPopup::kTemplatePath; }
    void Execute(ui::ShopVendorTabType tab) override;

private:
    const platform::inject::InjectionBinder& binder;
};

class ShowShopVendorRefreshConfirmPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return ShopVendorRefreshConfirmPopup::kTemplatePath; }
    void Execute() override;
};

}  // namespace features
