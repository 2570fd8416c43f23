/*
 * Puts two directory stores behind one, the overlay asked first and the content after it, and
 * checks who answers. A test may add or replace files before it calls Store(), which makes both
 * inner stores from the folders as they are then. Both are given the fixture's one queue, so later
 * loads from either side are answered by a single drain.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/resources/OverlayAssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

// Content with an overlay: the overlay changes the hero table and the hit
// effect and adds a map; the rest is the content's.
class OverlayAssetStoreTest : public ::testing::Test {
protected:
    OverlayAssetStoreTest() {
        Write(content, "config/Hero.json", "content heroes");
        Write(content, "config/Monster.json", "content monsters");
        Write(content, "templates/Fx/Hit.json", R"({"name": "ContentHit"})");
        Write(overlay, "config/Hero.json", "overlay heroes");
        Write(overlay, "templates/Fx/Hit.json", R"({"name": "OverlayHit"})");
        Write(overlay, "templates/Map/Bench.json", R"({"name": "Bench"})");
    }

    static void Write(const test_support::TempFolder& folder, const std::string& relative, const std::string& text) {
        const auto path = folder.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Makes the stores afresh at each call and returns the result in place, without a move. The
    // overlay is the first argument, and that order is what gives it precedence.
    OverlayAssetStore Store() {
        return OverlayAssetStore(std::make_unique<DirectoryAssetStore>(overlay.Path(), queue),
                                 std::make_unique<DirectoryAssetStore>(content.Path(), queue));
    }

    test_support::TempFolder content;
    test_support::TempFolder overlay;
    MainThreadQueue queue;
};

TEST_F(OverlayAssetStoreTest, WhatTheOverlayHoldsComesFromItAndTheRestFromTheContent) {
    OverlayAssetStore store = Store();
    EXPECT_EQ(store.Load<TextAsset>("config/Hero")->Text(), "overlay heroes");
    EXPECT_EQ(store.Load<TextAsset>("config/Monster")->Text(), "content monsters");
    EXPECT_EQ(store.Load<SceneTemplate>("Fx/Hit")->Name(), "OverlayHit");
    EXPECT_EQ(store.Load<SceneTemplate>("Map/Bench")->Name(), "Bench");
    EXPECT_EQ(store.Load<TextAsset>("config/Shop"), nullptr) << "in neither";
}

TEST_F(OverlayAssetStoreTest, LaterLoadsAreAnsweredFromTheSameFolderAsLoadsAtOnce) {
    OverlayAssetStore store = Store();
    std::vector<std::string> answers;
    // One path is in both folders, one in the content alone and one in neither; the last must be
    // answered once, as a failure.
    for (const char* path : {"config/Hero", "config/Monster", "config/Shop"}) {
        store.LoadAssetAsync(path, AssetKind::Text, [&answers](AssetResult result) {
            if (!result.Ok()) {
                answers.push_back("failed");
                return;
            }
            answers.push_back(std::static_pointer_cast<const TextAsset>(result.Value())->Text());
        });
    }
    queue.Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"overlay heroes", "content monsters", "failed"}));
}

TEST_F(OverlayAssetStoreTest, TheTemplatesOfBothAreListedOnceInPathOrder) {
    Write(content, "templates/Map/Aisle.json", R"({"name": "Aisle"})");
    // Differs from the overlay's Map/Bench only by case, so the two are one template and are
    // listed once, in the overlay's spelling.
    Write(content, "templates/map/bench.json", R"({"name": "ContentBench"})");
    EXPECT_EQ(Store().TemplatePaths(), (std::vector<std::string>{"Fx/Hit", "Map/Aisle", "Map/Bench"}));
}

TEST_F(OverlayAssetStoreTest, AMalformedOverlayFileFailsRatherThanFallingThrough) {
    // Replaces the sound file the fixture wrote. The content still has a good Fx/Hit, so a store
    // that took a malformed file for a missing one would answer with it and hide the damage.
    Write(overlay, "templates/Fx/Hit.json", "{ not json");
    const test_support::LogCapture log;
    OverlayAssetStore store = Store();
    EXPECT_FALSE(store.LoadAsset("Fx/Hit", AssetKind::Template).Ok());
    EXPECT_FALSE(store.LoadAsset("../config/Hero", AssetKind::Text).Ok()) << "a refused path stays refused";
}

}  // namespace GAME_FILE_LOCAL
