#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "platform/inject/View.h"
#include "userdata/records/ItemInfo.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

struct ShowViewVideoAdsPopupSignal : core::Signal<> {};

class ShowViewVideoAdsPopupCmd final : public app::NotBuiltCommand<ShowViewVideoAdsPopupCmd, features::ShowViewVideoAdsPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowViewVideoAdsPopupCmd";
};

}  // namespace features
