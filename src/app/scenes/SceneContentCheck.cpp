/*
 * Builds a content check that loads each scene file of the data folder the way the game would and
 * reports what goes wrong as findings. The returned check only captures the folder; the work
 * happens when it is called with an asset store and a findings list. It then loads the interface
 * atlases, registers the game's components, compares the scene files with the names the game
 * loads, and builds the scenes one after another. Problems are appended to the list and do not
 * stop the run, so one pass can report several broken scenes.
 */
#include "app/scenes/SceneContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameComponents.h"
#include "dungeon/setup/LoadDungeonCmd.h"
#include "dungeon/ui/InterfaceTemplateCheck.h"
#include "helpers/ResourceNames.h"
#include "features/heroroster/LoadCharacterSelectionScreenCmd.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "services/loading/LoadingSceneView.h"
#include "services/scenes/SceneLoader.h"

namespace app {

namespace {

constexpr const char* kSource = "scenes";

// The scenes the game loads by name.
constexpr const char* kNamedScenes[] = {SceneLoader::kLoadingScene, SceneLoader::kMainScene,
                                        dungeon::LoadDungeonCmd::kSceneName,
                                        features::LoadCharacterSelectionScreenCmd::kSceneName};

// Whether the build has the scene's components: a release build leaves out
// the developer scenes' (the developer scene, the AI entry screen, the skill
// preview and every test scene, named "Test...").
bool BuiltHere(const std::string& scene) {
#ifdef GAME_DEVELOPER_TOOLS
    (void)scene;
    return true;
#else
    constexpr std::string_view kDeveloperScenes[] = {helpers::SceneName::DEV_SCENE, helpers::SceneName::AI_PREPARE_SCENE,
                                                      "SkillPreview"};
    // The prefix test is case-sensitive and covers the whole family: "TestArena" is left out,
    // "ArenaTest" is kept.
    return !scene.starts_with("Test") &&
           std::find(std::begin(kDeveloperScenes), std::end(kDeveloperScenes), scene) == std::end(kDeveloperScenes);
#endif
}

std::vector<std::string> SceneNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing; the list stays empty and each scene in kNamedScenes is then reported as lacking.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "scenes", error))
        if (entry.is_regular_file() && entry.path().extension() == ".json" && BuiltHere(entry.path().stem().string()))
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps the findings in the same order from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

void CheckScenes(const std::filesystem::path& folder, platform::engine::AssetStore& assets,
                 std::vector<config::ContentFinding>& findings) {
    platform::ui::AtlasLibrary atlases;
    // A missing atlas is a finding of its own; the scenes are built anyway.
    dungeon::LoadInterfaceAtlases(folder, atlases, findings);
    // The registry and the atlases are shared by all scenes below and declared before them, so
    // they outlive each one.
    platform::engine::ComponentRegistry registry;
    RegisterGameComponents(registry, assets, atlases);
    const std::vector<std::string> names = SceneNames(folder);
    for (const char* named : kNamedScenes)
        if (std::find(names.begin(), names.end(), named) == names.end())
            findings.push_back({kSource, fmt::format("The game loads the scene '{0}', which data/scenes/ lacks", named)});
    for (const std::string& name : names) {
        // A fresh scene per name keeps one scene's objects from counting as another's roots.
        platform::engine::Scene scene(registry);
        platform::engine::SceneManager scenes(scene, assets);
        if (auto built = scenes.LoadScene(name); !built.Ok()) {
            findings.push_back({kSource, built.ErrorMessage()});
            continue;
        }
        // Only root objects are searched: a LoadingSceneView on a child does not satisfy the
        // check.
        if (name == SceneLoader::kLoadingScene) {
            bool found = false;
            for (int index = 0; index < scene.RootCount(); ++index)
                found = found || scene.GetRoot(index)->GetComponent<LoadingSceneView>() != nullptr;
            if (!found) findings.push_back({kSource, "The scene 'LoadingScene' has no LoadingSceneView at its root"});
        }
        // Counting upwards relies on Destroy leaving the root list unchanged until FlushDestroyed
        // runs.
        for (int index = 0; index < scene.RootCount(); ++index)
            platform::engine::SceneObject::Destroy(*scene.GetRoot(index));
        scene.FlushDestroyed();
    }
}

}  // namespace

config::AssetCheck SceneContentCheck(std::filesystem::path dataFolder) {
    // The lambda owns its folder path, so the check can run after the caller's path is gone.
    return {kSource, [folder = std::move(dataFolder)](platform::engine::AssetStore& assets,
                                                      std::vector<config::ContentFinding>& findings) {
                CheckScenes(folder, assets, findings);
            }};
}

}  // namespace app
