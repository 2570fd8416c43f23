/*
 * Checks how single effects restart when they are switched on again and when they report their own
 * end. Most effects are built in code as inactive objects, given their recycling component and a
 * CountingPool, and then activated, which starts a life; Ticks runs it and the pool counts the
 * ends. The trail test uses the real EffectPool instead, since it needs an instance to be reused.
 * The components look their children up by name or position, so the names given to the objects are
 * part of each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/Character1Skill2VfxRecycle.h"
#include "battle/effects/Character1Skill6SonicBoomVfxRecycle.h"
#include "battle/effects/Character3Skill1VfxRecycle.h"
#include "battle/effects/EffectComponents.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/EffectPool.h"
#include "battle/effects/TrailRendererPooling.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/StateAnimator.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/loop/RoutineScheduler.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/TrailRenderer.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::anim::StateAnimator;
using platform::engine::SceneObject;

constexpr float kTick = 0.02f;

// Stands in for the real pool: it hides the effect, as a return would, and counts. A count above 1
// would reveal an effect that ended twice in one life.
class CountingPool final : public av::ParticleAutoReturnToPool::EffectPool {
public:
    void Return(SceneObject& effect) override {
        ++returned;
        effect.SetActive(false);
    }
    int returned = 0;
};

// Effects built in code on the shared routine runner, ended into a counting pool.
class EffectRecycleTest : public ::testing::Test {
protected:
    EffectRecycleTest() {
        core::KRELCoroutiner::UseTime(time_);
        RegisterEffectComponents(registry_);
        platform::render::RegisterRenderComponents(registry_);
    }
    // Drops the shared host while the clock and the scene are still alive, as the members are
    // destroyed after this body.
    ~EffectRecycleTest() override { core::KRELCoroutiner::DestroyHost(); }

    // Late updates run between the update and the routines, and destroyed objects are removed at
    // the end of the tick. One call with 5 covers 0.1 s, the distance between two end checks.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            time_.Advance(kTick);
            scene_.Update(kTick);
            scene_.LateUpdate(kTick);
            core::KRELCoroutiner::Host().ResumeFrame();
            scene_.FlushDestroyed();
        }
    }
    // The object starts switched off so that its children and components can be added first;
    // activating it later begins the life with everything in place.
    SceneObject& Inactive(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = scene_.CreateObject(name, parent);
        object.SetActive(false);
        return object;
    }
    // The component is told its pool before the effect is activated, as it needs the pool to hand
    // the effect back when it ends.
    template <class T>
    T& Ending(SceneObject& effect) {
        auto& component = effect.AddComponent<T>();
        component.OnCreate(pool_);
        return component;
    }
    // The order of the states matters: the first one is what an animator plays until it is told to
    // play another. The numbers are lengths in seconds.
    static StateAnimator& Animator(SceneObject& object, const std::vector<std::pair<std::string, float>>& states) {
        auto& animator = object.AddComponent<StateAnimator>();
        for (const auto& [name, length] : states) animator.AddState(name, length);
        return animator;
    }

    platform::engine::ManualMonotonicClock clock_;
    platform::engine::ManualTimeSource time_{clock_};
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    std::shared_ptr<CountingPool> pool_ = std::make_shared<CountingPool>();
};

TEST_F(EffectRecycleTest, AReusedEffectDrawsNoTrailOfItsPreviousLife) {
    auto parsed = platform::engine::SceneTemplate::Parse("Fx/Slash", R"({"name": "Slash", "components": [
        {"type": "EffectGameObjectItem"}, {"type": "TrailRendererPooling"}], "children": [
        {"name": "Tip", "components": [{"type": "TrailRenderer", "time": 1}]},
        {"name": "Hilt", "active": false, "components": [{"type": "TrailRenderer", "time": 1}]}]})");
    const auto pool = EffectPool::Create(scene_, {{"Fx/Slash", parsed.Value()}});
    SceneObject& slash = pool->Obtain("Fx/Slash");
    // The inactive Hilt counts as well, so a trail that is switched on later in the life is
    // cleared too.
    ASSERT_EQ(slash.GetComponent<TrailRendererPooling>()->TrailRenderers().size(), 2u);
    Ticks(10);
    auto* tip = slash.FindChild("Tip")->GetComponent<platform::render::TrailRenderer>();
    // The trail gains one position a tick and keeps them for 1 s, so after 10 ticks, or 0.2 s,
    // none has expired. The zero after the reuse therefore comes from the clearing and not from
    // age.
    EXPECT_EQ(tip->PositionCount(), 10);
    pool->Return(slash);
    EXPECT_EQ(&pool->Obtain("Fx/Slash"), &slash);
    EXPECT_EQ(tip->PositionCount(), 0);
}

TEST_F(EffectRecycleTest, TheHandEffectRestartsItsAnimationsAndEndsOnceTheHandIsGone) {
    SceneObject& effect = Inactive("Skill2Hand");
    StateAnimator& animator = Animator(effect, {{"Idle", 1.0f}, {"Attack1", 1.0f}});
    // The hand is the first child and carries the expected name; both the restart and the end
    // depend on finding it. It starts inactive, so finding it active afterwards shows that the
    // effect switched it on.
    SceneObject& hand = Inactive(Character1Skill2VfxRecycle::kHandName, &effect);
    auto& clip = hand.AddComponent<platform::anim::ClipAnimation>();
    clip.AddClip(Character1Skill2VfxRecycle::kHandClip, 2.0f, false);
    auto& recycle = Ending<Character1Skill2VfxRecycle>(effect);
    effect.SetActive(true);
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_TRUE(clip.IsPlaying(Character1Skill2VfxRecycle::kHandClip));
    EXPECT_TRUE(animator.IsPlaying("Attack1"));
    Ticks(50);
    EXPECT_EQ(pool_->returned, 0);
    // The effect does not end by time: after 50 ticks, or 1 s, nothing was returned. Switching the
    // hand off is the signal, and a check within the next five ticks picks it up.
    hand.SetActive(false);
    Ticks(5);
    EXPECT_EQ(pool_->returned, 1);
    EXPECT_TRUE(recycle.isRecycled);
    // Four more check intervals pass without a second return.
    Ticks(20);
    EXPECT_EQ(pool_->returned, 1);
}

// With a first child of another name there is no hand to watch, so nothing signals the end. The
// effect stays out for the whole 100 ticks, which are 2 s.
TEST_F(EffectRecycleTest, TheHandEffectWithAnotherFirstChildNeverEndsByItself) {
    SceneObject& effect = Inactive("Skill2Hand");
    Inactive("Sleeve", &effect);
    Ending<Character1Skill2VfxRecycle>(effect);
    effect.SetActive(true);
    Ticks(100);
    EXPECT_EQ(pool_->returned, 0);
}

TEST_F(EffectRecycleTest, TheSonicBoomEndsWhenItsClipHasPlayedThrough) {
    struct Case {
        const char* name;
        bool withAnimation;
        int ticksBefore, ticksAfter;
        int returned;
    };
    // A first clip of 0.35 s: the checks at 0.1, 0.2 and 0.3 s let it play,
    // the one at 0.4 s ends it.
    const Case cases[] = {{"with its animation", true, 19, 1, 1}, {"without it", false, 19, 100, 0}};
    for (const Case& c : cases) {
        // The pool is shared by the cases, so its count starts over for each.
        pool_->returned = 0;
        SceneObject& effect = Inactive("SonicBoom");
        SceneObject& animated = Inactive(c.withAnimation ? "Skill6_anim" : "Other", &effect);
        animated.SetActive(true);
        // The effect plays the second state, 2 s long, but its end is measured by the length of
        // the first, 0.35 s. The two lengths differ so that a mix-up would show: 19 ticks are 0.38
        // s, and the twentieth reaches the check at 0.4 s.
        StateAnimator& animator = Animator(animated, {{"0_Boom", 0.35f}, {"1_Skill6_Anim", 2.0f}});
        auto& boom = Ending<Character1Skill6SonicBoomVfxRecycle>(effect);
        effect.SetActive(true);
        // Without a child of the expected name the field stays empty, no state is started and no
        // end is ever scheduled: 119 ticks pass without a return.
        EXPECT_EQ(boom.sonicBoom.has_value(), c.withAnimation) << c.name;
        EXPECT_EQ(animator.IsPlaying("1_Skill6_Anim"), c.withAnimation) << c.name;
        Ticks(c.ticksBefore);
        EXPECT_EQ(pool_->returned, 0) << c.name;
        Ticks(c.ticksAfter);
        EXPECT_EQ(pool_->returned, c.returned) << c.name;
        SceneObject::Destroy(effect);
        scene_.FlushDestroyed();
    }
}

TEST_F(EffectRecycleTest, AnEarlierLifeOfTheSonicBoomDoesNotEndTheNextOne) {
    SceneObject& effect = Inactive("SonicBoom");
    SceneObject& animated = scene_.CreateObject("Skill6_anim", &effect);
    Animator(animated, {{"1_Skill6_Anim", 0.35f}});
    Ending<Character1Skill6SonicBoomVfxRecycle>(effect);
    effect.SetActive(true);
    Ticks(10);
    // Switching off and on at 0.2 s starts a second life without going through the pool. A check
    // left over from the first must not end it at 0.4 s; its own end comes 0.4 s after the
    // restart, at 0.6 s.
    effect.SetActive(false);
    effect.SetActive(true);
    Ticks(10);  // the first life would have ended at 0.4 s
    EXPECT_EQ(pool_->returned, 0);
    Ticks(10);
    EXPECT_EQ(pool_->returned, 1);
}

TEST_F(EffectRecycleTest, TheFirstSkillEffectOfHero3RestartsItsControllersAndLivesItsLifetime) {
    SceneObject& effect = Inactive("Orb");
    SceneObject& body = scene_.CreateObject("Body", &effect);
    StateAnimator& bodyAnimator = Animator(body, {{"Idle", 1.0f}, {"Cast", 1.0f}});
    scene_.CreateObject("Plain", &effect);  // no animator
    SceneObject& tail = scene_.CreateObject("Tail", &effect);
    StateAnimator& tailAnimator = Animator(tail, {{"Idle", 1.0f}, {"Swish", 1.0f}});
    // The entries are worked through in order. A name without an object is passed over, as Body is
    // still restarted after Missing, but Plain exists without an animator and ends the loop, so
    // Tail keeps its first state. All four entries remain in the list.
    auto& recycle = effect.AddComponent<Character3Skill1VfxRecycle>(std::vector<Character3Skill1VfxRecycle::ControllerNames>{
        {"Missing", "Cast", ""}, {"Body", "Cast", "Body"}, {"Plain", "Cast", ""}, {"Tail", "Swish", ""}});
    recycle.timeToLive = 0.2f;
    recycle.OnCreate(pool_);
    effect.SetActive(true);
    ASSERT_EQ(recycle.controllers.size(), 4u);
    EXPECT_TRUE(bodyAnimator.IsPlaying("Cast"));
    EXPECT_TRUE(tailAnimator.IsPlaying("Idle"));  // the object without an animator stopped the restarts
    // The lifetime of 0.2 s is ten ticks, so nine leave the effect running and the tenth returns
    // it. The broken-off restarts do not affect the countdown.
    Ticks(9);
    EXPECT_EQ(pool_->returned, 0);
    Ticks(1);
    EXPECT_EQ(pool_->returned, 1);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
