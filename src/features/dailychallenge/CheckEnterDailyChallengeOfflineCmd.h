#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "platform/inject/Command.h"

namespace battle {
class SeededDraws;
}
namespace dungeon {
class HeroInventory;
struct ShowTooltipPopupSignal;
}  // namespace dungeon
namespace platform::cloud {
class RemoteConfig;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class DailyChallengeEntryRefund;
struct CheckAndConsumeResourcesToPurchaseSignal;
struct EnterDailyChallengeSignal;

// An entry at the dungeon row of a difficulty. Once the day's maximum is
// reached the localised "DAILY_CHALLENGE_MAX_ENTRY" shows as a tooltip and
// nothing is charged or counted; a free entry goes in at once; any other is
// paid in crystals through the shop's check-and-consume (reason
// EnterChallenge) and goes in only once paid. Going in counts the entry,
// draws the run's seed from the battle stream, draws one sample per round
// from it, keeps what the entry cost (to give it back should its battle
// not set up), builds the run's preset hero and sends the run on. Without a
// hero or a table the entry is logged and refused before anything is
// charged.
class CheckEnterDailyChallengeOfflineCmd final
    : public platform::inject::Command<config::DailyChallengeConfig::Dungeon> {
public:
    struct Services {
        // The current hero.
        dungeon::HeroInventory* inventory = nullptr;
        std::function<std::shared_ptr<const config::DailyChallengeConfig>()> config;
        // The daily maximum; none gives the built-in default.
        const platform::cloud::RemoteConfig* remoteConfig = nullptr;
        dungeon::ShowTooltipPopupSignal* showTooltip = nullptr;
        CheckAndConsumeResourcesToPurchaseSignal* checkAndConsume = nullptr;
        // Seconds since 1970 on the game's clock.
        std::function<int32_t()> nowSeconds;
        // The battle random stream outside battle: the entry's seed.
        std::shared_ptr<battle::SeededDraws> battleRandom;
        // The run's hero, built from the player's.
        std::function<std::shared_ptr<userdata::MainCharacterData>(userdata::MainCharacterData&)>
            generateCharacter;
        EnterDailyChallengeSignal* enterDailyChallenge = nullptr;
        DailyChallengeEntryRefund* refund = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit CheckEnterDailyChallengeOfflineCmd(Services services);
    explicit CheckEnterDailyChallengeOfflineCmd(const platform::inject::InjectionBinder& binder);

    void Execute(config::DailyChallengeConfig::Dungeon dungeon) override;

private:
    // The paid or free entry going in.
    static void Enter(const Services& services, const config::DailyChallengeConfig::Dungeon& dungeon,
                      const config::DailyChallengeConfig& config, int32_t paidCrystals);

    Services services_;
};

}  // namespace features
