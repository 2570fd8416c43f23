#pragma once

#include <cstdint>
#include <memory>

#include "app/ports/RaidPort.h"
#include "app/standins/StandIns.h"

namespace dungeon {
class FeatureUnlocks;
}

namespace app {

// Raid entries on the hero's daily entry counter; the unlock check is the
// feature unlocks'; the new day refills the daily entries (with no raid
// table yet, no difficulty has an entry record to validate).
class StandInRaid final : public RaidPort {
public:
    StandInRaid(CurrentHeroSource hero, std::shared_ptr<dungeon::FeatureUnlocks> unlocks)
        : hero(std::move(hero)), unlocks(std::move(unlocks)) {}

    void AddCharacterRaidEntry(int32_t value) override;
    void CheckUnlockRaid() override;
    void NewDay(userdata::MainCharacterData& hero) override;
    void ValidateRaidEntries(userdata::MainCharacterData&) override {}

private:
    CurrentHeroSource hero;
    std::shared_ptr<dungeon::FeatureUnlocks> unlocks;
};

// Binds the game layer's raid over the battle's feature unlocks (bound
// before it).
void BindStandInRaid(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
