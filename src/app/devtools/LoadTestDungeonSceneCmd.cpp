/*
 * Gives the developer test scenes their way in and the services they work with. LoadTestScene
 * registers the services and then asks the scene loader for the scene, while LoadSceneDirectly
 * goes to the scene manager instead. RegisterTestSceneServices fills one TestSceneServices object
 * with pointers and closures, many of which dispatch application signals, and publishes it through
 * core::Service. Several closures hold the application's binder by reference, so the binder must
 * outlive the registered object.
 */
#include "app/devtools/LoadTestDungeonSceneCmd.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "app/arena/ArenaDuelBattleMode.h"
#include "app/arena/ArenaSnapshotServices.h"
#include "app/assets/ToolAssetData.h"
#include "app/boot/GameInitController.h"
#include "app/context/StartCommand.h"
#include "app/login/CloudPlatform.h"
#include "app/login/CloudStartUpCommands.h"
#include "battle/templates/HeroRunData.h"
#include "config/dungeon/Dungeon.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/modes/arena/ArenaModeLogic.h"
#include "dungeon/signals/TowerSignals.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/devtools/DevBattleSeed.h"
#include "features/devtools/DevTools.h"
#include "features/devtools/scenes/DevSandbox.h"
#include "features/devtools/scenes/TestDungeonScene.h"
#include "features/devtools/TestDungeonTools.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/worldmap/WorldMapSignals.h"
#include "helpers/ResourceNames.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/inject/InjectionBinder.h"
#include "services/scenes/LoadSceneRequest.h"
#include "services/scenes/SceneLoader.h"
#include "services/scenes/SceneLoaderSubSystem.h"
#include "services/state/GameStaticData.h"
#include "services/startup/StartUpSignals.h"
#include "userdata/UserData.h"

namespace app {

LoadTestDungeonSceneCmd::LoadTestDungeonSceneCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder) {}

void LoadTestDungeonSceneCmd::Execute() {
    if (application_ == nullptr) throw std::logic_error("The test dungeon needs the application's binder");
    LoadTestScene(*application_, features::TestDungeonScene::kSceneName);
}

// Registration comes first, so the services are in place when the scene loads. They stay
// registered even if no loader is found, which is only logged.
void LoadTestScene(platform::inject::InjectionBinder& application, std::string_view sceneName) {
    RegisterTestSceneServices(application);
    const auto loader = application.TryGet<SceneLoader>();
    if (!loader) {
        core::DLog::LogError(fmt::format("There is no scene loader to load {0} with", sceneName));
        return;
    }
    loader->LoadScene(LoadSceneRequest::Plain(std::string(sceneName)));
}

// Each call builds a new object. The raw pointers in it are a snapshot of what is bound now, and
// those looked up with TryGet may be null; closures that query the binder see its bindings at the
// time they run.
void RegisterTestSceneServices(platform::inject::InjectionBinder& application) {
    auto services = std::make_shared<features::TestSceneServices>();
    const auto playState = application.TryGet<dungeon::GameStaticData>();
    services->playState = playState.get();
    services->configs = playState ? playState->GetConfigManager() : nullptr;
    services->progress = application.TryGet<dungeon::HeroProgress>().get();
    services->testDungeonTools = ToolAssetData::TestDungeonTools.get();
    services->devTools = ToolAssetData::DevTools.get();
    services->testDailyChallengeData = ToolAssetData::TestDailyChallengeData.get();
    // Only the check function is kept; the rest of the snapshot services made here is dropped.
    services->checkHero = ArenaSnapshotServices(&application, {}).check;
    // The sandbox receives the account before the validating signal does, and both get the same
    // shared object.
    services->useTestAccount = [&application](std::shared_ptr<userdata::UserData> account) {
        features::DevSandbox::UseAccount(account);
        application.Get<ValidateUserDataSignal>()->Dispatch(account);
    };
    // Leaving a battle a test scene enters leads back to that scene.
    const auto comeBackHere = [&application] {
        // The scene name is read when an entry closure runs, before that closure dispatches its
        // signal; afterwards the loader might already name another scene. Without a loader nothing
        // is recorded.
        if (const auto loader = application.TryGet<SceneLoader>())
            features::DevSandbox::ComeBackTo(loader->CurrentSceneName());
    };
    services->enterDungeon = [&application, comeBackHere](const config::Dungeon& node) {
        comeBackHere();
        // The world map's entry after its checks: the battle's seed, its
        // timings and the load, for the current account's hero.
        application.Get<features::EnterDungeonSignal>()->Dispatch(node.id);
    };
    services->enterTower = [&application, comeBackHere](std::shared_ptr<const config::BloodyTowerFloorInfo> floor) {
        comeBackHere();
        application.Get<dungeon::EnterBloodyTowerSignal>()->Dispatch(std::move(floor));
    };
    // The seed is drawn at the moment of entry, so each battle asks DevBattleSeed for its own; a
    // default BattleSeed goes out where none is bound.
    services->loadBattle = [&application, comeBackHere](std::shared_ptr<dungeon::IBattleModeLogic> mode) {
        comeBackHere();
        const auto seeds = application.TryGet<features::DevBattleSeed>();
        application.Get<dungeon::LoadDungeonSignal>()->Dispatch(std::move(mode), seeds ? seeds->Next() : dungeon::BattleSeed{});
    };
    // Captures a copy of loadBattle, which therefore has to be assigned above. The duel gets its
    // return scene and seed from there, and since the mode is built first, an exception while
    // building it leaves no return scene recorded.
    services->enterDuel = [&application, load = services->loadBattle](std::shared_ptr<battle::ArenaModeParameter> parameter) {
        load(MakeArenaDuelMode(application, std::move(parameter)));
    };
    services->enterDailyChallenge = [&application, comeBackHere](
                                        std::shared_ptr<const features::EnterDailyChallengeParameters> parameters) {
        comeBackHere();
        application.Get<features::EnterDailyChallengeSignal>()->Dispatch(std::move(parameters));
    };
    services->loadDevScene = [] {
        // Back at the developer scene no test battle is left to come back
        // from: the next one records the test scene that enters it.
        features::DevSandbox::TakeSceneToComeBackTo();
        LoadSceneDirectly(helpers::SceneName::DEV_SCENE);
    };
    services->loadTestScene = [](const std::string& scene) { LoadSceneDirectly(scene); };
    services->loadFirstScene = [] {
        if (GameInitController::instance == nullptr) {
            core::DLog::LogError("There is no boot controller to choose the first scene");
            return;
        }
        // Reached only when a boot controller exists, so a failed attempt leaves the sandbox as it
        // was.
        features::DevSandbox::Leave();
        GameInitController::instance->GoToFirstScene();
    };
    services->testLevelDesignTool = ToolAssetData::TestLevelDesignTool.get();
    services->resources = application.TryGet<core::ResourcesLoader>().get();
    services->equipmentVisuals = application.TryGet<dungeon::EquipmentVisualRules>().get();
    services->loadAIPrepareScene = [] { LoadSceneDirectly(helpers::SceneName::AI_PREPARE_SCENE); };
    // The cloud platform is looked up once, at registration, and kept alive by the capture; one
    // bound later is seen only after registering again. Its service is tested on every call.
    services->cloudDatabase = [cloud = application.TryGet<CloudPlatform>()](std::string_view url) -> platform::cloud::Database* {
        if (!cloud || !cloud->service) {
            core::DLog::LogError("The cloud is not available");
            return nullptr;
        }
        // A throwing lookup becomes a log line and null, the same answer as for a missing cloud,
        // so callers have one case to test. The pointer returned is to an object the service hands
        // out by reference and is not the caller's to delete.
        try {
            return &cloud->service->Database(url);
        } catch (const std::exception& error) {
            core::DLog::LogError(error.what());
            return nullptr;
        }
    };
    services->remoteConfig = SharedRemoteConfig(application);
    services->testRaidTool = ToolAssetData::TestRaidTool.get();
    // The answer is -1 both when there is no play state and when it is not the GameStaticData type
    // that knows the raid room: dynamic_cast on a null pointer gives null, so one test covers
    // both.
    services->lastRaidRoom = [playState] {
        const auto* game = dynamic_cast<const GameStaticData*>(playState.get());
        return game ? game->GetCurrentRaidDungeon() : -1;
    };
    services->enterRaid = [&application, comeBackHere](std::shared_ptr<const config::RaidBossConfig::Room> room,
                                                       std::shared_ptr<const dungeon::RaidTeamData> team) {
        comeBackHere();
        application.Get<features::EnterRaidBossSignal>()->Dispatch(std::move(room), std::move(team));
    };
    // This function runs again for each test scene loaded, so an earlier registration is removed
    // first. Publishing comes last, when every field has been filled.
    core::Service::Unset<features::TestSceneServices>();
    core::Service::Set<features::TestSceneServices>(services);
}

// Both failures, no scene manager and a load that is refused, are logged and not returned, so a
// caller cannot tell from this call whether the scene was loaded.
void LoadSceneDirectly(std::string_view sceneName) {
    platform::engine::SceneManager* scenes = GameSceneManager();
    if (scenes == nullptr) {
        core::DLog::LogError(fmt::format("There is no scene manager to load {0} with", sceneName));
        return;
    }
    if (const auto loaded = scenes->LoadScene(std::string(sceneName)); !loaded.Ok()) core::DLog::LogError(loaded.ErrorMessage());
}

}  // namespace app
