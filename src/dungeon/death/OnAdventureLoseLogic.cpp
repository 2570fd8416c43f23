/*
 * Carries a lost adventure battle through its follow-up steps. OnExcute fills the bookings member
 * from the binder and takes the dungeon id from the play state, then hands that id to the steps
 * that need it. The metric, corpse and quest steps read bookings, so OnExcute has to have filled
 * it before they run, while UpdateProgress asks the binder itself.
 */
#include "dungeon/death/OnAdventureLoseLogic.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "battle/movement/CharacterMediatorComponent.h"
#include "config/dungeon/CorpseConfig.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "dungeon/hell/HellModeLoss.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/LiveEventsPort.h"
#include "dungeon/ports/LossPenalties.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/WorldMapProgress.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/engine/Random.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace dungeon {

OnAdventureLoseLogic::OnAdventureLoseLogic(platform::inject::InjectionBinder& injectionBinder,
                                           userdata::MainCharacterData& mainCharacterData)
    : injectionBinder(injectionBinder), _mainCharacterData(mainCharacterData) {}

void OnAdventureLoseLogic::OnExcute(Metric& metric, config::ConfigManager& configManager,
                                    battle::DungeonLoseReason reason) {
    bookings = LoseBookings::Of(injectionBinder);
    GameStaticData& playState = *bookings.wins.playState;
    playState.SetHasLoseInDungeon(true);
    const int32_t dungeonId = playState.GetCurrentAdventureDungeonEnter();
    if (const auto hell = injectionBinder.TryGet<HellModeLoss>()) hell->OnDungeonLose(dungeonId);
    if (const auto offer = injectionBinder.TryGet<DungeonLoseBundleOffer>()) offer->LoseOnDungeon(dungeonId);
    // Goes before the metric, which reads the node's loseBeforeClear: the other way round, the
    // count sent would lack the loss just suffered.
    UpdateProgress(dungeonId);
    SendDungeonLoseMetric(metric, dungeonId);
    SendCorpse(configManager, dungeonId);
    UpdateFirstAnniversaryQuest();
    UpdateXmasWarQuest(configManager, dungeonId);
    bookings.ShowLosePopup(reason, true);
}

void OnAdventureLoseLogic::UpdateProgress(int32_t nodeId) {
    RequiredPart<WorldMapProgress>(injectionBinder, "WorldMapProgress")->UpdateLoseProgress(nodeId);
}

void OnAdventureLoseLogic::SendDungeonLoseMetric(Metric& metric, int32_t nodeId) {
    const double now = bookings.Now();
    if (metric.IsTrackingPlayerProgressionLoseInDungeonMode()) {
        // Stays 0 when the hero has no world-map data or the node has no record. Nodes are keyed
        // by the decimal text of their id, so node 12 is looked up as "12".
        int32_t losses = 0;
        if (const userdata::WorldMapData* worldMap = _mainCharacterData.GetWorldMapData()) {
            if (const auto* node = worldMap->nodeDict.Find(std::to_string(nodeId))) losses = node->loseBeforeClear;
        }
        metric.SendPlayerProgressionLoseDungeonMode(now, "", losses);
    }
    // Sent whether or not the loss itself is tracked above; both carry the same time, read once.
    metric.SendPlayerProgressionEndMatch(config::BattleMode::Adventure, true, now);
    metric.StopTrackFps();
    metric.SendFpsTracking();
}

void OnAdventureLoseLogic::SendCorpse(config::ConfigManager& configManager, int32_t nodeId) {
    // Drawn before the checks below, so a loss takes a number from the engine's generator even if
    // no corpse follows.
    const float rate = platform::engine::EngineRandom().Range(0.0f, 1.0f);
    core::DLog::Log(fmt::format("Corpse Rate: {0}", rate));
    const auto* hero = bookings.wins.board->GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER);
    const auto* mediator = hero ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    if (mediator == nullptr) return;
    const auto corpses = configManager.GetConfig<config::CorpseConfig>();
    // With a send rate of 0.25, draws of 0.1 and 0.25 go on and 0.3 stops here; a rate of 0 still
    // lets a draw of exactly 0 through.
    if (!corpses || static_cast<double>(rate) > corpses->GetCorpseInfo().coprseSendRate) return;
    const auto recognition = injectionBinder.TryGet<CorpseRecognition>();
    if (!recognition) return;
    // Of the position only x is sent, cut toward zero: 12.9 becomes 12 and -3.7 becomes -3.
    recognition->Recognize(_mainCharacterData, nodeId, static_cast<int32_t>(std::trunc(mediator->Position().x)));
}

void OnAdventureLoseLogic::UpdateFirstAnniversaryQuest() {
    bookings.wins.UpdateFirstAnniversaryQuest(QuestType::PLAY_ADVENTURE);
}

void OnAdventureLoseLogic::UpdateXmasWarQuest(config::ConfigManager& configManager, int32_t dungeonId) {
    const config::Dungeon* row = configManager.GetConfig<config::DungeonConfig>()->GetDungeonInfo(dungeonId);
    core::NotNullReference::Check(row, "Dungeon");
    // The last argument is the floor in a tower loss; an adventure passes 0.
    bookings.wins.seasonalEvents->UpdateWarKillQuest(config::BattleMode::Adventure, row->GetDifficulty(), 0);
}

}  // namespace dungeon
