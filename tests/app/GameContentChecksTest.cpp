#include "app/GameContentChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/hub/MainScenePopup.h"
#include "app/hub/challengemap/ChallengeMapPopup.h"
#include "features/dailychallenge/screens/DailyChallengePopup.h"
#include "features/worldmap/WorldmapPopup.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/config/ContentCopy.h"
#include "ui/dialogs/TooltipPopup.h"

namespace GAME_FILE_LOCAL {

// What the game's checks of `source` find in the folder.
std::vector<std::string> FindingsOf(const std::string& source, const std::filesystem::path& folder) {
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(folder, queue);
    std::vector<config::ContentFinding> findings;
    for (const config::AssetCheck& check : app::GameContentChecks(folder.string(), {}))
        if (check.source == source) check.run(assets, findings);
    std::vector<std::string> messages;
    for (const config::ContentFinding& finding : findings) messages.push_back(finding.message);
    return messages;
}

// The shipped store catalogue with one edit.
void EditCatalogue(test_support::ContentCopy& copy, const std::function<void(platform::json::Json&)>& edit) {
    std::ifstream in(test_support::ShippedContentFolder() / "store/catalogue.json");
    std::ostringstream text;
    text << in.rdbuf();
    platform::json::Json catalogue = platform::json::Parse(text.str());
    edit(catalogue);
    copy.Write("store/catalogue.json", catalogue.dump(1));
}

void RemoveTemplate(test_support::ContentCopy& copy, const char* path) {
    copy.Remove(std::string("templates/") + path + ".json");
}

// Takes the key's line out of every language's texts.
void RemoveText(test_support::ContentCopy& copy, const std::string& key) {
    for (const auto& entry : std::filesystem::directory_iterator(test_support::ShippedContentFolder() / "i18n")) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        std::ostringstream kept;
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key + " =", 0) != 0) kept << line << '\n';
        in.close();
        copy.Write("i18n/" + entry.path().filename().string(), kept.str());
    }
}

// Each owner's content check is in the game's list under its own source: a
// template or text of its own that goes missing is found there, and the
// shipped content gives that source nothing.
TEST(GameContentChecksTest, EachOwnersCheckFindsItsOwnBrokenContent) {
    struct Case {
        const char* source;
        std::function<void(test_support::ContentCopy&)> breakIt;
        std::string finding;
    };
    const std::vector<Case> cases = {
        {"menu dialogs", [](auto& c) { RemoveTemplate(c, ui::TooltipPopup::kTemplatePath); },
         "no template 'GUIPrefabsLocal/Popups/TooltipPopup'"},
        {"menu dialogs", [](auto& c) { RemoveText(c, "REQUIRED_LEVEL_FORMAT"); },
         "no text for 'REQUIRED_LEVEL_FORMAT'"},
        {"main scene", [](auto& c) { RemoveTemplate(c, ui::MainScenePopup::kTemplatePath); },
         "no template 'GUIPrefabs/Main/MainScenePopup'"},
        {"main scene", [](auto& c) { RemoveText(c, "MISSION"); }, "no text for 'MISSION'"},
        {"challenge map", [](auto& c) { RemoveTemplate(c, ui::ChallengeMapPopup::kTemplatePath); },
         "no template 'GUIPrefabs/Popups/ChallengeMapPopup'"},
        {"challenge map", [](auto& c) { RemoveText(c, "CHALLENGE_MAP_POPUP_TITLE"); },
         "no text for 'CHALLENGE_MAP_POPUP_TITLE'"},
        {"world-map screens", [](auto& c) { RemoveTemplate(c, features::WorldmapPopup::kTemplatePath); },
         "no template 'GUIPrefabs/WorldMap/WorldmapPopup'"},
        {"daily-challenge screens", [](auto& c) { RemoveTemplate(c, features::DailyChallengePopup::kTemplatePath); },
         "no template 'GUIPrefabs/Challenge/DailyChallengePopup'"},
        {"store catalogue", [](auto& c) { EditCatalogue(c, [](auto& t) { t["products"].erase("crystal_101"); }); },
         "The product tables sell 'crystal_101', which the catalogue lacks"},
        {"store catalogue",
         [](auto& c) {
             EditCatalogue(c, [](auto& t) { t["products"]["crystal_999"] = t["products"]["crystal_101"]; });
         },
         "The catalogue's 'crystal_999' is in no product table"},
        {"store catalogue", [](auto& c) { EditCatalogue(c, [](auto& t) { t["products"]["crystal_102"].erase("price"); }); },
         "The store catalogue's product 'crystal_102' needs a price of at least 0, a currency and a text"},
        {"store catalogue", [](auto& c) { c.Remove("store/catalogue.json"); }, "Missing the store's catalogue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finding);
        EXPECT_EQ(FindingsOf(c.source, test_support::ShippedContentFolder()), std::vector<std::string>{});
        test_support::ContentCopy copy;
        c.breakIt(copy);
        EXPECT_EQ(FindingsOf(c.source, copy.WholeFolder()), std::vector<std::string>{c.finding});
    }
}

}  // namespace GAME_FILE_LOCAL
