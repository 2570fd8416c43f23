/*
 * Builds the signals that lead out of a battle, each with one listener that does the work when the
 * signal is dispatched. MainSceneLoad and WorldMapAsMainScene both end in LoadMainScene, while
 * NodeBattleStart looks up the node and passes a new battle to the load signal. The signals are
 * returned unbound, so binding them is the caller's part. The listeners capture the binder by
 * reference and look services up at dispatch, not at construction.
 */
#include "app/standins/StandInWinExits.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "app/demo/NodeOneDemonstration.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

namespace {

// Serves both as the name the scene logic reports and as the one compared with the loader's
// current scene; the two must agree for the early return in LoadMainScene to work.
constexpr const char* kMainScene = "Main";

// The main scene has nothing of its own to build yet.
class StandInMainScene final : public dungeon::SceneLogic {
public:
    const std::string& SceneName() const override { return name; }
    void OnStartLoad() override {}
    void LoadDirect() override {}
    void Unload() override {}

private:
    // SceneName returns a reference, so the string has to live in the object; returning the
    // literal there would refer to a temporary.
    std::string name = kMainScene;
};

void LoadMainScene(platform::inject::InjectionBinder& binder, bool showModel, std::function<void()> onFinish) {
    const auto loader = binder.TryGet<dungeon::SceneLoader>();
    // In this case the action is not run, since the main scene was not reached.
    if (!loader) {
        core::DLog::LogError("There is no scene loader to go back to the main scene");
        return;
    }
    // With "Main" already current no request is made, so showModel has no effect and the action
    // runs inside the caller's dispatch.
    if (loader->CurrentSceneName() == kMainScene) {
        if (onFinish) onFinish();
        return;
    }
    dungeon::LoadSceneRequest request;
    request.sceneLogic = std::make_shared<StandInMainScene>();
    request.onFinish = std::move(onFinish);
    request.enableTip = true;
    request.showLoadingScene = showModel ? dungeon::LoadingSceneType::Model : dungeon::LoadingSceneType::Static;
    request.autoDestroyLoadingScene = false;
    request.minTime = 1.0f;
    request.enableInterstitialAds = false;
    loader->LoadScene(std::move(request));
}

}  // namespace

std::shared_ptr<dungeon::CheckAndLoadMainSceneSignal> MainSceneLoad(platform::inject::InjectionBinder& binder) {
    auto signal = std::make_shared<dungeon::CheckAndLoadMainSceneSignal>();
    signal->AddListener([&binder](bool showModel, const std::function<void()>& onFinish, bool) {
        // The signal lends onFinish by reference; passing it by value makes a copy that the load
        // request can own after the dispatch has returned. The signal's last argument is ignored.
        LoadMainScene(binder, showModel, onFinish);
    });
    return signal;
}

std::shared_ptr<dungeon::ShowNodeInfoPopupSignal> NodeBattleStart(
    platform::inject::InjectionBinder& binder, std::function<std::shared_ptr<config::ConfigManager>()> configManager,
    std::function<userdata::MainCharacterData*()> currentHero) {
    auto signal = std::make_shared<dungeon::ShowNodeInfoPopupSignal>();
    // The two sources are moved into the listener and asked again at each dispatch, so a battle
    // starts for whoever is the hero at that time.
    signal->AddListener([&binder, configManager = std::move(configManager),
                         currentHero = std::move(currentHero)](int32_t nodeId, bool) {
        const auto configs = configManager ? configManager() : nullptr;
        const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
        const config::Dungeon* node = dungeons ? dungeons->GetDungeonInfo(nodeId) : nullptr;
        userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr;
        // If both are missing, the message names the node, as that is tested first.
        if (node == nullptr || hero == nullptr) {
            core::DLog::LogError(fmt::format("Node {0} cannot be played: {1}", nodeId,
                                             node == nullptr ? "the dungeon table has no such node" : "there is no hero"));
            return;
        }
        core::DLog::Log(fmt::format("The node's popup is not in the game yet; node {0} starts at once", nodeId));
        // The account owns the hero and the registry the row; both outlive the battle.
        const std::shared_ptr<userdata::MainCharacterData> played(std::shared_ptr<void>(), hero);
        // The played pointer shares an empty owner: it is not null and points at the hero, but it
        // counts no references and deletes nothing.
        binder.Get<dungeon::LoadDungeonSignal>()->Dispatch(MakeWorldMapAdventureMode(binder, *node, played),
                                                           std::nullopt);
    });
    return signal;
}

std::shared_ptr<dungeon::ShowWorldmapPopupSignal> WorldMapAsMainScene(platform::inject::InjectionBinder& binder) {
    auto signal = std::make_shared<dungeon::ShowWorldmapPopupSignal>();
    signal->AddListener([&binder](const dungeon::ShowWorldmapParameter&) {
        core::DLog::Log("The world map is not in the game yet; the player goes back to the main scene");
        // The parameter of the request is ignored; true picks the model loading screen, and the
        // null action means nothing runs on arrival.
        LoadMainScene(binder, true, nullptr);
    });
    return signal;
}

}  // namespace app
