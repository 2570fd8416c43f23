#pragma once

#include <memory>

#include "dungeon/ports/DungeonEquipmentDropLogic.h"
#include "features/companions/CompanionsPort.h"

namespace config {
class SoulLinkConfig;
}
namespace dungeon {
class HeroProgress;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

class SoulLinkDataManager;

// The soul links as the game reads them: the current soul-link table of the
// context, the manager of the service locator and the context's hero
// progress, each looked up when asked. Without any of them nothing is
// recorded and every bonus is 0.
class GameSoulLink final : public CompanionsPort, public dungeon::SoulLinkDropRates {
public:
    struct Sources {
        std::shared_ptr<const config::SoulLinkConfig> table;
        std::shared_ptr<SoulLinkDataManager> manager;
        std::shared_ptr<dungeon::HeroProgress> progress;
        explicit operator bool() const { return table && manager && progress; }
    };

    // The binder (the application's) outlives this.
    explicit GameSoulLink(const platform::inject::InjectionBinder& binder) : binder(binder) {}

    Sources Current() const;
    // The table's switch; off without a table.
    bool IsFeatureEnabled() const;
    // Records the hero's level and power while the feature is on.
    void UpdateSoulLinkStatus(userdata::MainCharacterData& hero) override;
    // The drop-rate bonus for the run's hero, recorded first when it is one
    // of the account's heroes (a trial hero is not).
    float SoulLinkDropRateBonus(const dungeon::DungeonDataManager& record) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Binds the game's soul links (the login's status records, the battle's drop
// bonus, the screens' sources) in the application's binder, which outlives
// them.
void BindSoulLinks(platform::inject::InjectionBinder& binder);

}  // namespace features
