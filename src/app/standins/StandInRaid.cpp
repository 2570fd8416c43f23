/*
 * Adds raid entries to the current hero's daily counter, refills it for a new day and passes the
 * unlock check on to the feature unlocks.
 */
#include "app/standins/StandInRaid.h"

#include <memory>

#include "app/standins/StandInBinding.h"
#include "app/standins/StandInCounts.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace app {

void StandInRaid::AddCharacterRaidEntry(int32_t value) {
    // The source is asked on each call, and without a source or a hero the entries are dropped.
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (current == nullptr) return;
    current->GetRaidData().dailyEntry.AddKey(static_cast<float>(Magnitude(value)));
}

void StandInRaid::CheckUnlockRaid() {
    if (unlocks) unlocks->CheckUnlockRaid();
}

void StandInRaid::NewDay(userdata::MainCharacterData& hero) { hero.GetRaidData().dailyEntry.SetKeyToMax(); }

void BindStandInRaid(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    // TryGet runs once, here, so feature unlocks bound later would not reach this object.
    BindIfAbsent<RaidPort>(binder, bound,
                           std::make_shared<StandInRaid>(sources.currentHero, binder.TryGet<dungeon::FeatureUnlocks>()));
}

}  // namespace app
