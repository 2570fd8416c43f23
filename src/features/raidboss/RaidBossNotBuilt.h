#pragma once

#include <string_view>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

class RaidBossBindingConfig final : public app::NotBuiltBindingConfig<RaidBossBindingConfig> {
public:
    static constexpr std::string_view kClassName = "RaidBossBindingConfig";
};

// The back key's routes to the raid screens.
struct CheckShowRaidPopupSignal : core::Signal<> {};
struct ReshowRaidUserInfoPopupSignal : core::Signal<> {};

}  // namespace features
