#pragma once

#include <string_view>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"
#include "features/shell/ShellNotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

struct OnPurchaseResultSignal : core::Signal<> {};

class InitIapCommand final : public app::NotBuiltCommand<InitIapCommand, features::ValidateUserDataSignal> {
public:
    static constexpr std::string_view kClassName = "InitIapCommand";
};

class OnPurchaseResultCommand final : public app::NotBuiltCommand<OnPurchaseResultCommand, features::OnPurchaseResultSignal> {
public:
    static constexpr std::string_view kClassName = "OnPurchaseResultCommand";
};

class ShopBindingConfig final : public app::NotBuiltBindingConfig<ShopBindingConfig> {
public:
    static constexpr std::string_view kClassName = "ShopBindingConfig";
};

// Opens the flash sale; its scene-entry notice is not registered.
struct ShowFlashSaleEventPopupSignal : core::Signal<> {};

}  // namespace features
