/*
 * Checks how effects and souls are brought into a battle scene. A spawn returns a proxy object at
 * once and asks the loader for the template; HeldLoader keeps that request, so a test decides
 * when, how often and in which order answers come. A success puts the effect under the proxy,
 * either from the pool named on the blackboard or made directly, and a failure runs the callback
 * without one. The soul tests build on the same fixture and use a recording view to read back how
 * each soul was started.
 */
#include "battle/effects/BattleEffects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSouls.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/SeededDraws.h"
#include "battle/SoulFlightView.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/EffectPool.h"
#include "core/BlackBoard.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/LogCapture.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using skills::EffectPathIndex;

// Keeps the load requests for the test to answer.
class HeldLoader final : public core::ResourcesLoader {
public:
    // Nothing is answered here and nothing is ever removed, so requests[n] stays the n-th load of
    // the test, counted from 0.
    void Load(core::LoadAssetRequest request) override { requests.push_back(std::move(request)); }
    platform::engine::AssetStore& Assets() override { return store; }

    std::vector<core::LoadAssetRequest> requests;
    test_support::QueuedAssetStore store;
};

// Builds a template of one object. The root "PooledHit" gives {"name": "PooledHit", "components":
// [{"type": "EffectGameObjectItem"}]}, while the root "Loose" gives just {"name": "Loose"}, which
// makes the effect an unpooled one.
std::shared_ptr<const platform::engine::SceneTemplate> Template(const std::string& path, const std::string& root) {
    // A root named "Pooled..." carries the pool's item component.
    const std::string item = root.starts_with("Pooled") ? R"(, "components": [{"type": "EffectGameObjectItem"}])" : "";
    auto parsed = platform::engine::SceneTemplate::Parse(path, R"({"name": ")" + root + R"(")" + item + "}");
    return parsed.Value();
}

class BattleEffectsTest : public ::testing::Test {
protected:
    BattleEffectsTest() : effectPaths(Paths()), effects(scene, loader, effectPaths, board, frames) {
        // The board gets a bare pointer; the pool member is what keeps the pool alive. The spawns
        // look the pool up through this entry, so it has to be set before the first one is
        // answered.
        board.SetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL, pool.get());
    }

    // Fills in the paths of two effects whose spawns are limited, HpPerHit and LifeSteal. The
    // table needs an entry for each index, so the others are there with no path set by the test.
    static skills::HackToolsForEffector Paths() {
        std::vector<skills::EffectEditorInfo> entries(skills::kEffectPathIndexCount);
        entries[static_cast<int>(EffectPathIndex::HpPerHit)].path = "Effect/HpPerHit";
        entries[static_cast<int>(EffectPathIndex::LifeSteal)].path = "Effect/LifeSteal";
        return skills::HackToolsForEffector(std::move(entries));
    }
    void Seconds(float seconds) {
        // Counts one frame as 0.02 s. Adding 0.5 before the cut rounds to the nearest step, so
        // 0.52 s gives 26 frames even if the float division lands just below 26.
        for (int steps = static_cast<int>(seconds / 0.02f + 0.5f); steps > 0; --steps) frames.Advance();
    }
    // Returns the proxy at once. The callback adds one entry to results when the load is answered:
    // the name of the effect itself, not of the proxy, or "failed", in which case the effect
    // pointer is not touched.
    SceneObject& Spawn(const std::string& path) {
        return effects.SpawnEffect(path, {1.0f, 2.0f, 0.0f}, [this](bool success, SceneObject* effect) {
            results.push_back(success ? effect->Name() : "failed");
        });
    }

    // Registers the pool's components while the scene member is being initialized, because the
    // scene and the pool are both built before the constructor body runs.
    static platform::engine::ComponentRegistry& PoolRegistry(platform::engine::ComponentRegistry& registry) {
        RegisterEffectPoolComponents(registry);
        return registry;
    }
    std::vector<std::string> Obtained() const {
        std::vector<std::string> names;
        for (const auto& item : pool->ShowAllGameObjectItems()) names.push_back(item->Owner().Name());
        return names;
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{PoolRegistry(registry)};
    core::BlackBoard board;
    FrameCounter frames;
    HeldLoader loader;
    skills::HackToolsForEffector effectPaths;
    std::shared_ptr<EffectPool> pool = EffectPool::Create(scene, {});
    // Built from the scene, loader, paths, board and frames, so it has to stay below all of them.
    BattleEffects effects;
    std::vector<std::string> results;
};

TEST_F(BattleEffectsTest, APooledEffectArrivesUnderItsProxy) {
    SceneObject& proxy = Spawn("Effect/Hit");
    EXPECT_EQ(proxy.Name(), "Proxy-Effect/Hit");
    EXPECT_EQ(proxy.GetTransform().Position(), (platform::engine::Vector3{1.0f, 2.0f, 0.0f}));
    ASSERT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loader.requests[0].resourcePath, "Effect/Hit");
    // The proxy is already named and placed while the load is open, but the callback has to wait
    // for the answer.
    EXPECT_TRUE(results.empty());
    loader.requests[0].onSuccess(Template("Effect/Hit", "PooledHit"));
    // The pool adds a number to the template's root name, 0 for the first copy.
    EXPECT_EQ(results, std::vector<std::string>{"PooledHit0"});
    EXPECT_EQ(Obtained(), std::vector<std::string>{"PooledHit0"});
    EXPECT_EQ(proxy.Name(), "PooledHit0-proxy");
    ASSERT_EQ(proxy.ChildCount(), 1);
    // A local position of zero puts the effect exactly where the proxy was placed.
    EXPECT_EQ(proxy.GetChild(0)->GetTransform().LocalPosition(), (platform::engine::Vector3{}));
}

TEST_F(BattleEffectsTest, AnUnpooledEffectIsMadeDirectlyAndReported) {
    test_support::LogCapture log;
    SceneObject& proxy = Spawn("Effect/Loose");
    loader.requests[0].onSuccess(Template("Effect/Loose", "Loose"));
    // The name has no number because this object did not come from the pool. It still arrives
    // under its proxy and counts as a success; the error only reports the missing setup.
    EXPECT_EQ(results, std::vector<std::string>{"Loose"});
    EXPECT_TRUE(Obtained().empty());
    EXPECT_EQ(proxy.ChildCount(), 1);
    EXPECT_TRUE(log.HasError("Effect 'Effect/Loose' is not configured to be pooled"));
}

TEST_F(BattleEffectsTest, AFailedLoadIsLoggedAndReported) {
    test_support::LogCapture log;
    Spawn("Effect/Missing");
    loader.requests[0].onFailure("not found");
    EXPECT_EQ(results, std::vector<std::string>{"failed"});
    EXPECT_TRUE(log.HasError("Error spawn effect for path Effect/Missing Error msg: not found"));
}

TEST_F(BattleEffectsTest, AnEmptyPathLoadsNothing) {
    // The caller gets a proxy even here, so the returned reference can be used without a check.
    SceneObject& proxy = Spawn("");
    EXPECT_EQ(proxy.Name(), "Proxy-");
    EXPECT_TRUE(loader.requests.empty());
}

TEST_F(BattleEffectsTest, AFourthFrequentEffectWithinTheCooldownIsABareProxy) {
    for (int i = 0; i < 3; ++i) Spawn("Effect/HpPerHit");
    EXPECT_EQ(loader.requests.size(), 3u);
    // 50 frames pass and the limit still holds, so the cooldown is longer than one second.
    Seconds(1.0f);
    SceneObject& bare = Spawn("Effect/HpPerHit");
    EXPECT_EQ(bare.Name(), "Proxy-Effect/HpPerHit");
    EXPECT_EQ(loader.requests.size(), 3u);  // nothing loaded, no callback to come
    Spawn("Effect/LifeSteal");              // its own count
    Spawn("Effect/Other");                  // not restricted
    EXPECT_EQ(loader.requests.size(), 5u);
    // The refused spawn was only 0.52 s ago, less than the cooldown, so this load also shows that
    // a refused spawn does not start the wait anew.
    Seconds(0.52f);  // 1.52 s after the first three
    Spawn("Effect/HpPerHit");
    EXPECT_EQ(loader.requests.size(), 6u);
}

TEST_F(BattleEffectsTest, FrequentEffectsAreFreeAtTheBattleStart) {
    // No frame has passed yet. Counts that were never used must not look like effects spawned a
    // moment ago.
    Spawn("Effect/HpPerHit");
    EXPECT_EQ(loader.requests.size(), 1u);
}

TEST_F(BattleEffectsTest, ALoadThatOutlivesItsProxyReportsFailure) {
    SceneObject& proxy = Spawn("Effect/Hit");
    // The proxy goes while its load is open. The later success then has nowhere to put the effect:
    // the pool hands out nothing, and the callback is still told, as a failure.
    SceneObject::Destroy(proxy);
    loader.requests[0].onSuccess(Template("Effect/Hit", "PooledHit"));
    EXPECT_EQ(results, std::vector<std::string>{"failed"});
    EXPECT_TRUE(Obtained().empty());
}

TEST_F(BattleEffectsTest, RecyclesPooledEffectsAndDestroysTheRest) {
    // Taken straight from the pool, without a load, so that Recycle() gets an object that is known
    // to be pooled.
    SceneObject& pooled = pool->Obtain("Effect/Spark", Template("Effect/Spark", "PooledSpark"));
    SceneObject& loose = scene.CreateObject("Spark");
    effects.Recycle(&pooled);
    effects.Recycle(&loose);
    // A null effect is accepted and ignored.
    effects.Recycle(nullptr);
    EXPECT_FALSE(pooled.ActiveSelf());
    EXPECT_FALSE(pooled.IsDestroyed());
    // Comparing addresses shows that the pool hands out the recycled object itself and not a new
    // copy.
    EXPECT_EQ(&pool->Obtain("Effect/Spark"), &pooled);
    EXPECT_TRUE(loose.IsDestroyed());
}

TEST_F(BattleEffectsTest, ARecycledProxyGivesItsPooledEffectBackForTheNextSpawn) {
    SceneObject& proxy = Spawn("Effect/Hit");
    loader.requests[0].onSuccess(Template("Effect/Hit", "PooledHit"));
    // Fetched now, because the proxy is destroyed by the recycling.
    SceneObject* effect = proxy.GetChild(0);
    SceneObject& loose = scene.CreateObject("Trail");
    // A second, unpooled child, to see that the children of one proxy are treated differently.
    loose.SetParent(&proxy);
    effects.Recycle(&proxy);
    EXPECT_TRUE(proxy.IsDestroyed());
    EXPECT_TRUE(loose.IsDestroyed()) << "only pooled effects are kept";
    EXPECT_FALSE(effect->IsDestroyed());
    EXPECT_FALSE(effect->ActiveSelf());
    // The effect has to leave the proxy before the proxy is destroyed, or it would be destroyed
    // along with it.
    EXPECT_EQ(effect->Parent(), nullptr);

    SceneObject& again = Spawn("Effect/Hit");
    // The path is loaded again although the pool holds a copy; the pool then reuses that copy, so
    // the name stays PooledHit0.
    loader.requests[1].onSuccess(Template("Effect/Hit", "PooledHit"));
    EXPECT_EQ(results, (std::vector<std::string>{"PooledHit0", "PooledHit0"}));
    EXPECT_EQ(Obtained(), std::vector<std::string>{"PooledHit0"}) << "no second copy made";
    EXPECT_EQ(again.GetChild(0), effect);
    EXPECT_TRUE(effect->ActiveSelf());
}

// A spawn's record is reused by later spawns: each answer reaches its own
// spawn, a reused record behaves as a fresh one (its path, proxy and
// callback are the new spawn's), and an answer that comes a second time, or
// after the record went to another spawn, does nothing.
TEST_F(BattleEffectsTest, EachAnswerReachesItsOwnSpawnOnceWhileRecordsAreReused) {
    test_support::LogCapture log;
    SceneObject& first = Spawn("Effect/LongerPathOfTheFirstSpawn");
    loader.requests[0].onFailure("gone");
    SceneObject& second = Spawn("Effect/Hit");  // takes the first's record
    SceneObject& third = Spawn("Effect/Spark");
    // A late success for the first spawn. If it were matched by record alone, it would put
    // PooledLong under the second proxy and use up that spawn's answer.
    loader.requests[0].onSuccess(Template("Effect/LongerPathOfTheFirstSpawn", "PooledLong"));
    loader.requests[0].onFailure("again");
    // The third is answered before the second, so answers can't be matched by their order either.
    loader.requests[2].onSuccess(Template("Effect/Spark", "PooledSpark"));
    loader.requests[1].onSuccess(Template("Effect/Hit", "PooledHit"));
    loader.requests[1].onFailure("after its success");
    // Six answers were given and three count: the first for each spawn, in the order they came.
    EXPECT_EQ(results, (std::vector<std::string>{"failed", "PooledSpark0", "PooledHit0"}));
    EXPECT_EQ(first.ChildCount(), 0);
    EXPECT_EQ(second.Name(), "PooledHit0-proxy");
    EXPECT_EQ(third.Name(), "PooledSpark0-proxy");
    EXPECT_TRUE(log.HasError("Error spawn effect for path Effect/LongerPathOfTheFirstSpawn Error msg: gone"));
    // A stale failure that reached the reused record would be logged under the second spawn's
    // path, which is why that text is looked for.
    EXPECT_FALSE(log.HasError("Error spawn effect for path Effect/Hit Error msg: again"));
    EXPECT_FALSE(log.HasError("after its success"));
}

TEST_F(BattleEffectsTest, ASpawnFromAnArrivalsCallbackGetsItsOwnAnswer) {
    // The callback spawns again while the first answer is still being delivered. The new spawn
    // must get its own record and not disturb the one in use.
    effects.SpawnEffect("Effect/Hit", {}, [this](bool success, SceneObject*) {
        results.push_back(success ? "outer" : "outer failed");
        Spawn("Effect/Spark");
    });
    loader.requests[0].onSuccess(Template("Effect/Hit", "PooledHit"));
    ASSERT_EQ(loader.requests.size(), 2u);
    loader.requests[1].onSuccess(Template("Effect/Spark", "PooledSpark"));
    EXPECT_EQ(results, (std::vector<std::string>{"outer", "PooledSpark0"}));
}

// Stands outside the fixture because the helper has to be destroyed in the middle of the test,
// with two loads open.
TEST(BattleEffectsLifetimeTest, AnswersAfterTheHelperIsGoneCallNothing) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    core::BlackBoard board;
    FrameCounter frames;
    HeldLoader loader;
    std::vector<skills::EffectEditorInfo> entries(skills::kEffectPathIndexCount);
    skills::HackToolsForEffector effectPaths(std::move(entries));
    int called = 0;
    auto effects = std::make_unique<BattleEffects>(scene, loader, effectPaths, board, frames);
    effects->SpawnEffect("Effect/Hit", {}, [&called](bool, SceneObject*) { ++called; });
    effects->SpawnEffect("Effect/Spark", {}, [&called](bool, SceneObject*) { ++called; });
    effects.reset();
    // A helper made later (perhaps where the old one was) is not the one
    // the answers name.
    BattleEffects later(scene, loader, effectPaths, board, frames);
    // One success and one failure, since both ways back have to notice that their helper is gone.
    loader.requests[0].onSuccess(Template("Effect/Hit", "PooledHit"));
    loader.requests[1].onFailure("late");
    EXPECT_EQ(called, 0);
}

// Records how it is started.
class RecordingSoulView final : public platform::engine::Component, public SoulFlightView {
public:
    void SetTarget(SceneObject* newTarget) override { target = newTarget; }
    void SetServices(SoulFlightServices given) override { services = std::move(given); }
    void StartEffect(SceneObject& effect, platform::engine::Vector3 offset, float startDelay, float moveDelay) override {
        fx = &effect;
        targetOffset = offset;
        delay = startDelay;
        delayMove = moveDelay;
    }

    SceneObject* target = nullptr;
    SoulFlightServices services;
    SceneObject* fx = nullptr;
    platform::engine::Vector3 targetOffset{};
    // Both delays start below zero, so a view that was never started fails the check for a delay
    // of at least 0.
    float delay = -1.0f;
    float delayMove = -1.0f;
};

// Adds souls to the effects fixture. The base is built first, so the registry, loader and effects
// are ready when the members here are made.
class BattleSoulsTest : public BattleEffectsTest {
protected:
    BattleSoulsTest() {
        // Lets a template name the recording view as a component type, which is how it gets onto
        // the soul objects.
        registry.Register("RecordingSoulView", [](SceneObject& object, const platform::engine::ComponentFields&) {
            object.AddComponent<RecordingSoulView>();
        });
        // The base leaves this path unset; without it the drop effect's proxy could not carry the
        // name checked below.
        effectPaths.UpdateEffectEditorInfo(EffectPathIndex::SoulDrop, "Effect/SoulDrop", {}, 0, 0, {}, {}, {});
        // Only the first soul's template is stored. DropSoul2() therefore finds none unless a test
        // adds it.
        AddSoulTemplate(std::string(BattleSouls::kSoulPath), R"({"name": "Soul", "components": [{"type": "RecordingSoulView"}]})");
    }
    void AddSoulTemplate(const std::string& path, const std::string& json) {
        loader.store.Add(platform::engine::SceneTemplate::Parse(path, json).Value());
    }
    // Looks at root objects only and picks those with the recording view, so the hero and the
    // effect proxies are left out.
    std::vector<RecordingSoulView*> Souls() const {
        std::vector<RecordingSoulView*> souls;
        for (int i = 0; i < scene.RootCount(); ++i) {
            if (auto* view = scene.GetRoot(i)->GetComponent<RecordingSoulView>()) souls.push_back(view);
        }
        return souls;
    }

    SeededDraws draws{7};
    BattleSouls souls{scene, loader, effects, effectPaths, draws, 7};
    SceneObject& hero = scene.CreateObject("Hero");
};

TEST_F(BattleSoulsTest, EachSoulFliesToTheTargetWithItsDropEffect) {
    souls.DropSoul({3.0f, 1.0f, 0.0f}, {0.0f, 1.2f, 0.0f}, &hero, 3);
    const auto thrown = Souls();
    ASSERT_EQ(thrown.size(), 3u);
    for (const RecordingSoulView* soul : thrown) {
        EXPECT_EQ(soul->target, &hero);
        EXPECT_EQ(soul->Owner().GetTransform().Position(), (platform::engine::Vector3{3.0f, 1.0f, 0.0f}));
        EXPECT_EQ(soul->targetOffset, (platform::engine::Vector3{0.0f, 1.2f, 0.0f}));
        EXPECT_GE(soul->delay, 0.0f);
        EXPECT_LE(soul->delay, 0.1f);
        // The move delay is the soul's own start delay plus 0.3, so a soul starting at 0.05 moves
        // at 0.35.
        EXPECT_FLOAT_EQ(soul->delayMove, soul->delay + 0.3f);
        ASSERT_NE(soul->fx, nullptr);
        // The effect's load is never answered here, so the soul is started with the proxy, still
        // under its first name.
        EXPECT_EQ(soul->fx->Name(), "Proxy-Effect/SoulDrop");
    }
    EXPECT_EQ(draws.Count(), 3) << "one battle draw per soul";
}

TEST_F(BattleSoulsTest, WithoutACountTwoToFourSoulsComeWithoutShiftingTheBattleDraws) {
    // The count is random, so 20 drops are made to try the range of 2 to 4 repeatedly.
    for (int drop = 0; drop < 20; ++drop) {
        const std::size_t before = Souls().size();
        const int32_t drawsBefore = draws.Count();
        souls.DropSoul({}, {}, &hero, 0);
        const std::size_t thrown = Souls().size() - before;
        EXPECT_GE(thrown, 2u);
        EXPECT_LE(thrown, 4u);
        // The count itself must not come from the battle draws: three souls would then cost four
        // draws, and later draws of the battle would shift.
        EXPECT_EQ(draws.Count() - drawsBefore, static_cast<int32_t>(thrown));
    }
}

TEST_F(BattleSoulsTest, SoulsStillFlyingWhenTheThrowerGoesGoWithIt) {
    std::vector<platform::engine::ObjectHandle> flying;
    {
        BattleSouls battleSouls{scene, loader, effects, effectPaths, draws, 7};
        battleSouls.DropSoul({}, {}, &hero, 2);
        // Handles are kept instead of the views, because they can still be asked once the objects
        // are gone.
        for (const RecordingSoulView* soul : Souls()) flying.push_back(soul->Owner().Handle());
    }
    // Without this check the loop below would also pass if no soul had been thrown.
    ASSERT_EQ(flying.size(), 2u);
    for (const auto& soul : flying) EXPECT_FALSE(soul.Alive()) << "a soul left behind would burst into effects long gone";
}

TEST_F(BattleSoulsTest, ANegativeCountThrowsNone) {
    // Unlike 0, which asks for a random count, a negative count means no souls and takes no draw.
    souls.DropSoul({}, {}, &hero, -2);
    EXPECT_TRUE(Souls().empty());
    EXPECT_EQ(draws.Count(), 0);
}

TEST_F(BattleSoulsTest, AMissingSoulTemplateIsLogged) {
    test_support::LogCapture log;
    souls.DropSoul2({}, {}, &hero, 2);
    EXPECT_TRUE(Souls().empty());
    EXPECT_TRUE(log.HasError("Soul template 'GUIPrefabs/Dungeon/Soul2' not found"));
}

TEST_F(BattleSoulsTest, ASoulTemplateWithoutAViewIsLogged) {
    test_support::LogCapture log;
    AddSoulTemplate(std::string(BattleSouls::kSoul2Path), R"({"name": "Soul2"})");
    souls.DropSoul2({}, {}, &hero, 1);
    EXPECT_TRUE(log.HasError("Soul template 'GUIPrefabs/Dungeon/Soul2' has no soul view"));
    // The template is found but unusable, and no object made from it may stay behind in the scene.
    EXPECT_EQ(scene.FindRoot("Soul2"), nullptr);
}

}  // namespace
}  // namespace battle
