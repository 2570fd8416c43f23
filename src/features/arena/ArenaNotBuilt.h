#pragma once

#include <string_view>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

struct ShowArenaRankRewardConfirmPopupSignal : core::Signal<> {};

class ShowArenaRankRewardPopupCmd final : public app::NotBuiltCommand<ShowArenaRankRewardPopupCmd, features::ShowArenaRankRewardConfirmPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowArenaRankRewardPopupCmd";
};

class ArenaBindingConfig final : public app::NotBuiltBindingConfig<ArenaBindingConfig> {
public:
    static constexpr std::string_view kClassName = "ArenaBindingConfig";
};

// The back key's routes to the arena screens.
struct CheckShowArenaPopupSignal : core::Signal<> {};
struct ReshowArenaUserInfoSignal : core::Signal<> {};

}  // namespace features
