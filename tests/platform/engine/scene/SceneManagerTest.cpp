/*
 * Drives scene loading, both at once and in the background, from scene texts the tests put in a
 * store, and checks the outcome through root lookups, handles and the active scene's name. A
 * background load moves on only as the manager is updated, while objects a replacement removes are
 * freed by the scene's own flush. Tests make their own manager rather than sharing one, because
 * roots that exist before it are kept through later loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

class SceneManagerTest : public ::testing::Test {
protected:
    void AddScene(const std::string& name, const std::string& text) {
        store.Add(std::make_shared<platform::engine::TextAsset>("scenes/" + name, text));
    }
    // Roots are named by scene and index: "Next" with 2 roots gives Next0 and Next1, and 0 roots
    // gives the empty list. The name goes into the JSON unescaped, so it must hold no quotes or
    // backslashes.
    void AddScene(const std::string& name, int roots) {
        std::string list = "[";
        for (int i = 0; i < roots; ++i) list += (i ? ", " : "") + ("{\"name\": \"" + name + std::to_string(i) + "\"}");
        AddScene(name, list + "]");
    }

    // The scene refers to the registry, so the registry must be declared first to outlive it.
    test_support::QueuedAssetStore store;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

// A background load climbs over one tick per root (at least 3) to 0.9 and
// waits there for its activation; the tick after, the scene is in.
TEST_F(SceneManagerTest, ABackgroundLoadTakesATickPerRootAndWaitsForActivation) {
    struct Case {
        int roots;
        int ticksToReady;
    };
    // 0 and 2 roots fall under the floor of 3 ticks, 3 meets it, and 5 passes it, climbing by 0.18
    // a tick.
    for (const Case& c : {Case{0, 3}, Case{2, 3}, Case{3, 3}, Case{5, 5}}) {
        SCOPED_TRACE(c.roots);
        // A new manager per case starts without "Next" as its active scene, which the check before
        // activation relies on.
        platform::engine::SceneManager scenes(scene, store);
        AddScene("Next", c.roots);
        const auto load = scenes.LoadSceneAsync("Next");
        load->SetAllowSceneActivation(false);
        EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
        for (int tick = 1; tick <= c.ticksToReady; ++tick) {
            scenes.Update();
            EXPECT_FLOAT_EQ(load->Progress(), 0.9f * static_cast<float>(tick) / static_cast<float>(c.ticksToReady));
        }
        for (int tick = 0; tick < 5; ++tick) scenes.Update();
        EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
        EXPECT_FALSE(load->IsDone());
        EXPECT_NE(scenes.ActiveSceneName(), "Next");
        load->SetAllowSceneActivation(true);
        scenes.Update();
        EXPECT_TRUE(load->IsDone());
        EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
        EXPECT_EQ(scenes.ActiveSceneName(), "Next");
        if (c.roots > 0) {
            // Roots of earlier cases are still in the scene, but each case looks for a higher
            // index (1, 2, then 4), so a leftover cannot pass for the new root.
            EXPECT_NE(scene.FindRoot("Next" + std::to_string(c.roots - 1)), nullptr);
        }
    }
}

// Replacing a scene removes its roots and what was made at the root while
// it was current; roots older than the manager and the survivors stay.
TEST_F(SceneManagerTest, ReplacingASceneKeepsOnlyTheOlderRootsAndTheSurvivors) {
    const auto older = scene.CreateObject("Game").Handle();
    platform::engine::SceneManager scenes(scene, store);
    AddScene("First", 2);
    AddScene("Second", 1);
    std::vector<std::string> loaded;
    scenes.AddSceneLoaded([&loaded](const std::string& name) { loaded.push_back(name); });
    ASSERT_TRUE(scenes.LoadScene("First").Ok());
    const auto made = scene.CreateObject("MadeDuringFirst").Handle();
    SceneObject* survivor = scene.FindRoot("First1");
    scenes.DontDestroyOnLoad(*survivor);
    // Handles can still be asked after the flush has freed their objects, where references would
    // dangle.
    const auto kept = survivor->Handle();
    const auto gone = scene.FindRoot("First0")->Handle();

    ASSERT_TRUE(scenes.LoadScene("Second").Ok());
    scene.FlushDestroyed();
    EXPECT_TRUE(older.Alive());
    EXPECT_TRUE(kept.Alive());
    EXPECT_FALSE(gone.Alive());
    EXPECT_FALSE(made.Alive());
    EXPECT_NE(scene.FindRoot("Second0"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(SceneManagerTest, ASceneThatCannotBeReadNamesItsFileAndReplacesNothing) {
    platform::engine::SceneManager scenes(scene, store);
    AddScene("Here", 1);
    ASSERT_TRUE(scenes.LoadScene("Here").Ok());
    AddScene("Object", R"({"name": "NotAList"})");
    // A proper list whose first root has an unknown field, so the error must point at entry [0].
    AddScene("Broken", R"([{"name": "A", "colour": 1}])");
    struct Case {
        const char* name;
        const char* error;
    };
    for (const Case& c : {Case{"Nowhere", "Missing scene 'scenes/Nowhere'"},
                          Case{"Object", "Scene 'scenes/Object' is not a list of root objects"}}) {
        EXPECT_EQ(scenes.LoadScene(c.name).ErrorMessage(), c.error);
        const auto load = scenes.LoadSceneAsync(c.name);
        // Done without a single update: a load that fails this way never waits for a tick.
        EXPECT_TRUE(load->IsDone());
        EXPECT_EQ(load->Error(), c.error);
    }
    EXPECT_NE(scenes.LoadScene("Broken").ErrorMessage().find("scenes/Broken[0]"), std::string::npos);
    EXPECT_EQ(scenes.ActiveSceneName(), "Here");
    EXPECT_NE(scene.FindRoot("Here0"), nullptr);
}

TEST_F(SceneManagerTest, ADroppedLoadIsAbandoned) {
    platform::engine::SceneManager scenes(scene, store);
    AddScene("Next", 1);
    scenes.LoadSceneAsync("Next").reset();
    // Ten ticks are well past the three a one-root load needs, and activation was not held back,
    // so only dropping the load keeps the scene out.
    for (int tick = 0; tick < 10; ++tick) scenes.Update();
    EXPECT_EQ(scenes.ActiveSceneName(), "");
    EXPECT_EQ(scene.FindRoot("Next0"), nullptr);
}

}  // namespace GAME_FILE_LOCAL
