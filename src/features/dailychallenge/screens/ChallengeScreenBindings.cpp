/*
 * Puts the daily challenge's battle parts within reach of the dungeon code, which knows them
 * through its own port types. BindDailyChallengeScreens fills the application's binder; the
 * DailyChallengeBattleScreenBindings object bound there later fills the binders of a battle
 * through MapBindings. The event availability answers go back to the application's binder at every
 * call, so nothing about an event is stored here.
 */
#include "features/dailychallenge/screens/ChallengeScreenBindings.h"

#include <memory>

#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "features/dailychallenge/screens/ChallengeResults.h"
#include "features/dailychallenge/screens/ChallengeWinPopup.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "features/liveevents/EventWarUtils.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

namespace {

// The windows as they stand at each question, on the binder's port and tables.
class BoundEventWindows final : public dungeon::LiveEventAvailability {
public:
    explicit BoundEventWindows(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    bool IsWarEventAvailable() override { return EventWarUtils::Of(binder).IsEventAvailable(); }
    bool IsDemonInvasionAvailable() override { return DemonInvasionUtils::Of(binder).IsEventAvailable(); }

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace

void DailyChallengeBattleScreenBindings::MapBindings(platform::inject::InjectionBinder& battle,
                                                     platform::inject::CommandBinder& commands) {
    // The results object is built on the binder passed in, so each call makes a new one and two
    // battles do not share it.
    battle.Bind<dungeon::DailyChallengeResults>().ToValue(std::make_shared<DailyChallengeRunResults>(battle));
    commands.Bind<dungeon::ShowChallengeWinSignal>().To<ShowChallengeWinCmd>();
    commands.Bind<dungeon::ShowChallengeWinPopupSignal>().To<ShowChallengeWinPopupCmd>();
}

void BindDailyChallengeScreens(platform::inject::InjectionBinder& application) {
    // An existing binding wins: a second call changes nothing, and a caller can put its own
    // implementation in place beforehand.
    if (!application.HasBinding<dungeon::DailyChallengeBattleScreens>())
        application.Bind<dungeon::DailyChallengeBattleScreens>().ToValue(
            std::make_shared<DailyChallengeBattleScreenBindings>());
    if (!application.HasBinding<dungeon::LiveEventAvailability>())
        application.Bind<dungeon::LiveEventAvailability>().ToValue(std::make_shared<BoundEventWindows>(application));
}

}  // namespace features
