#pragma once

#include <string>
#include <string_view>

#include "core/signals/Signal.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ui/ShopBlackFridaySalePopup.h"
#include "platform/inject/View.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/notices/NotBuilt.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"

// What the shop binds for its screens and commands not built yet: request
// signals without their payloads yet, commands that say they are not built
// (a show command also tells the player the screen is coming), popups
// without behaviour and mediators that do nothing. Each goes when its part
// is built.
namespace features {

// The resource bar's "all packages" button asks for this one.
using ShowBundlePackageAllProductPopupSignal = ui::ShowBundlePackageThreeProductPopupSignal;

struct BuyPackageSignal : core::Signal<> {};
struct ShowShopTreasureBoughtSuccessPopupSignal : core::Signal<> {};

#define SHOP_NOT_BUILT_COMMAND(Name, SignalType)                      \
    class Name final : public ui::NotBuiltCommand<Name, SignalType> { \
    public:                                                           \
        static constexpr std::string_view kClassName = #Name;         \
    }

SHOP_NOT_BUILT_COMMAND(BuyPackageCmd, BuyPackageSignal);
SHOP_NOT_BUILT_COMMAND(ShowShopTreasureBoughtSuccessPopupCmd, ShowShopTreasureBoughtSuccessPopupSignal);
SHOP_NOT_BUILT_COMMAND(ShowFlashSaleEventPopupCmd, ShowFlashSaleEventPopupSignal);
SHOP_NOT_BUILT_COMMAND(ShowFlashSaleOreRuneBundleCmd, ui::ShowFlashSaleOreRuneBundleSignal);

#undef SHOP_NOT_BUILT_COMMAND

// Refreshes the sale's item and package containers after a purchase; it
// comes with the containers.
class ShopBlackFridaySalePopupMediator final
    : public ui::NotBuiltMediator<ShopBlackFridaySalePopupMediator, ShopBlackFridaySalePopup> {
public:
    static constexpr std::string_view kClassName = "ShopBlackFridaySalePopupMediator";
};

#define SHOP_NOT_BUILT_POPUP(ViewName, MediatorName)                                  \
    class ViewName final : public platform::inject::View {};                         \
    class MediatorName final : public ui::NotBuiltMediator<MediatorName, ViewName> { \
    public:                                                                          \
        static constexpr std::string_view kClassName = #MediatorName;                \
    }

SHOP_NOT_BUILT_POPUP(FlashSaleEventPopup, FlashSaleEventPopupMediator);
SHOP_NOT_BUILT_POPUP(FlashSaleOreRuneBundlePopup, FlashSaleOreRuneBundlePopupMediator);

#undef SHOP_NOT_BUILT_POPUP

}  // namespace features
