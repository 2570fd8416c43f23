/*
 * Remembers the price of the latest entry and undoes that entry on request. RecordEntry fills an
 * optional and GiveBackEntry empties it, so a give-back only works after a record. The save is
 * requested last, after the count and the crystals have been dealt with.
 */
#include "features/dailychallenge/DailyChallengeEntryRefund.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "services/currency/CurrencySignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

DailyChallengeEntryRefund::DailyChallengeEntryRefund(Services services) : services(std::move(services)) {
    // The this-> matters: the parameter has the same name and has just been moved from.
    core::NotNullReference::Check(this->services.inventory, "HeroInventory");
    core::NotNullReference::Check(this->services.addCrystal, "AddCharacterCrystalSignal");
    core::NotNullReference::Check(this->services.requestSave, "requestSave");
}

void DailyChallengeEntryRefund::RecordEntry(int32_t paid) { paidCrystals = paid; }

void DailyChallengeEntryRefund::GiveBackEntry() {
    // Empty means no entry, which is not the same as 0: a free entry holds 0 and is still taken
    // off the day's count, without crystals.
    if (!paidCrystals) {
        core::DLog::LogError("Daily challenge: no entry to give back");
        return;
    }
    const int32_t crystals = *paidCrystals;
    // Cleared before anything else happens, so the entry is used up even when no hero is found,
    // and a listener that calls back in finds nothing to return.
    paidCrystals.reset();
    userdata::MainCharacterData* hero = services.inventory->GetMainCharacterData();
    if (hero == nullptr) {
        core::DLog::LogError("Daily challenge: no hero to give the entry back to");
        return;
    }
    // The entry no longer counts for the day; the last play time stays.
    userdata::DailyChalllengeData& record = hero->GetDailyChalllengeData();
    // A count of 3 becomes 2; a count that is already 0 stays 0 instead of going negative.
    record.entryCount = std::max(record.entryCount - 1, 0);
    if (crystals > 0) services.addCrystal->Dispatch(crystals, kSourceText, userdata::RewardReason::Challenge);
    core::DLog::Log(fmt::format("Daily challenge: the entry is given back with {0} crystals", crystals));
    services.requestSave();
}

}  // namespace features
