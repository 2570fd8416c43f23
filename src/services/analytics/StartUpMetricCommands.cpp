#include "services/analytics/StartUpMetricCommands.h"

#include <cstdlib>
#include <exception>
#include <string>

#include "config/constants/GameConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace services {

namespace {

constexpr std::string_view kUserDataJustInited = "userDataJustInited";

using CurrencySend = void (Metric::*)(const userdata::MainCharacterData&, const std::string&, int32_t);

// A currency listener: the difference of the two values it is handed goes
// out as an in or an out event; no change sends nothing. Its own failures
// are logged and never reach the change.
userdata::MainCharacterData::CurrencyListener CurrencyEvents(std::shared_ptr<Metric> metric,
                                                             const userdata::MainCharacterData& hero, CurrencySend in,
                                                             CurrencySend out) {
    return [metric = std::move(metric), &hero, in, out](int32_t before, int32_t after, std::string_view source) {
        try {
            const int64_t delta = static_cast<int64_t>(after) - before;
            if (delta == 0) return;
            const auto quantity = static_cast<int32_t>(std::llabs(delta));
            ((*metric).*(delta > 0 ? in : out))(hero, std::string(source), quantity);
        } catch (const std::exception& error) {
            core::DLog::LogError(error.what());
        }
    };
}

}  // namespace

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
        const int32_t last = config::WorldMapUtils::GetNodeStart(
            constants && constants->config ? *constants->config : config::GameConfig{}, *dungeons);
        for (int32_t node = 0; node <= last; ++node)
            metric->SendPlayerProgressionUnlockDungeonNode(dungeon::DefaultPlayerProgressionData(*hero, node, *dungeons));
    }
    hero->ListenToSoulChangedEvent(CurrencyEvents(metric, *hero, &Metric::SendCoreLoopSoulIn, &Metric::SendCoreLoopSoulOut));
    hero->ListenToCrystalChangedEvent(
        CurrencyEvents(metric, *hero, &Metric::SendCoreLoopCrystalIn, &Metric::SendCoreLoopCrystalOut));
}

OnGameStartMetricCommand::OnGameStartMetricCommand(const platform::inject::InjectionBinder& injector)
    : metric(injector.TryGet<Metric>()), time(injector.TryGet<platform::engine::TimeSource>()) {}

void OnGameStartMetricCommand::Execute(std::shared_ptr<userdata::UserData> userData) {
    const userdata::MainCharacterData* hero = userData ? userData->GetCurrentCharacterData() : nullptr;
    if (!metric || !hero) return;
    metric->SendStartGameMetric(*hero, dungeon::StartGameSources::Icon);
    const double now = time ? time->ScaledSeconds() : 0.0;
    metric->StartTrackEnterMainScene(now);
    metric->StartTrackEnterWorldMap(now);
}

}  // namespace services
