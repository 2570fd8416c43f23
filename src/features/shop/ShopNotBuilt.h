#pragma once

#include <string_view>

#include "core/signals/Signal.h"
#include "services/startup/StartUpSignals.h"
#include "ui/notices/NotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

struct OnPurchaseResultSignal : core::Signal<> {};

class InitIapCommand final : public ui::NotBuiltCommand<InitIapCommand, app::ValidateUserDataSignal> {
public:
    static constexpr std::string_view kClassName = "InitIapCommand";
};

class OnPurchaseResultCommand final : public ui::NotBuiltCommand<OnPurchaseResultCommand, features::OnPurchaseResultSignal> {
public:
    static constexpr std::string_view kClassName = "OnPurchaseResultCommand";
};

class ShopBindingConfig final : public ui::NotBuiltBindingConfig<ShopBindingConfig> {
public:
    static constexpr std::string_view kClassName = "ShopBindingConfig";
};

}  // namespace features
