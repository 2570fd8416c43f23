/*
 * Handles a lost tower floor in one pass: the battle's parts are read from the binder into a local
 * LoseBookings, and the metrics, the popup and the quests are served from it. The clock is read
 * once, so both metrics carry the same time.
 */
#include "dungeon/death/OnBloodyTowerLoseLogic.h"

#include <string>

#include "battle/damage/HealthComponent.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "core/ecs/Entity.h"
#include "dungeon/ports/LiveEventsPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/scene/DungeonService.h"

namespace dungeon {

OnBloodyTowerLoseLogic::OnBloodyTowerLoseLogic(const config::BloodyTowerFloorInfo& floorInfo,
                                               platform::inject::InjectionBinder& injectionBinder)
    : floorInfo(floorInfo), injectionBinder(injectionBinder) {}

void OnBloodyTowerLoseLogic::OnExcute(Metric& metric, config::ConfigManager&, battle::DungeonLoseReason reason) {
    const LoseBookings bookings = LoseBookings::Of(injectionBinder);
    const auto* hero = bookings.wins.board->GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER);
    // A hero missing from the board, or one without health, still has the loss sent, with an empty
    // attacker name.
    const auto* health = hero ? hero->GetComponent<battle::HealthComponent>() : nullptr;
    const double now = bookings.Now();
    metric.SendPlayerProgressionLoseTowerMode(now, health ? health->LastAttacker : std::string(), 0);
    metric.SendPlayerProgressionEndMatch(config::BattleMode::BloodyTower, true, now);
    bookings.ShowLosePopup(reason, false);
    bookings.wins.UpdateFirstAnniversaryQuest(QuestType::PLAY_TOWER);
    // The difficulty told is NORMAL on any floor; the floor number is what tells one tower loss
    // from another.
    bookings.wins.seasonalEvents->UpdateWarKillQuest(config::BattleMode::BloodyTower, config::ScenarioDifficulty::NORMAL,
                                                     floorInfo.floor);
}

}  // namespace dungeon
