#include "devtools/doubles/SkillTestLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/control/MonsterStateMachine.h"
#include "core/Errors.h"
#include "devtools/doubles/TestSkillFactory.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/records/EventFrameConfig.h"
#include "skills/engine/Collision.h"
#include "skills/engine/EngineErrors.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/battle/MovementTestWorld.h"
#include "support/core/LogCapture.h"
#include "support/devtools/BenchKeys.h"

namespace devtools {
namespace GAME_FILE_LOCAL {

using platform::engine::KeyCode;
using testing::KeyFrame;
using testing::Trace;
using Strings = std::vector<std::string>;

constexpr float kFrame = 0.1f;

std::shared_ptr<const platform::anim::SkeletonData> MonsterSkeleton() {
    return std::make_shared<const platform::anim::SkeletonData>(
        std::vector<platform::anim::SkeletonClip>{{"Spawn", 0.5f},
                                                  {"Idle", 1.0f},
                                                  {"Run", 1.0f},
                                                  {"Behit", 0.4f},
                                                  {"ComboAttack1", 0.5f},
                                                  {"Skill1", 0.6f},
                                                  {"Skill2", 0.6f}},
        0.0f, std::vector<std::pair<std::pair<std::string, std::string>, float>>{});
}

// The bench around a monster whose skeleton the scene advances after each
// frame's bench step.
struct SkillBench {
    SkillBench() { monster.AddComponent<platform::anim::SkeletonAnimation>(MonsterSkeleton()); }

    // The machine's state after each frame of kFrame seconds.
    Strings Run(const std::vector<KeyFrame>& frames) {
        Strings states;
        for (const KeyFrame& frame : frames) {
            testing::Press(keyboard, frame);
            bench.Update(kFrame);
            scene.Update(kFrame);
            bench.LateUpdate();
            states.emplace_back(bench.MonsterStateMachine().GetCurrentStateName());
        }
        return states;
    }
    std::string Clip() {
        const auto* current = skeleton().State().GetCurrent(0);
        return current ? current->name() : "";
    }
    platform::anim::SkeletonAnimation& skeleton() { return *monster.GetComponent<platform::anim::SkeletonAnimation>(); }

    test_support::LogCapture log;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{battle::testing::MovementTestWorld::WithGameLayers(registry)};
    platform::engine::SceneObject& monster = scene.CreateObject("Monster");
    platform::engine::Input keyboard;
    SkillTestLogic bench{keyboard, monster};
};

KeyFrame Down(KeyCode key) { return {.down = {key}, .up = {}, .dt = kFrame}; }

KeyFrame Up(KeyCode key) { return {.down = {}, .up = {key}, .dt = kFrame}; }

// The spawn clip really plays on the monster's skeleton, mirrored, and its
// completion lets the machine stand and play the idle loop.
TEST(SkillBench, TheSpawnClipsEndLetsTheMonsterStand) {
    SkillBench b;
    b.bench.Start();
    EXPECT_EQ(b.Clip(), "Spawn");
    EXPECT_TRUE(b.skeleton().flipX);
    EXPECT_EQ(Trace(b.Run(std::vector<KeyFrame>(7))), "Spawnx5 Idlex2");
    EXPECT_EQ(b.Clip(), "Idle");
}

// The 1 key casts the skill of the empty id, whose 2 s cooldown refuses a
// second press until it is over.
TEST(SkillBench, TheSkillKeyCastsUnderItsCooldown) {
    struct Case {
        const char* name;
        std::vector<int> pressedAt;  // frames, from standing
        int frames;
        std::string trace;
        int casts;
    };
    const std::vector<Case> cases = {
        {"one press casts once", {0}, 4, "Skillx1 Idlex3", 1},
        {"a second press 1 s later is refused", {0, 10}, 14, "Skillx1 Idlex13", 1},
        {"a second press 2.1 s later casts again", {0, 21}, 24, "Skillx1 Idlex20 Skillx1 Idlex2", 2},
        {"held, the key asks only in the frame it went down", {}, 4, "Idlex4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillBench b;
        b.bench.Start();
        b.Run(std::vector<KeyFrame>(6));
        std::vector<KeyFrame> frames(c.frames);
        for (int at : c.pressedAt) {
            frames[at] = Down(KeyCode::Alpha1);
            frames[at + 1] = Up(KeyCode::Alpha1);
        }
        if (c.pressedAt.empty()) {
            b.keyboard.SetKey(KeyCode::Alpha1, true);
            b.keyboard.BeginTick();
        }
        EXPECT_EQ(Trace(b.Run(frames)), c.trace);
        // The game's melee skill plays its record's clip, which has no name
        // here; the skeleton double has no wildcard clips, and the skill
        // logs that once a cast.
        EXPECT_EQ(b.log.CountErrors("PlayWindcardAnimation is not implemented"), c.casts);
    }
}

// No obstacle and no fighter for a projectile to meet.
class EmptyCollision final : public skills::Collision {
public:
    void FindCharactersCollideWith(const skills::Collider&, std::vector<skills::Character*>&) override {}
    void FindObstaclesCollideWith(const skills::Collider&, skills::Collision::ObstacleList&) override {}
};

// Each call makes a new default melee skill of the game over parts of its
// own, whatever the id; the factory makes no frames.
TEST(TestSkillFactory, EachCallMakesANewMeleeSkillAndNoFrames) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    EmptyCollision collision;
    skills::ProjectileFactory projectiles{collision, nullptr};
    TestSkillFactory factory{projectiles, scene, time};
    const auto first = factory.Create("");
    const auto second = factory.Create("any id");
    EXPECT_NE(first, second);
    for (const auto& skill : {first, second}) EXPECT_NE(dynamic_cast<skills::DefaultMeleeSkill*>(skill.get()), nullptr);
    EXPECT_THROW(factory.CreateDamageFrame(skills::EventFrameConfig{}, 1.0f, 1, 0.0f), skills::NotImplementedError);
}

TEST(SkillBench, DeleteTellsTheBeHitListenersOnceAndTheMonsterKeepsStanding) {
    SkillBench b;
    b.bench.Start();
    b.Run(std::vector<KeyFrame>(6));
    int hits = 0;
    b.bench.Event().BeHitEvent().Add([&](const void*, const battle::EventArgs&) { ++hits; });
    EXPECT_EQ(Trace(b.Run({Down(KeyCode::Delete), {}, Up(KeyCode::Delete)})), "Idlex3");
    EXPECT_EQ(hits, 1);
}

TEST(SkillBench, AMonsterWithoutASkeletonIsRefusedByName) {
    test_support::LogCapture log;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::Input keyboard;
    SkillTestLogic bench{keyboard, scene.CreateObject("Goblin")};
    try {
        bench.Start();
        ADD_FAILURE() << "started";
    } catch (const core::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "The bench's monster 'Goblin' has no skeleton");
    }
}

}  // namespace
}  // namespace devtools
