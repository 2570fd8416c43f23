#pragma once

#include <memory>

#include "dungeon/signals/CorpseSignals.h"
#include "platform/inject/Command.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
class HeroProgress;

// The prayer at a tomb: the running hero gets, for the corpse settings'
// duration, attack, defence and health bonuses of the settings' shares of
// the fallen hero's final stats (its level, equipment and pet), and an
// instant heal of the whole part of the health share, with its effect and
// its number shown. Then the tomb goes, whether or not the hero was there.
class PrayPlayerCorpseCmd final : public platform::inject::Command<PlayerCorpse> {
public:
    struct Services {
        DungeonService* board = nullptr;
        HeroProgress* heroProgress = nullptr;
        std::shared_ptr<config::ConfigManager> configManager;
    };

    // A missing service throws "{0} is null".
    explicit PrayPlayerCorpseCmd(Services services);
    explicit PrayPlayerCorpseCmd(const platform::inject::InjectionBinder& binder);

    void Execute(PlayerCorpse data) override;

private:
    void Bless(const PlayerCorpse& data);

    Services services;
};

}  // namespace dungeon
