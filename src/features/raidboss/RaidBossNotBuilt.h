#pragma once

#include <string_view>

#include "core/signals/Signal.h"
#include "features/raidboss/RaidBossSignals.h"
#include "platform/inject/View.h"
#include "ui/notices/NotBuilt.h"

// What the raid binds for its parts not built yet: signals without their
// payloads yet, commands that say they are not built, views without
// behaviour and mediators that do nothing. Each goes when its part is built.
namespace features {

class LoadTestRaidSceneCmd final : public ui::NotBuiltCommand<LoadTestRaidSceneCmd, LoadTestRaidSceneSignal> {
public:
    static constexpr std::string_view kClassName = "LoadTestRaidSceneCmd";
};

}  // namespace features
