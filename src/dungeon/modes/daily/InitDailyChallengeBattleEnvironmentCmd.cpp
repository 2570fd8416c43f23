/*
 * Builds the run's stage layout from samples that load asynchronously, and holds the set-up
 * sequence meanwhile. Run lays out base stages and starts the loads; each answer goes through
 * OnSampleAnswered, whatever its outcome. Two counters steer the end: loadingStack reaching zero
 * triggers Rebuild, and stack reaching zero lets Finished release the sequence or leave the
 * battle. Rebuild has to come before Finished, because the steps that follow read the definition
 * it caches.
 */
#include "dungeon/modes/daily/InitDailyChallengeBattleEnvironmentCmd.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "config/dungeon/daily/DailyChallengeConfigInspector.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/modes/daily/DailyChallengeModeLogic.h"
#include "dungeon/ports/DailyChallengeEntryGiveBack.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/Error.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

// The base class is initialised before the member, so sceneLoader is read while the parameter
// still holds its values.
InitDailyChallengeBattleEnvironmentCmd::InitDailyChallengeBattleEnvironmentCmd(Services services)
    : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}

InitDailyChallengeBattleEnvironmentCmd::InitDailyChallengeBattleEnvironmentCmd(
    const platform::inject::InjectionBinder& binder)
    : InitDailyChallengeBattleEnvironmentCmd([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          const auto playState = binder.TryGet<GameStaticData>();
          // The cast gives null when the battle runs another mode, and Run then stops at its
          // Required check.
          return Services{binder.TryGet<core::ResourcesLoader>().get(),
                          dynamic_cast<DailyChallengeModeLogic*>(scene.battleModeLogic),
                          scene.battleField,
                          binder.TryGet<platform::engine::Scene>().get(),
                          playState ? playState->GetConfigManager() : nullptr,
                          scene.sceneLoader,
                          binder.TryGet<DailyChallengeEntryGiveBack>().get()};
      }()) {}

void InitDailyChallengeBattleEnvironmentCmd::Run() {
    Required(services.resourcesLoader, "ResourcesLoader");
    platform::engine::Scene& scene = Required(services.scene, "Scene");
    config::ConfigManager& configs = Required(services.configManager.get(), "ConfigManager");
    DailyChallengeModeLogic& mode = Required(services.battleModeLogic, "DailyChallengeModeLogic");
    BattleField& field = Required(services.battleField, "BattleField");
    // Kept in a member because the load callbacks refer to samples inside this table, which must
    // stay alive until they answer.
    config = configs.GetConfig<config::DailyChallengeConfig>();
    Required(config.get(), "DailyChallengeConfig");
    const config::DungeonConfigInspector& base =
        Required(field.configCache.GetDungeonConfigInspector(), "DungeonConfigInspector");

    const std::vector<int32_t>& roundIds = mode.GetRoundIds();
    const auto n = static_cast<int32_t>(roundIds.size());
    // The run's layout lives with the battle scene, off its tree.
    platform::engine::SceneObject& holder = scene.CreateObject("DailyChallengeLayout");
    holder.SetActive(false);
    inspector = &holder.AddComponent<config::DailyChallengeConfigInspector>(base);
    // The stage list must exist before ids are set by index. Three rounds give three stages, two
    // gates and two activators.
    inspector->RebuildStageList(n);
    // A round whose sample does not arrive plays the stage the mode gave
    // it (the table's default stage for a sample it lacks).
    for (int32_t i = 0; i < n; ++i) inspector->AddStageGoalId(i, mode.Dungeon().stageIds.at(i));
    inspector->RebuildGates(n);
    inspector->RebuildStageActivators(n, *config);

    // Retain and the full count come before the first load, because a load may answer at once.
    // Take three rounds with the second sample unknown: stack goes from 1 to 3 and loadingStack
    // from 3 to 2. Finished below lowers stack to 2, the first answer leaves both at 1, and the
    // second brings loadingStack to 0, which builds the definition, and then stack to 0, which
    // ends the step.
    Retain();
    loadingStack = n;
    for (int32_t i = 0; i < n; ++i) {
        const config::DailyChallengeConfig::Sample* sample = nullptr;
        if (config->FindSampleById(roundIds[i], sample)) {
            LoadSample(i, *sample);
        } else {
            core::DLog::LogError(fmt::format("Daily challenge round {0}: no sample {1}", i + 1, roundIds[i]));
            --loadingStack;
        }
    }
    // With no rounds, or with unknown samples only, no callback will come, so the definition is
    // built here from the base stages.
    if (loadingStack < 1) Rebuild();
    // Gives up the 1 that stack started with, which kept early answers from ending the step while
    // loads were still being started.
    Finished();
}

void InitDailyChallengeBattleEnvironmentCmd::LoadSample(int32_t index, const config::DailyChallengeConfig::Sample& sample) {
    ++stack;
    // The loader may answer after the command is gone, so both callbacks test this weak pointer
    // before they touch any member.
    const std::weak_ptr<CommandBase> alive = weak_from_this();
    const std::string path = sample.spawner;
    services.resourcesLoader->Load(core::LoadAssetRequest(
        path,
        [this, alive, index, &sample, path](std::shared_ptr<const platform::engine::Asset> asset) {
            if (!alive.lock()) return;
            LoadedData loaded{index, &sample, nullptr};
            if (asset && asset->Kind() == platform::engine::AssetKind::Template)
                loaded.asset = services.scene->Instantiate(static_cast<const platform::engine::SceneTemplate&>(*asset)).Value();
            // An unusable sample is logged and still counts as answered below; if the exception
            // escaped, the counters would never reach zero and the sequence would stay held.
            try {
                OnLoaded(loaded);
            } catch (const std::exception& error) {
                core::DLog::LogError(fmt::format("Daily challenge sample '{0}': {1}", path, error.what()));
            }
            OnSampleAnswered();
        },
        [this, alive, path](const std::string& error) {
            if (!alive.lock()) return;
            core::DLog::LogError(fmt::format("Daily challenge sample '{0}' did not load: {1}", path, error));
            OnSampleAnswered();
        }));
}

// The checks come before any change to the layout, so a sample that throws leaves its round with
// the base stage and the stage id set in Run.
void InitDailyChallengeBattleEnvironmentCmd::OnLoaded(const LoadedData& loaded) {
    if (loaded.asset == nullptr) throw platform::Error("not a template");
    // The sample's objects stay where the layout's records point to them.
    loaded.asset->SetActive(false);
    const auto* sampleLayout = loaded.asset->GetComponent<config::DungeonConfigInspector>();
    if (sampleLayout == nullptr) throw platform::Error("no DungeonConfigInspector");
    if (sampleLayout->stages.empty()) throw platform::Error("no stage");
    inspector->AddStageGoalId(loaded.index, loaded.config->stageId);
    // The index fixed when the load started decides the place, so a sample for round 2 lands at
    // index 1 even if it arrives first.
    inspector->ImportStage(loaded.index, sampleLayout->stages.front());
    ++stagesLoaded;
}

void InitDailyChallengeBattleEnvironmentCmd::OnSampleAnswered() {
    if (--loadingStack < 1) Rebuild();
    Finished();
}

// An error is stored and not rethrown, so the caller still reaches Finished, which reports it.
void InitDailyChallengeBattleEnvironmentCmd::Rebuild() {
    BattleField& field = *services.battleField;
    try {
        field.dungeonConfig = services.battleModeLogic->BattleEnvironmentAssetsPath()->DungeonConfigAdapter(
            *services.configManager, inspector);
    } catch (const std::exception& error) {
        rebuildError = error.what();
        core::DLog::LogError(fmt::format("Daily challenge layout: {0}", rebuildError));
        return;
    }
    // The cache receives a plain pointer, so field.dungeonConfig has to keep the definition alive
    // while the cache is in use.
    field.configCache.CacheDungeonConfig(field.dungeonConfig.get());
    field.configCache.CacheDungeonConfigInspector(inspector);
}

// Acts once the last unit of work is done. A build error comes first, even if stages arrived;
// after that a single loaded stage is enough to go on, as the other rounds keep their base stages.
void InitDailyChallengeBattleEnvironmentCmd::Finished() {
    if (--stack > 0) return;
    if (!rebuildError.empty()) {
        LeaveWithError(fmt::format("the daily challenge's layout could not be built: {0}", rebuildError));
        return;
    }
    if (stagesLoaded > 0) {
        Release();
        return;
    }
    core::DLog::LogError("Daily challenge: no round's stage could be loaded");
    if (services.entryGiveBack != nullptr) {
        services.entryGiveBack->GiveBackEntry();
    } else {
        core::DLog::LogError("Daily challenge: nothing gives the entry back; it stays spent");
    }
    LeaveWithError("no round of the daily challenge could be loaded");
}

}  // namespace dungeon
