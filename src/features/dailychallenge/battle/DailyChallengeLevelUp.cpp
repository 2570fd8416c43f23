/*
 * Offers the player a limited choice of buffs once a round is won. Execute draws the ids, packs
 * them with the round and the finish callback, and dispatches the popup signal. The popup, not
 * this class, calls back later.
 */
#include "features/dailychallenge/battle/DailyChallengeLevelUp.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/NotNullReference.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "skills/engine/BattleRandom.h"

namespace features {

// The round is held by reference, so the caller's row must outlive this object.
DailyChallengeLevelUp::DailyChallengeLevelUp(const config::DailyChallengeConfig::Round& round,
                                             std::function<void(int32_t)> onFinished, Services services)
    : round(round), onFinished(std::move(onFinished)), services(services) {
    core::NotNullReference::Check(services.showPopup, "ShowChallengeSelectBuffPopupSignal");
    core::NotNullReference::Check(services.random, "BattleRandom");
}

void DailyChallengeLevelUp::Execute() {
    auto parameters = std::make_shared<ChallengeSelectBuffPopupParameters>();
    parameters->round = round;
    parameters->buffIds = GetBuffIds();
    parameters->onFinish = onFinished;
    services.showPopup->Dispatch(std::move(parameters));
}

std::vector<int32_t> DailyChallengeLevelUp::GetBuffIds() {
    // Clamping first keeps the cast to size_t free of negatives: a table value of -2 gives 1 card,
    // 7 gives 3.
    const auto max = static_cast<size_t>(std::clamp(services.maxBuffOptions, kMinOptions, kMaxOptions));
    const std::vector<int32_t>& all = round.buffIds;
    if (max >= all.size()) return all;
    std::vector<int32_t> pool = all;
    std::vector<int32_t> offered;
    offered.reserve(max);
    for (size_t i = 0; i < max; ++i) {
        const auto index = static_cast<size_t>(services.random->RandomRangeInteger(0, static_cast<int32_t>(pool.size())));
        offered.push_back(pool[index]);
        // Removing the drawn id keeps the cards distinct as long as the round lists no id twice.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return offered;
}

}  // namespace features
