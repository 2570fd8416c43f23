#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hub/MainSceneComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/json/Json.h"
#include "support/config/ContentCopy.h"

namespace GAME_FILE_LOCAL {

std::vector<std::string> Findings(const config::ContentSource& content) {
    platform::engine::MainThreadQueue queue;
    const std::unique_ptr<platform::engine::AssetStore> assets = content(queue);
    std::vector<std::string> found;
    ui::CheckMainSceneTemplates(*assets, [&found](std::string finding) { found.push_back(std::move(finding)); });
    return found;
}

// The shipped hub names a widget for every button of its click table and
// every playable hero has a background; a template without one button, or a
// missing background, is reported by name.
TEST(MainSceneContent, TheHubHoldsEveryButtonAndEveryBackground) {
    EXPECT_EQ(Findings(test_support::ShippedContent()), std::vector<std::string>{});
    test_support::ContentCopy copy;
    copy.EditJson("templates/GUIPrefabs/Main/MainScenePopup.json",
                  [](platform::json::Json& hub) { hub["components"][0].erase("btn_petPack"); });
    copy.Remove("GUITextures/BG/mainscreen_character3.json");
    EXPECT_EQ(Findings(copy.Source()),
              (std::vector<std::string>{"no hub background 'GUITextures/BG/mainscreen_character3'",
                                        "'GUIPrefabs/Main/MainScenePopup' names no widget for its button btn_petPack"}));
}

}  // namespace GAME_FILE_LOCAL
