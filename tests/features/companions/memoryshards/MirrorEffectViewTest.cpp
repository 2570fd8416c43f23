/*
 * Checks how a mirror picture places its four shards, reorders their anchors and loads their
 * textures for a given hero group and mirror. The fixture builds the widgets by hand and connects
 * them to a table and a queued asset store, then each test calls UpdateTexture and reads the
 * results from the view's shard and iconQuestion handles. Faulty input is covered too: it is
 * logged by the view, or thrown by the layout itself.
 */
#include "features/companions/memoryshards/MirrorEffectView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TableFixtures.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Texture.h"
#include "support/core/LogCapture.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace GAME_FILE_LOCAL {

using features::MirrorEffectView;
using platform::engine::SceneObject;
using platform::engine::Vector2;

// Mirrors 1001 and 1002, four shards each, with pictures per hero.
constexpr const char* kMirrors = R"({
  "shards": {"1": {"mirror": 1001, "shard": 1, "node": "1_3_NORMAL", "rate": 20, "texturePath": {"character11": "Pic/A1", "character21": "Pic/A1"}},
             "2": {"mirror": 1001, "shard": 2, "node": "1_6_NORMAL", "rate": 20, "texturePath": {"character11": "Pic/A2", "character21": "Pic/A2"}},
             "3": {"mirror": 1001, "shard": 3, "node": "1_9_NORMAL", "rate": 20, "texturePath": {"character11": "Pic/A3", "character21": "Pic/A3"}},
             "4": {"mirror": 1001, "shard": 4, "node": "1_10_NORMAL", "rate": 20, "texturePath": {"character11": "Pic/A4", "character21": "Pic/A4"}},
             "5": {"mirror": 1002, "shard": 1, "node": "2_1_NORMAL", "rate": 20, "texturePath": {"character11": "Pic/B1"}},
             "6": {"mirror": 1002, "shard": 2, "node": "2_2_NORMAL", "rate": 20, "texturePath": {"character11": "Pic/B2"}},
             "7": {"mirror": 1002, "shard": 3, "node": "2_3_NORMAL", "rate": 20, "texturePath": {"character11": "Pic/B3"}},
             "8": {"mirror": 1002, "shard": 4, "node": "2_4_NORMAL", "rate": 20, "texturePath": {"character11": "Pic/B4"}}},
  "mirrors": {"1001": {"mirror": 1001, "available": true}, "1002": {"mirror": 1002, "available": true}}})";

class MirrorEffectViewTest : public ::testing::Test {
protected:
    // A mirror picture as the template makes it: four pictures and four anchors.
    MirrorEffectView& Visual() {
        // Each call builds a separate root, so one test can hold several views at once and compare
        // them.
        SceneObject& root = scene_.CreateObject("MirrorEffectView");
        auto& view = root.AddComponent<MirrorEffectView>();
        for (int i = 1; i <= 4; ++i) {
            SceneObject& picture = scene_.CreateObject("Shard" + std::to_string(i), &root);
            picture.AddComponent<platform::ui::Texture>();
            // shard and iconQuestion are filled in step, so index i - 1 in both belongs to shard
            // i.
            view.shard.push_back(picture.Handle());
            view.iconQuestion.push_back(scene_.CreateObject("Icon" + std::to_string(i), &root).Handle());
        }
        // The table and the store have to be set before UpdateTexture, which takes the shards and
        // their pictures from them.
        view.shards = table_;
        view.assets = &store_;
        return view;
    }
    void Picture(const std::string& path, float width, float height) {
        store_.Add(std::make_shared<platform::engine::TextAsset>(
            path, R"({"size": [)" + std::to_string(width) + ", " + std::to_string(height) + R"(], "color": "FFFFFF"})"));
    }
    // Drops z, so positions compare as the two-dimensional values a layout defines.
    static Vector2 LocalXY(const platform::engine::ObjectHandle& handle) {
        const auto at = handle.Get()->GetTransform().LocalPosition();
        return {at.x, at.y};
    }

    // Declared before the scene, which is constructed from it; members are initialised in this
    // order.
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    test_support::QueuedAssetStore store_;
    std::shared_ptr<const config::MemoryShardConfig> table_ = config_test::LoadTable<config::MemoryShardConfig>(kMirrors);
};

TEST_F(MirrorEffectViewTest, EachHeroGroupLaysTheShardsOutByItsOwnLayout) {
    struct Case {
        int32_t groupId;
        Vector2 firstShard;
        // The anchor (as the template orders them) the first shard's button goes to.
        std::size_t firstAnchor;
    };
    // Group 2 is the one that swaps anchors: its first shard takes the template's second anchor.
    // Mirror 1001 lists pictures for character11 and character21 only, yet groups 3 to 5 must
    // still be laid out.
    const Case cases[] = {{1, {-265.98f, 0.0f}, 0}, {2, {19.33f, -95.0f}, 1}, {3, {-330.0f, 0.0f}, 0},
                          {4, {-330.0f, 0.0f}, 0},   {5, {-330.0f, 0.0f}, 0}};
    for (const Case& c : cases) {
        MirrorEffectView& view = Visual();
        // Copied before the update, since UpdateTexture reorders iconQuestion and the template's
        // order would be lost.
        const std::vector<platform::engine::ObjectHandle> anchors = view.iconQuestion;
        view.UpdateTexture(c.groupId, 1, 1001);
        EXPECT_EQ(LocalXY(view.shard[0]), c.firstShard) << "group " << c.groupId;
        EXPECT_EQ(view.iconQuestion[0].Get(), anchors[c.firstAnchor].Get()) << "group " << c.groupId;
    }
}

TEST_F(MirrorEffectViewTest, TwoMirrorsOfAHeroShareTheLayoutAndDifferInTheirPictures) {
    // The two sizes differ in both dimensions, so a widget sized from the wrong picture would
    // show.
    Picture("Pic/A1", 240, 300);
    Picture("Pic/B1", 100, 80);
    MirrorEffectView& first = Visual();
    first.UpdateTexture(1, 1, 1001);
    MirrorEffectView& second = Visual();
    // Pic/B1 is listed under character11 alone, so group 1 with second argument 1 has to resolve
    // to that key.
    second.UpdateTexture(1, 1, 1002);
    EXPECT_EQ(LocalXY(first.shard[2]), LocalXY(second.shard[2]));
    const auto* a = first.shard[0].Get()->GetComponent<platform::ui::Texture>();
    const auto* b = second.shard[0].Get()->GetComponent<platform::ui::Texture>();
    // Fatal, because the paths are read through these pointers next.
    ASSERT_TRUE(a->mainTexture && b->mainTexture);
    EXPECT_EQ(a->mainTexture->path, "Pic/A1");
    EXPECT_EQ(b->mainTexture->path, "Pic/B1");
    EXPECT_FLOAT_EQ(a->width, 240.0f) << "sized to its picture";
    EXPECT_FLOAT_EQ(b->height, 80.0f);
}

TEST_F(MirrorEffectViewTest, ALayoutFaultIsLoggedAndThePictureStays) {
    struct Case {
        int32_t groupId;
        int32_t mirrorId;
        const char* logged;
    };
    // Group 6 has no layout, and mirror 1999 is absent from kMirrors, hence its 0 pictures.
    const Case cases[] = {{6, 1001, "Undifnied Character Mirror with groupId : 6"},
                          {1, 1999, "Mirror 1999 has 0 pictures for more picture widgets"}};
    for (const Case& c : cases) {
        // A fresh capture per case keeps the first case's error from satisfying the second.
        test_support::LogCapture log;
        MirrorEffectView& view = Visual();
        view.UpdateTexture(c.groupId, 1, c.mirrorId);
        EXPECT_TRUE(log.HasError(c.logged)) << c.logged;
        // The fault must not hide or disable the object: the view stays active after logging.
        EXPECT_TRUE(view.Owner().ActiveSelf());
    }
    // Built without anchors, as the position lookup under test does not need them to reject shard
    // 5 of four.
    const MirrorEffectView::Character1MirrorConfig layout(std::vector<platform::engine::ObjectHandle>{});
    EXPECT_THROW(
        {
            try {
                layout.Mirror1001().GetShardPosition(5);
            } catch (const std::exception& error) {
                // The message is checked here because EXPECT_THROW sees the type alone; the
                // rethrow below is what lets it see the exception at all.
                EXPECT_STREQ(error.what(), "Undifined shard position: 5");
                throw;
            }
        },
        std::exception);
}

}  // namespace GAME_FILE_LOCAL
