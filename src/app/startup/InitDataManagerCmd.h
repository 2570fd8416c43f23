#pragma once

#include <memory>

#include "app/context/StartSignals.h"
#include "platform/inject/Command.h"

namespace core {
class DefaultSystem;
class SignalManager;
}  // namespace core
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
struct OnThroughNewDaySignal;
}
namespace features {
class DailyChallengeSignalManager;
class RaidBossSignalManager;
struct GetArenaLeaderBoardDataSignal;
struct OnSaveToCloudSuccessSignal;
class LevelDesignTestSignalManager;
}  // namespace features

namespace app {

struct SubSystemSources;

// The first step of the start-up: makes the game's long-lived managers and
// registers each in core::Service under its own type, hooks the account's
// save to the application's pause and quit, and registers the managers that
// need time as observers of the simulation clock, in the clock's order:
// new-day check, timed cloud save, arena snapshot upload, arena
// leaderboards, local save, raid snapshot upload, raid leaderboards, play
// time. The managers of the parts made by their own set-up (popups,
// notices, corpses, bundles) are registered there. A second run stops at its first row: the service
// locator refuses a second manager of a type.
class InitDataManagerCmd final : public platform::inject::Command<> {
public:
    explicit InitDataManagerCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

    // Takes the managers and the account out of core::Service (and the
    // managers off the clock while the sub-systems run), for the end of the
    // application context.
    static void ReleaseManagers();

private:
    std::shared_ptr<core::SignalManager> signalManager_;
    // The raid's registry, when its bindings are made.
    std::shared_ptr<features::RaidBossSignalManager> raidBossSignals_;
    // The daily challenge's registry, when its bindings are made.
    std::shared_ptr<features::DailyChallengeSignalManager> dailyChallengeSignals_;
    // The level-design test's registry, when its bindings are made.
    std::shared_ptr<features::LevelDesignTestSignalManager> levelDesignTestSignals_;
    std::shared_ptr<core::DefaultSystem> system_;
    std::shared_ptr<SubSystemSources> sources_;
    std::shared_ptr<userdata::OnThroughNewDaySignal> onThroughNewDaySignal_;
    // The arena's leaderboard refresh, when the arena binds it.
    std::shared_ptr<features::GetArenaLeaderBoardDataSignal> getArenaLeaderBoardDataSignal_;
    std::shared_ptr<features::OnSaveToCloudSuccessSignal> onSaveToCloudSuccessSignal_;
};

}  // namespace app
