#pragma once

#include <string>
#include <string_view>

#include "core/signals/Signal.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "features/shop/ShopResultSignals.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/notices/NotBuilt.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"

// What the shop binds for its commands not built yet: request signals
// without their payloads yet and commands that say they are not built. Each
// goes when its part is built.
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

#undef SHOP_NOT_BUILT_COMMAND

}  // namespace features
