/*
 * Draws the preload's services from the injection binder and the scene's blackboard, publishes the
 * hero's generated data, then starts the asset preload. Run retains the command before starting,
 * and the preload's callback ends the wait in one of two ways: a release, or an exit carrying the
 * failed paths. The command owns the preloader, while the callback refers back to the command only
 * weakly.
 */
#include "dungeon/setup/PreloadSkillPrefabCommand.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "av/sound/SoundManager.h"
#include "battle/templates/HeroRunData.h"
#include "config/fighters/HeroData.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/DailyChallengePoolCountsPort.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

PreloadSkillPrefab::Services PreloadSkillPrefabCommand::PreloadServicesOf(const platform::inject::InjectionBinder& binder) {
    const auto scene = BattleSceneServices::Of(binder);
    auto* runData = scene.board->GetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME);
    const auto staticData = binder.TryGet<GameStaticData>();
    // The values are positional, so their order must follow the fields of
    // PreloadSkillPrefab::Services. Those reduced with get() hand over no ownership, so something
    // else must keep these objects alive while the preload runs.
    return PreloadSkillPrefab::Services{
        runData ? runData->MainCharacterData() : nullptr,
        scene.board->GetEntry<platform::inject::InjectionBinder*>(DungeonService::INJECTION_BINDER),
        binder.TryGet<core::ResourcesLoader>().get(),
        scene.battleModeLogic,
        staticData ? staticData->GetConfigManager() : nullptr,
        scene.battleField->dungeonConfig.get(),
        scene.board,
        scene.board->GetEntry<core::RoutineRunner*>(DungeonService::Keys::ROUTINE_RUNNER),
        runData,
        binder.TryGet<HeroProgress>().get(),
        binder.TryGet<CosmeticWeaponPrefabLoadingOperation>().get(),
        binder.TryGet<DailyChallengePoolCounts>().get(),
        binder.TryGet<av::SoundManager>().get()};
}

PreloadSkillPrefabCommand::PreloadSkillPrefabCommand(const platform::inject::InjectionBinder& binder)
    : PreloadSkillPrefabCommand(Services{PreloadServicesOf(binder), BattleSceneServices::Of(binder).sceneLoader}) {}

void PreloadSkillPrefabCommand::Run() {
    const PreloadSkillPrefab::Services& preload = services.preload;
    userdata::MainCharacterData& hero = Required(preload.mainCharacterData.get(), "MainCharacterData");
    HeroProgress& progress = Required(preload.heroProgress, "HeroProgress");
    platform::inject::InjectionBinder& binder = Required(preload.injectionBinder, "InjectionBinder");
    Retain();
    std::shared_ptr<config::HeroData> heroData = progress.GenerateHeroData(hero, progress.Level(hero));
    // The check has to come before the bind, because moving the pointer into the binder leaves
    // heroData empty.
    Required(heroData.get(), "HeroData");
    binder.Bind<config::HeroData>().ToValue(std::move(heroData));

    // The preloader is a member of this command and is given the callback, so capturing a shared
    // pointer here could keep both alive in a cycle. If the command is gone when the callback
    // runs, lock() yields null and nothing happens.
    const std::weak_ptr<CommandBase> weakSelf = weak_from_this();
    preloader = PreloadSkillPrefab::Start(services.preload, [weakSelf](const std::vector<std::string>& missingPaths) {
        const auto self = std::static_pointer_cast<PreloadSkillPrefabCommand>(weakSelf.lock());
        if (!self) return;
        if (missingPaths.empty()) {
            self->Release();
            return;
        }
        // Two failed paths "a" and "b" become "a, b", used in both the log and the exit error.
        // This branch does not call Release itself.
        const std::string missing = fmt::format("{0}", fmt::join(missingPaths, ", "));
        core::DLog::LogError(fmt::format("Skill preload missing: {0}", missing));
        self->LeaveWithError(fmt::format("missing skill assets {0}", missing));
    });
}

}  // namespace dungeon
