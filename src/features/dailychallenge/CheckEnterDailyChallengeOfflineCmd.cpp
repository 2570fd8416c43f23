/*
 * Decides whether the player may enter a daily challenge, and starts the run if so. Execute checks
 * the hero and table, then the daily maximum, then the price; a free entry calls Enter directly, a
 * paid one hands Enter to the shop as a continuation. Enter counts the entry, records its price,
 * draws the seed and rounds, builds the hero and dispatches the run.
 */
#include "features/dailychallenge/CheckEnterDailyChallengeOfflineCmd.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "battle/SeededDraws.h"
#include "config/dungeon/daily/DailyChallengeUtils.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "features/dailychallenge/DailyChallengeEntryRefund.h"
#include "features/dailychallenge/DailyChallengeGenerator.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

CheckEnterDailyChallengeOfflineCmd::CheckEnterDailyChallengeOfflineCmd(Services services)
    : services_(std::move(services)) {
    core::NotNullReference::Check(services_.inventory, "HeroInventory");
    core::NotNullReference::Check(services_.config, "config");
    core::NotNullReference::Check(services_.showTooltip, "ShowTooltipPopupSignal");
    core::NotNullReference::Check(services_.checkAndConsume, "CheckAndConsumeResourcesToPurchaseSignal");
    core::NotNullReference::Check(services_.nowSeconds, "nowSeconds");
    core::NotNullReference::Check(services_.battleRandom.get(), "SeededDraws");
    core::NotNullReference::Check(services_.generateCharacter, "generateCharacter");
    core::NotNullReference::Check(services_.enterDailyChallenge, "EnterDailyChallengeSignal");
    core::NotNullReference::Check(services_.refund, "DailyChallengeEntryRefund");
}

// Copies the Services registered in the binder and delegates, so the same null checks apply to
// both ways of construction.
CheckEnterDailyChallengeOfflineCmd::CheckEnterDailyChallengeOfflineCmd(const platform::inject::InjectionBinder& binder)
    : CheckEnterDailyChallengeOfflineCmd(*binder.Get<Services>()) {}

void CheckEnterDailyChallengeOfflineCmd::Execute(config::DailyChallengeConfig::Dungeon dungeon) {
    userdata::MainCharacterData* hero = services_.inventory->GetMainCharacterData();
    const std::shared_ptr<const config::DailyChallengeConfig> config = services_.config();
    if (hero == nullptr || config == nullptr) {
        // Names one missing thing only: if both are absent, the message says "hero".
        core::DLog::LogError(fmt::format("No {0} to enter the daily challenge {1}", hero ? "table" : "hero", dungeon.id));
        return;
    }
    const userdata::DailyChalllengeData& record = hero->GetDailyChalllengeData();
    // Tested before the price is worked out, so a player at the maximum sees the tooltip and never
    // reaches the crystal check.
    if (config::DailyChallengeUtils::IsMaxEntryToday(
            record, config::DailyChallengeUtils::GetMaxEntryPerDay(services_.remoteConfig))) {
        services_.showTooltip->Dispatch(
            dungeon::ShowTooltipParameter{av::LocalizationText::GetString("DAILY_CHALLENGE_MAX_ENTRY", true)});
        return;
    }
    int32_t cost = 0;
    // True means the entry is free, and 0 is passed as the price whatever cost holds. Otherwise
    // cost is the crystal price: at 50, the shop is asked for 50 and Enter later records 50 for a
    // refund.
    if (config::DailyChallengeUtils::GetCurrentEntryCost(record, *config, cost)) {
        Enter(services_, dungeon, *config, 0);
        return;
    }
    // The continuation keeps its own services and the table: it may run
    // after this command has gone.
    services_.checkAndConsume->Dispatch(
        config::Currency::Crystal, cost,
        [services = services_, dungeon, config, cost] { Enter(services, dungeon, *config, cost); },
        helpers::Reason::EnterChallenge);
}

// Static, with everything it needs passed in, so the shop's continuation can call it without the
// command object.
void CheckEnterDailyChallengeOfflineCmd::Enter(const Services& services,
                                               const config::DailyChallengeConfig::Dungeon& dungeon,
                                               const config::DailyChallengeConfig& config,
                                               int32_t paidCrystals) {
    // Looked up again rather than handed over from Execute, because payment may finish later, when
    // the current hero may have changed or gone.
    userdata::MainCharacterData* hero = services.inventory->GetMainCharacterData();
    if (hero == nullptr) {
        core::DLog::LogError(fmt::format("No hero to enter the daily challenge {0}", dungeon.id));
        return;
    }
    // The entry is counted and its price recorded before the run is dispatched, so the refund
    // already knows what to give back if the battle fails to set up.
    hero->GetDailyChalllengeData().OnEnterChallenge(services.nowSeconds());
    services.refund->RecordEntry(paidCrystals);
    // The range starts at the lowest int32_t, so a negative seed is normal.
    const int32_t seed = services.battleRandom->RandomRangeInteger(std::numeric_limits<int32_t>::min(),
                                                                    std::numeric_limits<int32_t>::max());
    auto parameters = std::make_shared<EnterDailyChallengeParameters>();
    parameters->dungeon = dungeon;
    // The rounds are drawn from the table and the seed alone; the seed logged below therefore
    // identifies the draw for a given table.
    parameters->roundIds = DailyChallengeGenerator(config).Generate(seed);
    core::DLog::Log(fmt::format("Daily challenge {0}: seed {1}, {2} rounds", dungeon.id, seed,
                                parameters->roundIds.size()));
    parameters->mainCharacterData = services.generateCharacter(*hero);
    // Comes last, since it gives the finished parameters away.
    services.enterDailyChallenge->Dispatch(std::move(parameters));
}

}  // namespace features
