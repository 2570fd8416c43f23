#pragma once

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Binds, in the application's binder, the daily challenge's set-up steps
// the battle's mode appends to its sequence (DailyChallengeBattleSteps).
void BindDailyChallengeBattle(platform::inject::InjectionBinder& application);

}  // namespace features
