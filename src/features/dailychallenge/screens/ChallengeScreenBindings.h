#pragma once

#include "dungeon/ports/DailyChallengeBattleScreensPort.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// What the screens bind in every battle scene: the run's results and the
// two result commands.
class DailyChallengeBattleScreenBindings final : public dungeon::DailyChallengeBattleScreens {
public:
    void MapBindings(platform::inject::InjectionBinder& battle, platform::inject::CommandBinder& commands) override;
};

// Binds, in the application's binder, the battle scenes' part of the
// screens and the live events' windows the battle's daily-challenge
// screens read (each unless bound already). The binder must outlive them.
void BindDailyChallengeScreens(platform::inject::InjectionBinder& application);

}  // namespace features
