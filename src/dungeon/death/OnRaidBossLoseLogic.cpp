/*
 * Closes a lost raid battle, with the lose popup wrapped in a callback because it may have to wait
 * for the raid service. The raid session decides which way the popup goes; the battle end, the
 * metric and the war quest follow without waiting for it to be closed.
 */
#include "dungeon/death/OnRaidBossLoseLogic.h"

#include <utility>

#include "dungeon/death/LoseBookings.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/LiveEventsPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/RaidBattleResultsPort.h"
#include "dungeon/ports/RaidSessionPort.h"
#include "dungeon/raid/RaidResultReport.h"
#include "dungeon/run/DungeonDataManager.h"

namespace dungeon {

OnRaidBossLoseLogic::OnRaidBossLoseLogic(config::RaidBossConfig::Room roomInfo,
                                         platform::inject::InjectionBinder& injectionBinder)
    : roomInfo(std::move(roomInfo)), injectionBinder(injectionBinder) {}

void OnRaidBossLoseLogic::OnExcute(Metric& metric, config::ConfigManager&, battle::DungeonLoseReason reason) {
    const LoseBookings bookings = LoseBookings::Of(injectionBinder);
    const auto session = RequiredPart<RaidSession>(injectionBinder, "RaidSession");
    // Holds copies of bookings and reason: the callback may run after OnExcute has returned, when
    // references to its locals would dangle.
    auto showPopup = [bookings, reason] { bookings.ShowLosePopup(reason, false); };
    if (session->IsResultReported()) {
        session->AddLocalBattleTime(roomInfo.difficulty, bookings.wins.Record().GetTimePlayed());
        ReportRaidBattleResult(RequiredPart<RaidBattleResults>(injectionBinder, "RaidBattleResults"),
                               RequiredPart<ShowTooltipPopupSignal>(injectionBinder, "ShowTooltipPopupSignal"),
                               roomInfo.GetDifficulty(), false, std::move(showPopup));
    } else {
        showPopup();
    }
    // Left out when no mode is bound or the bound one is not a RaidBossModeLogic, as the cast then
    // gives null. The play time goes out divided by 60, so 120 is sent as 2, while
    // AddLocalBattleTime above gets it undivided.
    if (const auto mode = std::dynamic_pointer_cast<const RaidBossModeLogic>(injectionBinder.TryGet<IBattleModeLogic>()))
        session->SendBattleEnd(*mode, false, static_cast<int32_t>(reason), bookings.wins.Record().GetTimePlayed() / 60);
    metric.SendPlayerProgressionEndMatch(config::BattleMode::RaidBoss, true, bookings.Now());
    bookings.wins.seasonalEvents->UpdateWarKillQuest(config::BattleMode::RaidBoss, roomInfo.GetDifficulty(), 0);
}

}  // namespace dungeon
