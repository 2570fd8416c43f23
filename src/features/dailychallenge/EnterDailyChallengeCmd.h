#pragma once

#include <functional>
#include <memory>

#include "dungeon/ports/ApplicationSignals.h"
#include "platform/inject/Command.h"

namespace dungeon {
class HeroInventory;
class IBattleModeLogic;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}

namespace features {

class DailyChallengeMetric;
struct EnterDailyChallengeParameters;

// Starts a paid daily-challenge run: makes the run's battle mode (which
// plays one stage per drawn sample with the preset hero), requests a save so
// the counted entry reaches the save file, loads the battle with that mode,
// then starts the frame-rate statistics and sends the start analytics about
// the player's own hero. An analytics failure is logged and the run goes on.
class EnterDailyChallengeCmd final
    : public platform::inject::Command<std::shared_ptr<const EnterDailyChallengeParameters>> {
public:
    struct Services {
        // The player's own hero, for the analytics.
        dungeon::HeroInventory* inventory = nullptr;
        std::function<std::shared_ptr<dungeon::IBattleModeLogic>(const EnterDailyChallengeParameters&)> makeMode;
        // The debounced save of the account.
        std::function<void()> requestSave;
        dungeon::LoadDungeonSignal* loadDungeon = nullptr;
        // The battle's seed; none lets the load take one.
        std::function<dungeon::BattleSeed()> battleSeed;
        DailyChallengeMetric* metric = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit EnterDailyChallengeCmd(Services services);
    explicit EnterDailyChallengeCmd(const platform::inject::InjectionBinder& binder);

    // No parameters throws "EnterDailyChallengeParameters is null".
    void Execute(std::shared_ptr<const EnterDailyChallengeParameters> parameters) override;

private:
    void SendMetric(const EnterDailyChallengeParameters& parameters);

    Services services_;
};

}  // namespace features
