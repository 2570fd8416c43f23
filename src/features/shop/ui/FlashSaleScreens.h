#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListenerList.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/win/RewardCell.h"
#include "features/shop/ui/CloseOnSignalMediator.h"
#include "features/shop/ui/ShopItemRows.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Command.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"

namespace config {
struct FlashSaleItemInfo;
struct FlashSaleOreRuneBundleProductInfo;
}  // namespace config
namespace platform::engine {
class ComponentFields;
}
namespace ui {
struct BuyFlashSaleOreRuneBundleSuccessSignal;
}

// The flash sale's page (the vendor popup's merchant tab) and the ore-rune
// bundle's offer.
namespace features {

struct UpdateFlashSaleUISignal;

// One offer of the flash sale: the item, its base and sale prices and
// discount, marked once bought. A tap buys it, or says it is sold out. It
// leaves its own active state alone.
class FlashSaleEventEquipmentView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/FlashSaleEventEquipmentView";
    static constexpr float kRewardIconBox = 80.0f;

    OfferRowParts offer;
    dungeon::ControlLinks links;
    const config::FlashSaleItemInfo* itemInfo = nullptr;

    void Show(const config::FlashSaleItemInfo& item);
    void Bought();

    static void Link(FlashSaleEventEquipmentView& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
    bool IsBought() const;

    WorldMapScreenServices services;
};

// The flash sale's page: its six offers and the time left, refreshed about
// once a second. Shown with no sale drawn or after its end, it draws a new
// one first (and saves). The end is read at each show; once it passes, or
// while the sale is off, the page says the sale has ended and hides the
// offers.
class FlashSaleEventPopup final : public platform::inject::View {
public:
    static constexpr int32_t kOfferCount = 6;

    platform::engine::ObjectHandle lb_endTime, table, wg_end, wg_duration;
    dungeon::ControlLinks links;
    std::vector<FlashSaleEventEquipmentView*> equipmentViews;
    int64_t endTime = 0;
    float time = 0.0f;

    void Show();
    void Hide() { Owner().SetActive(false); }
    void UpdateData();

    static void Link(FlashSaleEventPopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
    void Update(float deltaTime) override;
    void RefreshClock();
    // Draws a new sale when none runs; true when it drew.
    bool ValidateData();

    WorldMapScreenServices services;
};

// Redraws the offers after a purchase.
class FlashSaleEventPopupMediator final : public platform::inject::Mediator<FlashSaleEventPopup> {
public:
    ~FlashSaleEventPopupMediator() override { OnRemove(); }
    void OnRegister() override;
    void OnRemove() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    std::shared_ptr<UpdateFlashSaleUISignal> updated;
    core::ListenerHandle updatedHeard{};
};

// The hub's flash-sale button: the vendor popup on its merchant tab.
class ShowFlashSaleEventPopupCmd final : public platform::inject::Command<> {
public:
    explicit ShowFlashSaleEventPopupCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

// The ore-rune bundle's offer: its sale and base prices and the discount.
// The back key hides it and lets the opener go on; its close button only
// hides it.
class FlashSaleOreRuneBundlePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/FlashSaleOreRuneBundlePopup";

    platform::engine::ObjectHandle lb_price, lb_priceBase, lb_sale, btn_close, btn_purchase;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "FlashSaleOreRuneBundlePopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override;

    // A null product shows the popup without prices; its purchase buys
    // nothing.
    void Show(std::shared_ptr<const config::FlashSaleOreRuneBundleProductInfo> product, std::function<void()> onClose);
    void Buy();

    static void Link(FlashSaleOreRuneBundlePopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;

    std::shared_ptr<const config::FlashSaleOreRuneBundleProductInfo> productInfo;
    std::function<void()> onClose;
};

// Hides the offer once the bundle is granted.
using FlashSaleOreRuneBundlePopupMediator =
    CloseOnSignalMediator<FlashSaleOreRuneBundlePopup, ui::BuyFlashSaleOreRuneBundleSuccessSignal>;

// Opens the ore-rune offer of the shop table over the second popup camera
// and remembers on the device that it was shown.
class ShowFlashSaleOreRuneBundleCmd final : public ui::ShellShowPopupCmd<std::function<void()>> {
public:
    explicit ShowFlashSaleOreRuneBundleCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return FlashSaleOreRuneBundlePopup::kTemplatePath; }
    void Execute(std::function<void()> onClose) override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
