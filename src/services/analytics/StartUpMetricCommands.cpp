/*
 * Two login commands that drive the Metric facade for the current hero of the user data they are
 * given. Each takes its dependencies from the injector at construction and returns without effect
 * when the facade, the user data or the hero is absent.
 */
#include "services/analytics/StartUpMetricCommands.h"

#include <string>

#include "config/constants/GameConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace services {

namespace {

constexpr std::string_view kUserDataJustInited = "userDataJustInited";

}  // namespace

// Without a bound flag the account counts as an existing one, and no unlock events go out.
InitMetricCommand::InitMetricCommand(const platform::inject::InjectionBinder& injector)
    : metric(injector.TryGet<Metric>()) {
    if (const auto justInited = injector.TryGet<bool>(kUserDataJustInited)) isUserDataJustInited = *justInited;
}

void InitMetricCommand::Execute(std::shared_ptr<userdata::UserData> userData) {
    userdata::MainCharacterData* hero = userData ? userData->GetCurrentCharacterData() : nullptr;
    if (!metric || !hero) return;
    const auto configs = app::PlayState()->GetConfigManager();
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    if (isUserDataJustInited && dungeons) {
        const auto constants = configs->GetConfig<config::GameConfigConstant>();
        // Missing constants fall back to a default GameConfig, so a start node is still worked
        // out.
        const int32_t last = config::WorldMapUtils::GetNodeStart(
            constants && constants->config ? *constants->config : config::GameConfig{}, *dungeons);
        // The start node is included: a last of 2 reports nodes 0, 1 and 2, and a negative one
        // reports none.
        for (int32_t node = 0; node <= last; ++node)
            metric->SendPlayerProgressionUnlockDungeonNode(dungeon::DefaultPlayerProgressionData(*hero, node, *dungeons));
    }
    // Outside the condition, so existing accounts and runs without a dungeon table are listened to
    // as well.
    metric->ListenToCurrencyChanges(*hero);
}

OnGameStartMetricCommand::OnGameStartMetricCommand(const platform::inject::InjectionBinder& injector)
    : metric(injector.TryGet<Metric>()), time(injector.TryGet<platform::engine::TimeSource>()) {}

void OnGameStartMetricCommand::Execute(std::shared_ptr<userdata::UserData> userData) {
    const userdata::MainCharacterData* hero = userData ? userData->GetCurrentCharacterData() : nullptr;
    if (!metric || !hero) return;
    metric->SendStartGameMetric(*hero, dungeon::StartGameSources::Icon);
    // One reading starts both trackers, so their durations share the same origin; without a time
    // source that origin is 0.
    const double now = time ? time->ScaledSeconds() : 0.0;
    metric->StartTrackEnterMainScene(now);
    metric->StartTrackEnterWorldMap(now);
}

}  // namespace services
