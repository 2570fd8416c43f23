/*
 * Drives an EffectPool in a real scene: instances are handed out by path, by template or through
 * the skill engine's interface, then come back by Return or when their ParticleAutoReturnToPool
 * ends them. The fixture owns a manual clock, the scene and the shared routine host, and Ticks
 * advances them together in steps of 0.02 s. The lifetime checks run every 0.1 s, so five ticks
 * make one check, and the tick counts in the tests follow from that. Instance names are the path
 * plus a running number, which the tests use to tell a new instance from a reused one.
 */
#include "battle/effects/EffectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "av/AvComponents.h"
#include "av/effects/ParticleAutoReturnToPool.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "core/Errors.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/loop/RoutineFramePool.h"
#include "platform/engine/loop/RoutineScheduler.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

constexpr float kTick = 0.02f;

// A template that does not parse fails the running test with the parser's message. Parsing does
// not look at whether a component type exists, which the warm-up test relies on for its broken
// template.
std::shared_ptr<const SceneTemplate> EffectTemplate(const std::string& path, const std::string& json) {
    auto parsed = SceneTemplate::Parse(path, json);
    EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    return parsed.Value();
}

// A pooled effect template: its item, a lifetime and optional extra components and children.
std::shared_ptr<const SceneTemplate> Pooled(const std::string& path, float timeToLive = 5.0f, int initialSize = 1,
                                            const std::string& more = "") {
    // The extra text is placed inside the components array right behind the last component, so it
    // has to start with a comma. A negative timeToLive means no fixed lifetime: the effect ends
    // with its particles.
    return EffectTemplate(path, R"({"name": ")" + path + R"(", "components": [{"type": "EffectGameObjectItem", "initialSize": )" +
                                    std::to_string(initialSize) + R"(}, {"type": "ParticleAutoReturnToPool", "timeToLive": )" +
                                    std::to_string(timeToLive) + "}" + more + "]}");
}

// Has no EffectGameObjectItem, so the pool refuses it.
std::shared_ptr<const SceneTemplate> Loose(const std::string& path) {
    return EffectTemplate(path, R"({"name": ")" + path + R"("})");
}

// A battle scene with its pool and the shared routine runner, stepped in 20 ms ticks.
class EffectPoolTest : public ::testing::Test {
protected:
    // The host of the routines is shared by the whole process. It is pointed at this fixture's
    // clock before a test can start a routine on it.
    EffectPoolTest() {
        core::KRELCoroutiner::UseTime(time_);
        RegisterEffectPoolComponents(registry_);
        av::RegisterComponents(registry_);
    }
    // Runs before the members are destroyed, so the host and its routines are gone while the clock
    // and the scene they use still exist. The next test then starts with a host of its own.
    ~EffectPoolTest() override { core::KRELCoroutiner::DestroyHost(); }

    // The fixture keeps a reference too, so the pool outlives the test's local pointer. As the
    // last member it is released before the scene.
    std::shared_ptr<EffectPool> Make(std::vector<PrefabItem> prefabs) {
        pool_ = EffectPool::Create(scene_, std::move(prefabs));
        return pool_;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so the scene and the routines see the time of this tick.
            // Destroyed objects are flushed last, which lets a test look for them right after
            // Ticks returns.
            time_.Advance(kTick);
            scene_.Update(kTick);
            core::KRELCoroutiner::Host().ResumeFrame();
            scene_.FlushDestroyed();
        }
    }

    platform::engine::ManualMonotonicClock clock_;
    platform::engine::ManualTimeSource time_{clock_};
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    std::shared_ptr<EffectPool> pool_;
};

// The instances come back in the order third, first, second, yet the next Obtain gives the first.
// Reuse follows the order in which they were made, not the order of their return.
TEST_F(EffectPoolTest, HandsOutNewInstancesWhileAllAreInUseThenReusesTheFirstMade) {
    auto pool = Make({{"Fx/Hit", Pooled("Fx/Hit")}});
    SceneObject& first = pool->Obtain("Fx/Hit");
    SceneObject& second = pool->Obtain("Fx/Hit");
    SceneObject& third = pool->Obtain("Fx/Hit");
    EXPECT_EQ(first.Name(), "Fx/Hit0");
    EXPECT_EQ(second.Name(), "Fx/Hit1");
    EXPECT_EQ(third.Name(), "Fx/Hit2");
    pool->Return(third);
    pool->Return(first);
    pool->Return(second);
    EXPECT_FALSE(first.ActiveSelf());
    SceneObject& again = pool->Obtain("Fx/Hit");
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.ActiveSelf());
    EXPECT_EQ(pool->ShowAllGameObjectItems().size(), 3u);
}

// The skill engine's interface takes a template the pool was not created with and registers it on
// the spot. Fx/Spark0 is still in use when the path is asked for afterwards, so that call makes
// Fx/Spark1.
TEST_F(EffectPoolTest, ObtainsByTemplateAndForTheSkillEngineAtAPosition) {
    const auto hit = Pooled("Fx/Hit");
    auto pool = Make({{"Fx/Hit", hit}});
    EXPECT_EQ(pool->Obtain(*hit).Name(), "Fx/Hit0");

    const skills::SceneObjectTemplate spark("Fx/Spark", Pooled("Fx/Spark"));
    skills::EffectPool& forSkills = *pool;
    SceneObject* placed = forSkills.Obtain(spark, {1.0f, 2.0f, 0.0f});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), "Fx/Spark0");
    EXPECT_EQ(placed->GetTransform().Position(), (platform::engine::Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(pool->Obtain("Fx/Spark").Name(), "Fx/Spark1");  // registered on demand
}

TEST_F(EffectPoolTest, RefusesWhatItDoesNotKnowWithItsMessages) {
    test_support::LogCapture log;
    const auto loose = Loose("Fx/Loose");
    auto pool = Make({{"Fx/Loose", loose}, {"Fx/Hit", Pooled("Fx/Hit")}});
    // A template without the item is logged and skipped at creation; it does not stop the pool
    // from being made.
    EXPECT_TRUE(log.HasError("Effect 'Fx/Loose' does not have component 'EffectGameObjectItem'"));

    struct Case {
        const char* name;
        std::function<void()> obtain;
        const char* message;
    };
    // The first two cases ask for something not registered, by path and by template, and get
    // different messages. The third tries to register a loose template on demand, which throws the
    // text that is merely logged at creation.
    const Case cases[] = {
        {"unknown path", [&] { pool->Obtain("Fx/Missing"); },
         "Prefab with path 'Fx/Missing' not presented in pool. Maybe it has not been added yet."},
        {"skipped template", [&] { pool->Obtain(*loose); },
         "Prefab name Fx/Loose not presented in pool. May be EffectGameObjectItem has not been added to it."},
        {"not pooled on demand", [&] { pool->Obtain("Fx/Other", Loose("Fx/Other")); },
         "Effect 'Fx/Other' does not have component 'EffectGameObjectItem'"},
    };
    for (const Case& c : cases) {
        try {
            c.obtain();
            ADD_FAILURE() << c.name << ": nothing thrown";
        } catch (const core::ArgumentError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
    }
    SceneObject& loosed = scene_.CreateObject("NotPooled");
    EXPECT_THROW(pool->Return(loosed), core::ArgumentError);  // "Returning item is null"
    // None of the refused calls may leave an instance behind.
    EXPECT_EQ(pool->ShowAllGameObjectItems().size(), 0u);
}

// Ids are counted from 1 and a skipped template uses none up: Fx/Loose is refused, so Fx/Hit gets
// id 1 and its repetition keeps it. Were an id taken from the position in the list, the gaps left
// by the skipped and repeated entries could give a new template an id already in use.
TEST_F(EffectPoolTest, IdsComeFromACounterAndARepeatedPathKeepsItsFirstTemplate) {
    test_support::LogCapture log;
    const auto firstHit = Pooled("Fx/Hit");
    const auto secondHit = Pooled("Fx/Hit", 1.0f);
    auto pool = Make({{"Fx/Loose", Loose("Fx/Loose")}, {"Fx/Hit", firstHit}, {"Fx/Hit", secondHit},
                      {"Fx/Burst", Pooled("Fx/Burst")}});
    EXPECT_TRUE(log.HasError("Effect 'Fx/Hit' is listed twice; it keeps id 1"));
    // Registered on demand after a skipped and a repeated entry, the new
    // template gets an id of its own, not one of the known ones.
    EXPECT_EQ(pool->Obtain("Fx/Spark", Pooled("Fx/Spark")).Name(), "Fx/Spark0");
    EXPECT_EQ(pool->Obtain("Fx/Burst").Name(), "Fx/Burst0");
    // A lifetime of 5 s shows that the first template was kept, as the second one has 1 s. The
    // second has a known path, but it is a different template object, so asking for it by template
    // is refused.
    EXPECT_EQ(pool->Obtain("Fx/Hit").GetComponent<av::ParticleAutoReturnToPool>()->timeToLive, 5.0f);
    EXPECT_THROW(pool->Obtain(*secondHit), core::ArgumentError);
}

// An initial size of 0 still makes one instance, so each template is tried at least once.
// Fx/Broken has a size of 2 but is listed once among the failures, and the templates before it
// keep their instances.
TEST_F(EffectPoolTest, WarmsEachTemplateItsInitialSizeAndAtLeastOnceNamingFailures) {
    test_support::LogCapture log;
    auto pool = Make({{"Fx/None", Pooled("Fx/None", 5.0f, 0)},
                      {"Fx/Three", Pooled("Fx/Three", 5.0f, 3)},
                      {"Fx/Broken", Pooled("Fx/Broken", 5.0f, 2, R"(, {"type": "NoSuchComponent"})")}});
    const EffectPool::WarmupResult warmed = pool->Warmup();
    std::vector<std::string> names;
    for (const auto& instance : warmed.instances) names.push_back(instance.prefabPath + ":" + instance.instance->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Fx/None:Fx/None0", "Fx/Three:Fx/Three0", "Fx/Three:Fx/Three1",
                                               "Fx/Three:Fx/Three2"}));
    EXPECT_EQ(warmed.failedPaths, std::vector<std::string>{"Fx/Broken"});
    EXPECT_TRUE(log.HasError("Effect 'Fx/Broken' cannot be warmed up"));
    for (const auto& instance : warmed.instances) pool->Return(*instance.instance);
    // Index 0 is Fx/None0, so index 1 is Fx/Three0. After all were returned it is the first made
    // of its template and thus the next one handed out.
    EXPECT_EQ(&pool->Obtain("Fx/Three"), warmed.instances[1].instance);
}

// The limit counts the living instances of one template. Each further Obtain throws, but the error
// is logged at the first refusal alone, so a busy battle does not flood the log.
TEST_F(EffectPoolTest, StopsAtSixtyFourInstancesOfATemplateAndSaysSoOnce) {
    test_support::LogCapture log;
    auto pool = Make({{"Fx/Hit", Pooled("Fx/Hit")}});
    std::vector<SceneObject*> made;
    for (int i = 0; i < EffectPool::kMaxInstancesPerTemplate; ++i) made.push_back(&pool->Obtain("Fx/Hit"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            pool->Obtain("Fx/Hit");
            ADD_FAILURE() << "a 65th instance was made";
        } catch (const core::InvalidOperationError& error) {
            EXPECT_EQ(std::string(error.what()), "Pooled objects count for id '1' reach maximum of '64'");
        }
    }
    EXPECT_EQ(log.CountErrors("Effect 'Fx/Hit' has 64 instances in use; no more are made"), 1);
    // A returned instance can be handed out again although the limit is reached, because nothing
    // new has to be made.
    pool->Return(*made[10]);
    EXPECT_EQ(&pool->Obtain("Fx/Hit"), made[10]);

    // An instance destroyed with what it followed no longer counts.
    SceneObject::Destroy(*made[20]);
    scene_.FlushDestroyed();
    EXPECT_EQ(pool->Obtain("Fx/Hit").Name(), "Fx/Hit64");
    EXPECT_EQ(pool->ShowAllGameObjectItems().size(), 64u);
    EXPECT_THROW(pool->Obtain("Fx/Hit"), core::InvalidOperationError);
}

TEST_F(EffectPoolTest, UpdateListAddsOnlyNewPathsAndRebuildsThePool) {
    auto pool = Make({{"Fx/Hit", Pooled("Fx/Hit")}});
    SceneObject& before = pool->Obtain("Fx/Hit");
    pool->Return(before);
    // Fx/Hit is known already, so its new template with 1 s is dropped, and the 5 s checked below
    // come from the old one. Only Fx/Burst is added to the list.
    pool->UpdateList({{"Fx/Hit", Pooled("Fx/Hit", 1.0f)}, {"Fx/Burst", Pooled("Fx/Burst")}});
    ASSERT_EQ(pool->EffectPrefabs().size(), 2u);
    EXPECT_EQ(pool->EffectPrefabs()[1].prefabPath, "Fx/Burst");
    EXPECT_TRUE(pool->ShowAllGameObjectItems().empty());
    SceneObject& after = pool->Obtain("Fx/Hit");
    EXPECT_NE(&after, &before);  // the old instances are no longer tracked
    EXPECT_EQ(after.GetComponent<av::ParticleAutoReturnToPool>()->timeToLive, 5.0f);
    EXPECT_EQ(pool->Obtain("Fx/Burst").Name(), "Fx/Burst0");
}

// A pause needs both halves: the list for effects handed out earlier, and the listener for those
// handed out while it lasts. The listener is told of new and reused instances alike.
TEST_F(EffectPoolTest, ThePauseSeesEarlierEffectsAndThoseHandedOutWhileItListens) {
    auto pool = Make({{"Fx/Hit", Pooled("Fx/Hit")}});
    SceneObject& early = pool->Obtain("Fx/Hit");
    ASSERT_EQ(pool->ShowAllGameObjectItems().size(), 1u);
    EXPECT_EQ(&pool->ShowAllGameObjectItems()[0]->Owner(), &early);

    std::vector<std::string> seen;
    const core::ListenerHandle listening =
        pool->ListenToObtaining([&](EffectGameObjectItem& item) { seen.push_back(item.Owner().Name()); });
    // While the listener is registered, the first call makes Fx/Hit1 and the second reuses the
    // returned Fx/Hit0. The call after unlistening makes Fx/Hit2 unseen. Four hand-outs in total
    // thus give three entries in the list.
    pool->Obtain("Fx/Hit");
    pool->Return(early);
    pool->Obtain("Fx/Hit");
    pool->UnlistenToObtaining(listening);
    pool->Obtain("Fx/Hit");
    EXPECT_EQ(seen, (std::vector<std::string>{"Fx/Hit1", "Fx/Hit0"}));
    EXPECT_EQ(pool->ShowAllGameObjectItems().size(), 3u);  // one entry an instance
}

// The action is dropped once it has run. If it stayed, the second return of the same instance
// would undo a change that belonged to the previous use.
TEST_F(EffectPoolTest, AnUndoActionRunsOnceAtTheNextReturn) {
    auto pool = Make({{"Fx/Hit", Pooled("Fx/Hit")}});
    SceneObject& effect = pool->Obtain("Fx/Hit");
    int undone = 0;
    effect.GetComponent<EffectGameObjectItem>()->SetUndoAction([&] { ++undone; });
    pool->Return(effect);
    EXPECT_EQ(undone, 1);
    pool->Return(pool->Obtain("Fx/Hit"));
    EXPECT_EQ(undone, 1);
}

// 2 s are 100 ticks of 0.02 s, or 20 checks. After 99 ticks the twentieth check is still one tick
// away, so the effect must be active.
TEST_F(EffectPoolTest, ALifetimeOfTwoSecondsEndsAtTheTwentiethCheck) {
    auto pool = Make({{"Fx/Hit", Pooled("Fx/Hit", 2.0f)}});
    SceneObject& effect = pool->Obtain("Fx/Hit");
    Ticks(99);  // 19 checks of 0.1 s and most of the 20th
    EXPECT_TRUE(effect.ActiveSelf());
    Ticks(1);
    EXPECT_FALSE(effect.ActiveSelf());
    EXPECT_EQ(&pool->Obtain("Fx/Hit"), &effect);
}

TEST_F(EffectPoolTest, WithoutALifetimeEndsAtTheFirstCheckAfterItsParticlesDied) {
    // Alive for duration + start delay + start lifetime = 0.25 s: the checks
    // at 0.1 and 0.2 s find it alive, the one at 0.3 s does not.
    const std::string particles =
        R"(, {"type": "ParticleSystem", "duration": 0.1, "startDelay": 0.05, "startLifetime": 0.1})";
    auto pool = Make({{"Fx/Burst", Pooled("Fx/Burst", -1.0f, 1, "")}, {"Fx/Ring", Pooled("Fx/Ring", -1.0f, 1, particles)}});
    SceneObject& bare = pool->Obtain("Fx/Burst");
    SceneObject& ring = pool->Obtain("Fx/Ring");
    Ticks(5);
    EXPECT_FALSE(bare.ActiveSelf());  // no particle effect at all: gone at the first check
    EXPECT_TRUE(ring.ActiveSelf());
    Ticks(5);
    EXPECT_TRUE(ring.ActiveSelf());
    Ticks(5);
    EXPECT_FALSE(ring.ActiveSelf());
}

// Spark is over after 0.1 + 0.1 = 0.2 s, while Glow loops. After 50 ticks, which is 1 s, Glow
// alone keeps the effect alive; once it is stopped, the next check within five ticks ends the
// effect.
TEST_F(EffectPoolTest, ParticlesOfChildrenKeepTheEffectAliveWhileOneLoops) {
    auto looping = EffectTemplate("Fx/Aura", R"({"name": "Aura", "components": [{"type": "EffectGameObjectItem"},
        {"type": "ParticleAutoReturnToPool"}], "children": [
        {"name": "Spark", "components": [{"type": "ParticleSystem", "duration": 0.1, "startLifetime": 0.1}]},
        {"name": "Glow", "active": false, "components": [{"type": "ParticleSystem", "looping": true}]}]})");
    auto pool = Make({{"Fx/Aura", looping}});
    SceneObject& aura = pool->Obtain("Fx/Aura");
    auto* autoReturn = aura.GetComponent<av::ParticleAutoReturnToPool>();
    // The list has to include inactive children, because a child may be switched on later in the
    // effect's life, as happens here.
    ASSERT_EQ(autoReturn->GetParticle().size(), 2u);  // the inactive child's too
    aura.FindChild("Glow")->SetActive(true);
    Ticks(50);
    EXPECT_TRUE(aura.ActiveSelf());
    aura.FindChild("Glow")->GetComponent<platform::render::ParticleSystem>()->Stop();
    Ticks(5);
    EXPECT_FALSE(aura.ActiveSelf());
}

// A pooled effect that lives as long as its particles is shown again and
// again: each life checks them in lists that take the memory the last
// life's left (only the checking routine's frame is new, where frames are
// not pooled).
TEST_F(EffectPoolTest, ALaterLifeChecksTheParticlesWithoutAllocating) {
    auto burst = EffectTemplate("Fx/Burst", R"({"name": "Burst", "components": [{"type": "EffectGameObjectItem"},
        {"type": "ParticleAutoReturnToPool"}], "children": [
        {"name": "Spark", "components": [{"type": "ParticleSystem", "duration": 0.1, "startLifetime": 0.1}]},
        {"name": "Smoke", "components": [{"type": "ParticleSystem", "duration": 0.2, "startLifetime": 0.1}]}]})");
    auto pool = Make({{"Fx/Burst", burst}});
    SceneObject& first = pool->Obtain("Fx/Burst");
    // Smoke lives longest, 0.2 + 0.1 = 0.3 s, so 30 ticks or 0.6 s end the first life. That life
    // may allocate; it is the one that grows the lists.
    Ticks(30);
    ASSERT_FALSE(first.ActiveSelf()) << "the first life ends with its particles";

    const size_t before = testsupport::AllocationCount();
    SceneObject& again = pool->Obtain("Fx/Burst");
    // Six ticks are 0.12 s, just past the first check at 0.1 s. Spark and Smoke still live then,
    // so the count covers a reuse and a check without the return to the pool.
    Ticks(6);
    EXPECT_EQ(testsupport::AllocationCount() - before, platform::engine::kRoutineFramesPooled ? 0u : 1u);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.ActiveSelf()) << "its particles still live";
}

// Both lives use the same instance with a lifetime of 1 s. The first is cut short at 0.5 s, and
// its countdown would have run out at 1 s, when the second is half over. The second must last
// until its own 50 ticks have passed.
TEST_F(EffectPoolTest, AnEarlierLifeDoesNotEndTheNextOne) {
    auto pool = Make({{"Fx/Hit", Pooled("Fx/Hit", 1.0f)}});
    SceneObject& effect = pool->Obtain("Fx/Hit");
    Ticks(25);
    effect.GetComponent<av::ParticleAutoReturnToPool>()->OnExit();
    EXPECT_FALSE(effect.ActiveSelf());
    EXPECT_EQ(&pool->Obtain("Fx/Hit"), &effect);
    Ticks(25);  // the first life's countdown is over: it ends nothing
    EXPECT_TRUE(effect.ActiveSelf());
    Ticks(25);
    EXPECT_FALSE(effect.ActiveSelf());
}

// The layer of the parent decides what happens to it: a holder on the Default layer goes with the
// effect, a parent on layer 3 stays. The effects themselves are detached in both cases, so
// destroying the holder does not take the pooled instance with it.
TEST_F(EffectPoolTest, AnEndingEffectDestroysAHolderOnTheDefaultLayerAndOnlyLeavesACharacter) {
    auto pool = Make({{"Fx/Hit", Pooled("Fx/Hit", 0.1f)}});
    SceneObject& holder = scene_.CreateObject("Holder");
    holder.SetLayer(platform::engine::Layers::NameToLayer("Default"));
    SceneObject& character = scene_.CreateObject("Character");
    character.SetLayer(3);
    SceneObject& held = pool->Obtain("Fx/Hit");
    held.SetParent(&holder);
    SceneObject& carried = pool->Obtain("Fx/Hit");
    carried.SetParent(&character);
    // A lifetime of 0.1 s ends at the first check, after five ticks.
    Ticks(5);
    EXPECT_EQ(scene_.FindRoot("Holder"), nullptr);
    EXPECT_NE(scene_.FindRoot("Character"), nullptr);
    EXPECT_EQ(held.Parent(), nullptr);
    EXPECT_EQ(carried.Parent(), nullptr);
    EXPECT_FALSE(held.ActiveSelf());
    EXPECT_FALSE(carried.ActiveSelf());
}

// The scaled state is set by hand: a start size of 1 enlarged by factor 3, with the original kept
// in initParticleScale, one value for the one particle system. Without the reset on exit, the next
// use of this instance would start with particles three times too large.
TEST_F(EffectPoolTest, AScaledEffectGetsItsParticleSizesBackWhenItEnds) {
    auto pool = Make({{"Fx/Ring", Pooled("Fx/Ring", 5.0f, 1, R"(, {"type": "ParticleSystem", "startSize": 1.0})")}});
    SceneObject& ring = pool->Obtain("Fx/Ring");
    auto* particles = ring.GetComponent<platform::render::ParticleSystem>();
    auto* autoReturn = ring.GetComponent<av::ParticleAutoReturnToPool>();
    particles->startSize = 3.0f;
    autoReturn->isScaled = true;
    autoReturn->scaleFactor = 3.0f;
    autoReturn->initParticleScale = {1.0f};
    autoReturn->OnExit();
    EXPECT_EQ(particles->startSize, 1.0f);
    EXPECT_FALSE(autoReturn->isScaled);
    EXPECT_FALSE(ring.ActiveSelf());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
