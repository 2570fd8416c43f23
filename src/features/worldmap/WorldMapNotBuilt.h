#pragma once

#include <cstdint>
#include <string_view>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "features/worldmap/DeathPenaltyPopups.h"
#include "platform/inject/View.h"

// What the application's context binds for this part of the game before it
// is built: signals (with their payloads where the payloads' classes are
// built), commands that say they are not built, views without behaviour,
// mediators and feature bindings that do nothing. Each goes when its part
// is built.
namespace features {

class ShowDeathPenaltyWarningPopupCmd final : public app::NotBuiltCommand<ShowDeathPenaltyWarningPopupCmd, features::ShowDeathPenaltyWarningPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowDeathPenaltyWarningPopupCmd";
};

class ShowDungeonDeathPenaltyPopupCmd final : public app::NotBuiltCommand<ShowDungeonDeathPenaltyPopupCmd, dungeon::ShowDungeonDeathPenaltyPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowDungeonDeathPenaltyPopupCmd";
};

class DailyChallengeBindingConfig final : public app::NotBuiltBindingConfig<DailyChallengeBindingConfig> {
public:
    static constexpr std::string_view kClassName = "DailyChallengeBindingConfig";
};

}  // namespace features
