#pragma once

#include <string_view>

#include "core/signals/Signal.h"
#include "features/arena/ArenaSignals.h"
#include "ui/notices/NotBuilt.h"

// What the application's context binds for the arena before it is built:
// commands that say they are not built, views without behaviour and
// mediators that do nothing. Each goes when its part is built.
namespace features {

#define GAME_ARENA_NOT_BUILT_COMMAND(Name, SignalName)                              \
    class Name final : public ui::NotBuiltCommand<Name, SignalName> {             \
    public:                                                                        \
        static constexpr std::string_view kClassName = #Name;                      \
    }

GAME_ARENA_NOT_BUILT_COMMAND(LoadTestPvpSceneCmd, LoadTestPvpSceneSignal);

#undef GAME_ARENA_NOT_BUILT_COMMAND

}  // namespace features
