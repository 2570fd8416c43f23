#pragma once

#include <memory>

#include "features/dailychallenge/DailyChallengeSignals.h"
#include "platform/inject/Command.h"

namespace config {
class DailyChallengeConfig;
}
namespace core {
class EntityWorld;
}
namespace dungeon {
struct OnSelectChallengeBuffCompletedSignal;
}
namespace platform::inject {
class InjectionBinder;
}
namespace skills {
class ModifierWorld;
}

namespace features {

// Puts the buff the player took on the run's hero and then always lets the
// next round begin (OnSelectChallengeBuffCompletedSignal), also for a buff
// the table lacks, without a running battle or without a hero.
class SelectChallengeBuffCmd final : public platform::inject::Command<SelectChallengeBuffParameters> {
public:
    struct Services {
        std::shared_ptr<const config::DailyChallengeConfig> config;
        // The running battle's entity world and fighters; null without one.
        core::EntityWorld* world = nullptr;
        skills::ModifierWorld* fighters = nullptr;
        std::shared_ptr<dungeon::OnSelectChallengeBuffCompletedSignal> completedSignal;
    };

    explicit SelectChallengeBuffCmd(Services services) : services(std::move(services)) {}
    // The battle is the one loaded in the application's scene.
    explicit SelectChallengeBuffCmd(const platform::inject::InjectionBinder& binder);

    void Execute(SelectChallengeBuffParameters parameters) override;

private:
    Services services;
};

}  // namespace features
