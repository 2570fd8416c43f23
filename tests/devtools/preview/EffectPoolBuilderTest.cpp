/*
 * Builds an effect pool from templates that were preloaded for skills plus those named in an
 * effect table, with loads that stay pending until the test delivers them. Build asks for the
 * table's paths, each answer arrives through the store, and the last one hands the finished pool
 * to the callback. Holding the answers back lets the tests choose their order, let one fail, or
 * destroy the builder while loads are still out.
 */
#include "devtools/preview/EffectPoolBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/EffectGameObjectItem.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/core/Thrown.h"
#include "support/dungeon/SetupDoubles.h"

namespace devtools::preview {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneTemplate;

// A pooled effect has the pool's item component with an initial size of 2; the other kind has an
// empty component list, which is what makes the builder pass it over.
std::shared_ptr<const SceneTemplate> Effect(const std::string& path, bool pooled) {
    const std::string components = pooled ? R"({"type": "EffectGameObjectItem", "initialSize": 2})" : "";
    return SceneTemplate::Parse(path, R"({"name": ")" + path + R"(", "components": [)" + components + "]}").Value();
}

// Only the path of each entry is filled in; the order, repeats and empty paths are kept as given.
skills::HackToolsForEffector EffectTable(const std::vector<std::string>& paths) {
    std::vector<skills::EffectEditorInfo> entries(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) entries[i].path = paths[i];
    return skills::HackToolsForEffector(std::move(entries));
}

// The skill preload holds "Fx/Slash" (pooled) and "Fx/Trail" (not pooled);
// the loads answer when the test says so.
class EffectPoolBuilderTest : public ::testing::Test {
protected:
    EffectPoolBuilderTest() {
        battle::RegisterEffectPoolComponents(registry);
        store->Add(Effect("Fx/Slash", true));
        store->Add(Effect("Fx/Trail", false));
        store->Add(Effect("Fx/Hit", true));
        store->Add(Effect("Fx/Glow", false));
        // The preload is requested and delivered in full here, so that the pending loads a test
        // counts later are the builder's own.
        preloadPool.Preload();
        store->DeliverAll();
    }

    // Builds over the table; the pool handed over, or null while none was.
    void Build(const skills::HackToolsForEffector& table) {
        builder = std::make_unique<EffectPoolBuilder>(preloadPool, loads.resources, table, scene);
        builder->Build([this](std::shared_ptr<battle::EffectPool> built) {
            // Counting the calls, rather than just keeping the pool, shows both a completion that
            // came too early and one that came twice.
            ++completions;
            pool = std::move(built);
        });
    }
    std::vector<std::string> PooledPaths() const {
        // Reads the pool without a check, so a test must first assert that the build has
        // completed.
        std::vector<std::string> paths;
        for (const auto& item : pool->EffectPrefabs()) paths.push_back(item.prefabPath);
        return paths;
    }

    dungeon_test::HeldLoads loads;
    test_support::QueuedAssetStore* store = loads.store;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    skills::PreloadPool preloadPool{loads.resources, [](const std::vector<std::string>&) {}, {"Fx/Slash", "Fx/Trail"}};
    std::unique_ptr<EffectPoolBuilder> builder;
    std::shared_ptr<battle::EffectPool> pool;
    int completions = 0;
};

TEST_F(EffectPoolBuilderTest, LoadsEachTablePathOnceAndPoolsThePooledTemplatesWhenTheLastArrives) {
    const auto table = EffectTable({"Fx/Hit", "", "Fx/Glow", "Fx/Hit"});
    Build(table);
    ASSERT_EQ(store->PendingCount(), 2u) << "the repeated path is asked once, the empty one never";
    // Pending loads stand in the order of the table: index 0 is "Fx/Hit" and index 1 is "Fx/Glow".
    // The later one is answered first, so completion must depend on how many loads are left, not
    // on which one arrives.
    store->Deliver(1);
    EXPECT_EQ(completions, 0) << "one load is still out";
    store->Deliver(0);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(PooledPaths(), (std::vector<std::string>{"Fx/Slash", "Fx/Hit"}))
        << "the preloaded templates first; the templates without the pool's item are left out";
    // The warmed copies are inactive root objects. "Fx/Slash" and "Fx/Hit" have an initial size of
    // 2 each, which makes 2 + 2 = 4; the two effects without the item add none.
    int warmed = 0;
    for (int i = 0; i < scene.RootCount(); ++i) warmed += scene.GetRoot(i)->ActiveSelf() ? 0 : 1;
    EXPECT_EQ(warmed, 4) << "two initial copies of each pooled effect, made and put back";
}

TEST_F(EffectPoolBuilderTest, ATableWithoutPathsHandsThePoolOverAtOnce) {
    // With no path to wait for, the callback runs inside Build itself. A table of empty strings
    // must behave like a table with no entries.
    for (const auto& table : {EffectTable({}), EffectTable({"", ""})}) {
        completions = 0;
        Build(table);
        EXPECT_EQ(store->PendingCount(), 0u);
        ASSERT_EQ(completions, 1);
        EXPECT_EQ(PooledPaths(), (std::vector<std::string>{"Fx/Slash"}));
    }
}

TEST_F(EffectPoolBuilderTest, AFailedLoadThrowsNamingThePathAndTheBuildNeverCompletes) {
    const auto table = EffectTable({"Fx/Hit", "Fx/Missing"});
    Build(table);
    ASSERT_EQ(store->PendingCount(), 2u);
    // The failure comes out of the delivery, not out of Build, which has already returned by then.
    EXPECT_EQ(test_support::ThrownBy([&] { store->Deliver(1); }),
              (test_support::Thrown{"InvalidOperationError", "Cannot load effect template 'Fx/Missing': "
                                                             "No template at 'Fx/Missing'"}));
    // The good load still arrives after the failed one, and must not bring the build to its
    // completion.
    store->Deliver(0);
    EXPECT_EQ(completions, 0);
}

TEST_F(EffectPoolBuilderTest, AnswersAfterTheBuilderIsGoneAreDropped) {
    const auto table = EffectTable({"Fx/Hit", "Fx/Missing"});
    Build(table);
    // The builder goes away with both loads pending. One of them would fail, so delivering them
    // shows that neither the completion nor the exception comes through once it is gone.
    builder.reset();
    store->DeliverAll();
    EXPECT_EQ(completions, 0);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace devtools::preview
