#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Command.h"
#include "services/clouddata/CloudDataSignals.h"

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
class CraftingSignalManager;
class DailyChallengeSignalManager;
class DemonInvasionSignalManager;
class EventLoginSignalManager;
class EventShopSignalManager;
class EventWarSignalManager;
class LevelDesignTestSignalManager;
class MemoryShardSignalManager;
class RaidBossSignalManager;
class RuneSignalManager;
struct GetArenaLeaderBoardDataSignal;
struct OnSaveToCloudSuccessSignal;
}  // namespace features

namespace app {

struct SubSystemSources;

// The first step of the start-up: makes the game's long-lived managers and
// registers each in core::Service under its own type, in the game's order
// (the feature registries are the context's own instances), hooks the
// account's save to the application's pause and quit, and registers the
// managers that need time as observers of the simulation clock, in the
// clock's order: new-day check, timed cloud save, arena snapshot upload,
// arena leaderboards, local save, raid snapshot upload, raid leaderboards,
// seasonal online timer, play time. The managers of the parts made by their
// own set-up (popups, notices, corpses, bundles, sounds) are registered
// there. A second run stops at its first row: the service locator refuses a
// second manager of a type.
class InitDataManagerCmd final : public platform::inject::Command<> {
public:
    explicit InitDataManagerCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

    // Takes the managers and the account out of core::Service (and the
    // managers off the clock while the sub-systems run), for the end of the
    // application context.
    static void ReleaseManagers();

private:
    // Registers the manager under its own type and notes its name.
    template <class T>
    std::shared_ptr<T> Register(std::shared_ptr<T> manager);

    std::shared_ptr<core::SignalManager> signalManager_;
    // The raid's registry, when its bindings are made.
    std::shared_ptr<features::RaidBossSignalManager> raidBossSignals_;
    // The daily challenge's registry, when its bindings are made.
    std::shared_ptr<features::DailyChallengeSignalManager> dailyChallengeSignals_;
    std::shared_ptr<features::MemoryShardSignalManager> memoryShardSignals_;
    std::shared_ptr<features::RuneSignalManager> runeSignals_;
    std::shared_ptr<features::CraftingSignalManager> craftingSignals_;
    std::shared_ptr<features::EventWarSignalManager> eventWarSignals_;
    std::shared_ptr<features::EventLoginSignalManager> eventLoginSignals_;
    std::shared_ptr<features::EventShopSignalManager> eventShopSignals_;
    std::shared_ptr<features::DemonInvasionSignalManager> demonInvasionSignals_;
#ifdef GAME_DEVELOPER_TOOLS
    // The level-design test's registry, when its bindings are made.
    std::shared_ptr<features::LevelDesignTestSignalManager> levelDesignTestSignals_;
#endif
    std::shared_ptr<core::DefaultSystem> system_;
    std::shared_ptr<SubSystemSources> sources_;
    std::shared_ptr<userdata::OnThroughNewDaySignal> onThroughNewDaySignal_;
    // The arena's leaderboard refresh, when the arena binds it.
    std::shared_ptr<features::GetArenaLeaderBoardDataSignal> getArenaLeaderBoardDataSignal_;
    std::shared_ptr<features::OnSaveToCloudSuccessSignal> onSaveToCloudSuccessSignal_;
    // The managers' names in the order they were registered, for the log.
    std::vector<std::string> registered_;
};

}  // namespace app
