/*
 * Checks a pool that loads a list of asset paths, keeps the arrived items and reports once per
 * round, naming the paths that failed. The fixture's store holds each load back until a test
 * delivers or fails it by its index among the pending requests, which lets the tests choose the
 * arrival order. A round begins with Preload, and AddPreload replaces the current round with a
 * longer list and a new callback. The last tests cover the factory and the items the pool is built
 * from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pool/GameObjectItem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/PreloadPool.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneTemplate;

// A pool over a queued asset store: every load waits until the test answers
// it. The store knows the templates "Fx/A", "Fx/B" and "Fx/C".
class PreloadPoolTest : public ::testing::Test {
protected:
    PreloadPoolTest()
        : resources([this] {
              // The subsystem takes ownership of the store, and the fixture keeps a plain pointer
              // to steer it. That pointer is valid only as long as resources lives.
              auto made = std::make_unique<test_support::QueuedAssetStore>();
              store = made.get();
              return made;
          }) {
        // Must come before the templates are added, since store has to point to the created store
        // by then.
        resources.StartUp();
        for (const char* path : {"Fx/A", "Fx/B", "Fx/C"}) store->Add(SceneTemplate::Parse(path, "{}").Value());
    }

    PreloadPool::OnPreloadComplete Record() {
        // The callback writes into the fixture, which outlives the pools the tests create in their
        // bodies.
        return [this](const std::vector<std::string>& missing) { completions.push_back(missing); };
    }

    std::vector<std::string> ReadyPaths(const PreloadPool& pool) const {
        std::vector<std::string> paths;
        for (const auto& item : pool.ReadyItems()) paths.push_back(item->AssetPath());
        return paths;
    }

    // Declared before resources, so its null initialiser runs first and cannot overwrite the
    // pointer that the factory lambda sets.
    test_support::QueuedAssetStore* store = nullptr;
    core::ResourcesSubSystem resources;
    std::vector<std::vector<std::string>> completions;
};

TEST_F(PreloadPoolTest, AnEmptyListCompletesAtConstruction) {
    PreloadPool pool(resources, Record(), {});
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].empty());
    // The empty round was completed by the constructor, so this call must neither load nor report
    // again.
    pool.Preload();
    EXPECT_EQ(store->PendingCount(), 0u);
    EXPECT_EQ(completions.size(), 1u);

    int extended = 0;
    // An extension opens a new round even with an empty list, so its callback is due once more;
    // the second Preload after it must not repeat the call.
    pool.AddPreload({}, [&](const std::vector<std::string>&) { ++extended; });
    pool.Preload();
    pool.Preload();
    EXPECT_EQ(extended, 1) << "an extension with nothing to load completes at its Preload, once";
}

TEST_F(PreloadPoolTest, CompletesOnceWhenTheLastLoadArrivesInAnyOrder) {
    // Delivery orders by index among the pending requests.
    const std::vector<std::vector<std::size_t>> orders = {{0, 0, 0}, {2, 1, 0}, {1, 1, 0}};
    for (const auto& order : orders) {
        // One fixture serves all orders, so the reports of the previous pool have to go first.
        completions.clear();
        PreloadPool pool(resources, Record(), {"Fx/A", "Fx/B", "Fx/C"});
        EXPECT_EQ(store->PendingCount(), 0u) << "nothing loads before Preload";
        pool.Preload();
        pool.Preload();
        ASSERT_EQ(store->PendingCount(), 3u) << "a second Preload starts no new load";
        std::vector<std::string> arrived;
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_TRUE(completions.empty());
            // The path is read before the delivery, which takes the request out of the queue.
            arrived.push_back(store->PendingPath(order[i]));
            store->Deliver(order[i]);
        }
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_TRUE(completions[0].empty());
        EXPECT_EQ(ReadyPaths(pool), arrived) << "ready items keep the arrival order";
        EXPECT_EQ(pool.GetAssetByPath("Fx/B")->Path(), "Fx/B");
        // Once the round is complete, a further Preload neither loads nor reports again.
        pool.Preload();
        EXPECT_EQ(store->PendingCount(), 0u);
        EXPECT_EQ(completions.size(), 1u);
    }
}

TEST_F(PreloadPoolTest, AFailedLoadCountsAndCompletionNamesTheMissingPaths) {
    PreloadPool pool(resources, Record(), {"Fx/A", "Fx/Gone", "Fx/B", "Fx/Broken"});
    pool.Preload();
    test_support::LogCapture log;
    // This leaves Fx/A, Fx/B and Fx/Broken pending, so index 2 on the next line is Fx/Broken.
    store->Deliver(1);               // Fx/Gone: the store has no such template
    store->Fail(2, "disk on fire");  // Fx/Broken
    // Two of four loads have been answered, both with failure. Failures count towards completion,
    // so the pool now waits only for the other two.
    EXPECT_TRUE(completions.empty());
    store->DeliverAll();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0], (std::vector<std::string>{"Fx/Gone", "Fx/Broken"}));
    EXPECT_EQ(pool.MissingPaths(), completions[0]);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Failed to preload skill asset 'Fx/Gone': No template at 'Fx/Gone'",
                                        "Failed to preload skill asset 'Fx/Broken': disk on fire"}));
    EXPECT_EQ(ReadyPaths(pool), (std::vector<std::string>{"Fx/A", "Fx/B"}));
    // A path that failed is reported with the same error as one that was never listed or not yet
    // started.
    EXPECT_EQ(test_support::ThrownBy([&] { pool.GetAssetByPath("Fx/Gone"); }),
              (test_support::Thrown{"ArgumentError",
                                    "Cannot find preloaded asset of path 'Fx/Gone': the path may be missing from the "
                                    "definitions, or the preload was not started"}));
}

TEST_F(PreloadPoolTest, APathListedTwiceLoadsAndCountsTwice) {
    PreloadPool pool(resources, Record(), {"Fx/A", "Fx/A"});
    pool.Preload();
    ASSERT_EQ(store->PendingCount(), 2u);
    // The later request is answered first, so "first arrival" below means the order of answers and
    // not that of requests.
    store->Deliver(1);
    EXPECT_TRUE(completions.empty()) << "the first arrival of a doubled path is one of two";
    // Copied by value, so it stays usable when the second arrival makes the list of ready items
    // grow.
    const auto first = pool.ReadyItems().at(0);
    store->Deliver(0);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(ReadyPaths(pool), (std::vector<std::string>{"Fx/A", "Fx/A"}));
    EXPECT_EQ(pool.GetAssetByPath("Fx/A"), first->Template()) << "the first arrival answers";
}

TEST_F(PreloadPoolTest, AssetsAreFoundOnlyOnceArrivedAndByTheExactPath) {
    PreloadPool pool(resources, Record(), {"Fx/A"});
    const auto thrown = [&](const char* path) { return test_support::ThrownBy([&] { pool.GetAssetByPath(path); }); };
    EXPECT_EQ(thrown("Fx/A").kind, "ArgumentError") << "before Preload";
    pool.Preload();
    EXPECT_EQ(thrown("Fx/A").kind, "ArgumentError") << "before the load arrives";
    store->DeliverAll();
    EXPECT_EQ(pool.GetAssetByPath("Fx/A")->Path(), "Fx/A");
    EXPECT_EQ(thrown("fx/a").message,
              "Cannot find preloaded asset of path 'fx/a': the path may be missing from the definitions, or the "
              "preload was not started");
    // The store does know Fx/C, so the error shows that the lookup covers only the pool's own list
    // and does not fall back on the store.
    EXPECT_EQ(thrown("Fx/C").kind, "ArgumentError") << "never listed";
}

TEST_F(PreloadPoolTest, AddPreloadReloadsEveryPathAndDropsEarlierAnswers) {
    PreloadPool pool(resources, Record(), {"Fx/A", "Fx/B"});
    pool.Preload();
    store->Deliver(0);  // Fx/A arrives; Fx/B is still loading
    std::vector<std::vector<std::string>> later;
    // Replaces the running round: the arrived Fx/A is dropped and the outstanding Fx/B no longer
    // counts, though its request stays in the store.
    pool.AddPreload({"Fx/C"}, [&](const std::vector<std::string>& missing) { later.push_back(missing); });
    EXPECT_TRUE(pool.ReadyItems().empty());
    EXPECT_EQ(pool.AssetPaths(), (std::vector<std::string>{"Fx/A", "Fx/B", "Fx/C"}));
    // After the delivery of Fx/A the old Fx/B request has index 0. It must be taken out here, or
    // it would still stand in the queue that is counted below.
    store->Deliver(0);  // the earlier Fx/B answers the replaced round
    EXPECT_TRUE(pool.ReadyItems().empty());

    pool.Preload();
    ASSERT_EQ(store->PendingCount(), 3u) << "old paths load again";
    EXPECT_EQ(store->PendingPath(0), "Fx/A");
    EXPECT_EQ(store->PendingPath(2), "Fx/C");
    // Index 2 is Fx/C. After that index 0 is first Fx/A and then Fx/B, which gives the ready order
    // expected at the end.
    store->Deliver(2);
    store->Deliver(0);
    EXPECT_TRUE(later.empty());
    store->Deliver(0);
    EXPECT_EQ(later.size(), 1u);
    EXPECT_TRUE(completions.empty()) << "the replaced callback is never called";
    EXPECT_EQ(ReadyPaths(pool), (std::vector<std::string>{"Fx/C", "Fx/A", "Fx/B"}));
}

TEST_F(PreloadPoolTest, AnswersAfterThePoolIsGoneAreDropped) {
    {
        PreloadPool pool(resources, Record(), {"Fx/A"});
        pool.Preload();
    }
    store->DeliverAll();
    EXPECT_TRUE(completions.empty());
}

TEST_F(PreloadPoolTest, CompletionMayExtendThePool) {
    // An optional lets the callback name the pool before it is built. The list must not be empty,
    // because an empty one completes during construction, when the optional does not hold a pool
    // yet.
    std::optional<PreloadPool> pool;
    int secondRound = 0;
    pool.emplace(
        resources,
        [&](const std::vector<std::string>&) {
            // The callback replaces itself while it is running, so the pool has to be ready for a
            // new round before it reports the old one.
            pool->AddPreload({"Fx/B"}, [&](const std::vector<std::string>&) { ++secondRound; });
            pool->Preload();
        },
        std::vector<std::string>{"Fx/A"});
    pool->Preload();
    // Also answers the loads that the callback adds during delivery; the second round is complete
    // when this returns. Fx/A is loaded again in that round but appears once, as the first round's
    // items were dropped.
    store->DeliverAll();
    EXPECT_EQ(secondRound, 1);
    EXPECT_EQ(ReadyPaths(*pool), (std::vector<std::string>{"Fx/A", "Fx/B"}));
}

// Answers every load at once with a text asset of the asked path.
class TextAnsweringLoader final : public core::ResourcesLoader {
public:
    void Load(core::LoadAssetRequest request) override {
        // The answer comes inside Load, so the factory's callbacks run before Produce returns.
        request.onSuccess(std::make_shared<platform::engine::TextAsset>(request.resourcePath, "rows"));
    }
    platform::engine::AssetStore& Assets() override { return store; }

    test_support::QueuedAssetStore store;
};

TEST(AssetItemFactoryTest, RefusesOtherDefinitionsAndAssetsThatAreNoTemplates) {
    TextAnsweringLoader loader;
    std::vector<std::string> failed;
    // A load that succeeds with the wrong kind of asset must take the failure path. The success
    // callback therefore fails the test if it is ever called.
    AssetItemFactory factory(
        loader, [](AssetItem&, const core::pool::Definition&, int) { FAIL() << "a text is no template"; },
        [&](AssetItem& item, const core::pool::Definition&, int, const std::string& error) {
            failed.push_back(item.AssetPath() + ": " + error);
        });
    test_support::LogCapture log;
    const AssetDefinition definition(0, std::make_shared<AssetItem>("Fx/A"));
    // The definition's own item is returned even though its load failed; the failure is known only
    // through the callback and the log.
    EXPECT_EQ(factory.Produce(definition, 0).get(), definition.Item().get());
    EXPECT_EQ(failed, (std::vector<std::string>{"Fx/A: the asset is not a template"}));
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Failed to preload skill asset 'Fx/A': the asset is not a template"}));

    // A definition of another class is refused with an exception, unlike a failed load, which is
    // reported through the callback.
    const core::pool::GameObjectItemDefinition other(4, 1, false, nullptr);
    EXPECT_EQ(test_support::ThrownBy([&] { factory.Produce(other, 0); }),
              (test_support::Thrown{"ArgumentError", "Definition of id '4' is not an asset definition"}));
}

TEST(AssetItemTest, IsNeverActiveAndKnowsItsPath) {
    const auto loaded = SceneTemplate::Parse("Fx/A", "{}").Value();
    const AssetItem byPath("Fx/B");
    const AssetItem byTemplate(loaded);
    EXPECT_FALSE(byPath.IsActive());
    EXPECT_EQ(byPath.Template(), nullptr);
    // An item made from a template alone takes its path from the template.
    EXPECT_EQ(byTemplate.AssetPath(), "Fx/A");
    // The path given and the template's own path, Fx/A, may differ; the item does not replace or
    // refuse the template.
    EXPECT_EQ(AssetItem("Fx/C", loaded).Template(), loaded);
    const AssetDefinition definition(3, std::make_shared<AssetItem>("Fx/A"));
    EXPECT_EQ(definition.Id(), 3);
    EXPECT_EQ(definition.Size(), 1);
    EXPECT_TRUE(definition.Expandable());
    EXPECT_EQ(definition.Object(), definition.Item().get());
}

}  // namespace
}  // namespace skills
