/*
 * Hooks a hero's soul and crystal changes to the metric's in and out events. Follow gives the hero
 * two listeners that share one Watch; this object holds it weakly and silences them by clearing
 * its active flag, since they are not removed from the hero.
 */
#include "services/analytics/coreloop/CurrencyListeners.h"

#include <cstdlib>
#include <exception>
#include <string>

#include "core/DLog.h"
#include "services/analytics/Metric.h"
#include "userdata/MainCharacterData.h"

namespace services {

namespace {

using CurrencySend = void (Metric::*)(const userdata::MainCharacterData&, const std::string&, int32_t);

}  // namespace

CurrencyListeners::~CurrencyListeners() {
    // Listeners that outlive this object return at once from here on.
    if (const auto followed = watch.lock()) followed->active = false;
}

bool CurrencyListeners::Follows(const userdata::MainCharacterData& hero) const {
    const auto followed = watch.lock();
    return followed && followed->active && followed->hero == &hero;
}

void CurrencyListeners::Follow(userdata::MainCharacterData& hero) {
    // A live watch means its hero record, which holds the listeners, still
    // exists, so the address names that record.
    if (Follows(hero)) return;
    // Returning to an earlier hero adds a fresh pair of listeners beside its muted ones.
    if (const auto followed = watch.lock()) followed->active = false;
    const auto followed = std::make_shared<Watch>();
    followed->hero = &hero;
    watch = followed;
    const auto listener = [metric = metric, followed](CurrencySend in, CurrencySend out) {
        return [metric, followed, in, out](int32_t before, int32_t after, std::string_view source) {
            if (!followed->active) return;
            try {
                // Widened so the subtraction cannot overflow. From 100 to 40 gives -60, sent as an
                // out event of 60.
                const int64_t delta = static_cast<int64_t>(after) - before;
                if (delta == 0) return;
                const auto quantity = static_cast<int32_t>(std::llabs(delta));
                (metric->*(delta > 0 ? in : out))(*followed->hero, std::string(source), quantity);
            } catch (const std::exception& error) {
                core::DLog::LogException(error);
            }
        };
    };
    hero.ListenToSoulChangedEvent(listener(&Metric::SendCoreLoopSoulIn, &Metric::SendCoreLoopSoulOut));
    hero.ListenToCrystalChangedEvent(listener(&Metric::SendCoreLoopCrystalIn, &Metric::SendCoreLoopCrystalOut));
}

}  // namespace services
