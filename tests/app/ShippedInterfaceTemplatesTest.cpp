/*
 * Runs the interface template check over the repository's data folder, after loading the game
 * layers, and turns each finding into a separate test failure.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameComponents.h"
#include "dungeon/ui/InterfaceTemplateCheck.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/platform/GameLayers.h"

namespace GAME_FILE_LOCAL {

// The shipped interface templates, the menus' screens among them, all build
// with their parts.
TEST(InterfaceTemplateCheckTest, TheShippedTemplatesAreClean) {
    test_support::LoadGameLayers();
    const std::filesystem::path data = std::filesystem::path(GAME_SOURCE_DIR) / "data";
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(data, queue);
    // ADD_FAILURE does not end the test, so a single run lists all findings with their source and
    // message; an empty result passes.
    for (const auto& finding : dungeon::CheckInterfaceTemplates(data, assets, &app::RegisterCheckedTemplateComponents))
        ADD_FAILURE() << finding.source << ": " << finding.message;
}

}  // namespace GAME_FILE_LOCAL
