/*
 * Runs the scene check over a small folder with planted faults and over the shipped data. Both
 * tests collect findings in a list: the first searches their messages, the second allows none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/SceneContentCheck.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/app/DeveloperToolComponents.h"
#include "support/platform/GameLayers.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// Matches a part of the message, so a test need not repeat its full wording.
bool Has(const std::vector<config::ContentFinding>& findings, const std::string& part) {
    for (const config::ContentFinding& finding : findings)
        if (finding.message.find(part) != std::string::npos) return true;
    return false;
}

// A scene the game loads by name that is missing, a loading scene without
// its screen and a scene naming a component nobody registers are findings.
TEST(SceneContentCheckTest, EveryFaultOfTheScenesIsAFinding) {
    test_support::TempFolder data;
    // The faults are a loading scene without its view, an unknown component in Main, and a Dungeon
    // scene that is simply not written.
    data.Write("scenes/LoadingScene.json", R"([{"name": "NoScreenHere"}])");
    data.Write("scenes/Main.json", R"([{"name": "Hub", "components": [{"type": "NoSuchComponent"}]}])");
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(data.Path(), queue);
    std::vector<config::ContentFinding> findings;
    app::SceneContentCheck(data.Path()).run(assets, findings);

    EXPECT_TRUE(Has(findings, "The game loads the scene 'Dungeon', which data/scenes/ lacks"));
    EXPECT_TRUE(Has(findings, "The scene 'LoadingScene' has no LoadingSceneView at its root"));
    EXPECT_TRUE(Has(findings, "NoSuchComponent"));
    // Main exists, so it must not also be reported as missing.
    EXPECT_FALSE(Has(findings, "'Main', which"));
}

// The shipped scenes build with the game's components.
TEST(SceneContentCheckTest, TheShippedScenesHaveNoFinding) {
    // The layers and the developer components are registered before the check; a component unknown
    // at that point would count as a finding.
    test_support::LoadGameLayers();
    const test_support::BoundDeveloperToolComponents developerTools;
    const std::filesystem::path data = std::filesystem::path(GAME_SOURCE_DIR) / "data";
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(data, queue);
    std::vector<config::ContentFinding> findings;
    app::SceneContentCheck(data).run(assets, findings);
    // Each finding becomes its own failure, so one run lists them all.
    for (const config::ContentFinding& finding : findings) ADD_FAILURE() << finding.message;
}

}  // namespace GAME_FILE_LOCAL
