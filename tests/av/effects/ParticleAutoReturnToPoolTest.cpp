/*
 * Runs effects through their lives and checks where they end up: back in the pool, destroyed, or
 * left alone. Activating the effect starts a routine on the shared coroutine host, and each tick
 * advances the clock, updates the scene, resumes the host and flushes destroyed objects. A life
 * ends when its time is over or when OnExit is called, and a recording pool notes the return.
 * Lifetime and pool have to be set before activation.
 */
#include "av/effects/ParticleAutoReturnToPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/pool/GameObjectItem.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/loop/RoutineFramePool.h"
#include "platform/engine/loop/RoutineScheduler.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/core/AllocationCounter.h"

namespace av {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

constexpr double kTick = 0.02;

class RecordingPool final : public ParticleAutoReturnToPool::EffectPool {
public:
    // Hides the effect as well as noting it, so that a later SetActive(true) is a real change and
    // starts a new life.
    void Return(SceneObject& effect) override {
        returned.push_back(effect.Name());
        effect.SetActive(false);
    }
    std::vector<std::string> returned;
};

// An effect held by a holder object, living on the shared routine runner
// stepped tick by tick.
class ParticleAutoReturnToPoolTest : public ::testing::Test {
protected:
    ParticleAutoReturnToPoolTest() { core::KRELCoroutiner::UseTime(time_); }
    // The host is shared between tests, so it is torn down here, while the clock and scene its
    // routines use still exist: members are destroyed after this body.
    ~ParticleAutoReturnToPoolTest() override { core::KRELCoroutiner::DestroyHost(); }

    ParticleAutoReturnToPool& Spawn(float timeToLive, bool pooled = true) {
        auto& component = effect_.AddComponent<ParticleAutoReturnToPool>();
        component.timeToLive = timeToLive;
        if (pooled) component.OnCreate(pool_);
        effect_.SetActive(true);
        return component;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            time_.Advance(kTick);
            scene_.Update(static_cast<float>(kTick));
            core::KRELCoroutiner::Host().ResumeFrame();
            scene_.FlushDestroyed();
        }
    }
    SceneObject& MakeEffect() {
        SceneObject& effect = scene_.CreateObject("Fx_Hit0", &holder_);
        // Hidden until Spawn has set it up, so that no life starts with the component's default
        // settings.
        effect.SetActive(false);
        return effect;
    }

    platform::engine::ManualMonotonicClock clock_;
    platform::engine::ManualTimeSource time_{clock_};
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    SceneObject& holder_ = scene_.CreateObject("Handle");
    SceneObject& effect_ = MakeEffect();
    std::shared_ptr<RecordingPool> pool_ = std::make_shared<RecordingPool>();
};

TEST_F(ParticleAutoReturnToPoolTest, ReturnsToItsPoolWhenItsLifetimeIsOver) {
    Spawn(1.0f);
    Ticks(49);
    EXPECT_TRUE(pool_->returned.empty());
    Ticks(1);
    EXPECT_EQ(pool_->returned, std::vector<std::string>{"Fx_Hit0"});
    EXPECT_EQ(effect_.Parent(), nullptr);
    EXPECT_EQ(scene_.FindRoot("Handle"), nullptr);  // a holder on the Default layer goes
}

TEST_F(ParticleAutoReturnToPoolTest, AnEarlierLifeCannotEndALaterOne) {
    auto& component = Spawn(1.0f);
    Ticks(25);
    effect_.SetActive(false);
    effect_.SetActive(true);
    EXPECT_EQ(component.CoroutineId(), 2);
    // Fifty ticks after the first showing, the first life would be over, but the second is just
    // 0.5 s old.
    Ticks(25);
    EXPECT_TRUE(pool_->returned.empty());
    Ticks(25);
    EXPECT_EQ(pool_->returned.size(), 1u);
}

// The battle shows its pooled effects again and again: a life shown again
// runs in the routine frame the last one left, and allocates nothing (but
// that frame where routine frames are not pooled).
TEST_F(ParticleAutoReturnToPoolTest, ALifeShownAgainAllocatesNothing) {
    Spawn(1.0f);
    Ticks(50);
    ASSERT_EQ(pool_->returned.size(), 1u);
    // The first life has already paid for its routine frame, and the count spans the showing
    // alone, so the recorder's own list does not disturb it.
    const auto before = testsupport::AllocationCount();
    effect_.SetActive(true);
    EXPECT_EQ(testsupport::AllocationCount() - before, platform::engine::kRoutineFramesPooled ? 0u : 1u);
    Ticks(50);
    EXPECT_EQ(pool_->returned.size(), 2u) << "the second life runs out as the first did";
}

TEST_F(ParticleAutoReturnToPoolTest, WithoutALifetimeEndsAtTheFirstCheckAsItHasNoParticles) {
    Spawn(-1.0f);
    // Four ticks are 0.08 s; the first check for live particles comes at 0.1 s, on the fifth.
    Ticks(4);
    EXPECT_TRUE(pool_->returned.empty());
    Ticks(1);
    EXPECT_EQ(pool_->returned.size(), 1u);
}

TEST_F(ParticleAutoReturnToPoolTest, EndedEarlyKeepsAHolderThatIsNotOnTheDefaultLayer) {
    holder_.SetLayer(3);
    auto& component = Spawn(5.0f);
    component.OnExit();
    EXPECT_EQ(pool_->returned.size(), 1u);
    EXPECT_NE(scene_.FindRoot("Handle"), nullptr);
    EXPECT_EQ(effect_.Parent(), nullptr);
}

TEST_F(ParticleAutoReturnToPoolTest, WithoutAPoolIsDestroyed) {
    auto& component = Spawn(5.0f, false);
    component.OnExit();
    EXPECT_TRUE(effect_.IsDestroyed());
}

TEST_F(ParticleAutoReturnToPoolTest, PooledItemWithoutAPoolIsLeftAlone) {
    // Marks the effect as belonging to a pool, which alone separates this case from the destroyed
    // one above.
    effect_.AddComponent<core::pool::GameObjectItem>();
    auto& component = Spawn(5.0f, false);
    component.OnExit();
    EXPECT_FALSE(effect_.IsDestroyed());
    EXPECT_TRUE(effect_.ActiveSelf());
}

TEST_F(ParticleAutoReturnToPoolTest, DestroyedEffectIsNotReturned) {
    auto& component = Spawn(5.0f);
    // The component is still reachable below because nothing has flushed the destroyed object yet.
    SceneObject::Destroy(effect_);
    component.OnExit();
    EXPECT_TRUE(pool_->returned.empty());
}

}  // namespace
}  // namespace av
