#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ai/FighterControls.h"
#include "battle/ai/actions/DashActions.h"
#include "battle/ai/triggers/SkillRangeTriggers.h"
#include "battle/movement/EntityReference.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/LayerMask.h"
#include "support/battle/AITriggerTestWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;
using T = ActionTriggerType;

constexpr float kStartPoints = 100.0f;
constexpr float kDeduct = 30.0f;

ActionConfig RecordWith(ActionTriggerConfig trigger) {
    ActionConfig record("mob", ActionName::DASH_LEFT_TARGET);
    record.basicPoint = {kStartPoints, kStartPoints};
    record.originalDuration = {0.2f, 0.2f};
    record.trigger.push_back(std::move(trigger));
    return record;
}

// The monster at the origin with a body box of 1 x 2 the colliders find,
// standing on a floor named "bottom"; the hero is its target.
class SkillRangeTriggers : public ::testing::Test {
protected:
    SkillRangeTriggers() {
        platform::engine::Layers::LoadFile(GAME_SOURCE_DIR "/data/engine/layers.json");
        battle.Context().SetPhysics(&battle.physics);
        auto& body = battle.scene.CreateObject("MonsterBody");
        body.AddComponent<EntityReference>().Attach(battle.monster);
        battle.physics.Add(platform::physics::ColliderShape::Box({0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f}), body, false);
        auto& floor = battle.scene.CreateObject("bottom");
        floor.SetLayer(platform::physics::LayerMask::NameToLayer("HardBlock"));
        battle.physics.Add(platform::physics::ColliderShape::Box({0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 1.0f}), floor,
                           false);
        battle.ai->currentTarget = battle.hero;
    }
    // The triggers let go of the battle's event lists while they are there
    // (the base world destroys them before the fighters).
    ~SkillRangeTriggers() override { battle.ai->Remove(); }

    // The trigger of a new action; a sideways dash when asked, else a probe.
    template <typename Trigger>
    Trigger& Build(ActionTriggerConfig trigger, bool sidewaysDash) {
        records.push_back(std::make_unique<ActionConfig>(RecordWith(std::move(trigger))));
        AbsAction* action = nullptr;
        if (sidewaysDash) {
            auto dash = std::make_unique<DashLeftTargetAction>(*battle.ai, *records.back());
            dash->Build("DashLeftTargetAction");
            action = dash.get();
            battle.ai->AddAction(std::move(dash));
        } else {
            action = &battle.AddAction(*records.back());
        }
        owner = action;
        return dynamic_cast<Trigger&>(*action->GetListTriggers().front());
    }

    ActionTriggerConfig Projectiles(float hitBox = 1.0f) {
        ActionTriggerConfig trigger("mob", T::IN_TARGET_SKILL_PROJECTILE_RANGE);
        trigger.skillId = "3_1_1003";
        trigger.pointDeduct = kDeduct;
        trigger.hitBoxSize = {hitBox, hitBox};
        return trigger;
    }

    // A projectile the test moves by hand.
    struct Shot {
        Vector3 at;
        bool gone = false;
        InTargetSkillProjectileRangeTrigger::SimulateProjectile::PositionSource Source() {
            return [this]() -> std::optional<Vector3> {
                if (gone) return std::nullopt;
                return at;
            };
        }
    };

    // Two evaluations: the second takes the followers' sample.
    void Evaluate(InTargetSkillProjectileRangeTrigger& trigger, float& point, int times = 2) {
        for (int i = 0; i < times; ++i) trigger.OnTrigger(test_support::AITriggerTestWorld::kStep, point);
    }

    test_support::AITriggerTestWorld battle;
    std::vector<std::unique_ptr<ActionConfig>> records;
    AbsAction* owner = nullptr;
};

// The box of "1_1_1006" (offset 3, width 6) from the hero at x 0: it covers
// 0 to 6 when the hero faces right and -6 to 0 when it faces left, edges
// included. Other skills and other casters lower nothing.
TEST_F(SkillRangeTriggers, ACastWhoseMirroredBoxCoversTheMonsterLowersItsPoints) {
    struct Case {
        std::string name;
        std::string skillId;
        int32_t facing;
        float monsterX;
        bool byTarget;
        float points;
    };
    const std::vector<Case> cases = {
        {"facing left, monster 2 to its left", "1_1_1006", -1, -2.0f, true, kStartPoints - kDeduct},
        {"facing left, monster on the far edge", "1_1_1006", -1, -6.0f, true, kStartPoints - kDeduct},
        {"facing left, monster to its right", "1_1_1006", -1, 2.0f, true, kStartPoints},
        {"facing right, monster to its right", "1_1_1006", 1, 2.0f, true, kStartPoints - kDeduct},
        {"a skill without a box", "1_1_1003", 1, 2.0f, true, kStartPoints},
        {"cast by another fighter", "1_1_1006", 1, 2.0f, false, kStartPoints},
    };
    for (const Case& c : cases) {
        ActionTriggerConfig trigger("mob", T::IN_TARGET_SKILL_RANGE);
        trigger.pointDeduct = kDeduct;
        Build<InTargetSkillRangeTrigger>(trigger, false);
        battle.MoveTo(*battle.hero, {0.0f, 0.0f, 0.0f});
        battle.MoveTo(*battle.monster, {c.monsterX, 0.0f, 0.0f});
        TurnFighter(*battle.hero, c.facing);
        battle.observer.NotifyCastSkill(c.byTarget ? battle.hero->Id() : battle.monster->Id(), c.skillId);
        EXPECT_EQ(owner->point, c.points) << c.name;
        owner->RemoveAllTriggers();
    }
}

// Each evaluation, every follower whose swept box overlaps the monster
// lowers the points once; a projectile that has not moved never does, and
// a removed one is dropped at the next evaluation.
TEST_F(SkillRangeTriggers, FollowersOverlappingTheMonsterLowerThePointsEachEvaluation) {
    auto& trigger = Build<InTargetSkillProjectileRangeTrigger>(Projectiles(), false);
    EXPECT_FALSE(trigger.EnableSetDirection());
    Shot first{{0.0f, 1.6f, 0.0f}};
    Shot second{{0.2f, 1.6f, 0.0f}};
    Shot still{{0.0f, 1.0f, 0.0f}};
    trigger.Follow(&first, first.Source());
    trigger.Follow(&second, second.Source());
    trigger.Follow(&still, still.Source());
    first.at.y = second.at.y = 1.2f;
    float point = kStartPoints;
    Evaluate(trigger, point);
    EXPECT_EQ(point, kStartPoints - 2 * kDeduct);
    EXPECT_FALSE(trigger.Projectiles()[2]->HasSample());
    EXPECT_FALSE(trigger.Projectiles()[2]->IsCollision());

    trigger.Unfollow(&first);
    trigger.OnTrigger(test_support::AITriggerTestWorld::kStep, point);
    EXPECT_EQ(point, kStartPoints - 4 * kDeduct);  // both still counted in that evaluation
    ASSERT_EQ(trigger.Projectiles().size(), 2u);
    EXPECT_EQ(trigger.Projectiles()[0]->Followed(), &second);

    second.at = {30.0f, 5.0f, 0.0f};
    Evaluate(trigger, point);
    const float afterFar = point;
    Evaluate(trigger, point);
    EXPECT_EQ(point, afterFar);
}

// Landing points within 3 units of the monster pick the side with fewer of
// them, when both sides have some; equal counts go right.
TEST_F(SkillRangeTriggers, TheSideToDashToIsWhereFewerProjectilesLand) {
    struct Case {
        std::string name;
        std::vector<float> landingX;
        std::optional<int32_t> side;
    };
    const std::vector<Case> cases = {
        {"one left, two right", {-1.0f, 1.0f, 2.0f}, -1},
        {"two left, one right", {-1.0f, -2.0f, 2.0f}, 1},
        {"all on the right", {1.0f, 2.0f, 2.5f}, std::nullopt},
        {"one on each side", {-1.0f, 1.0f}, 1},
        {"the left one too far", {-3.5f, 1.0f}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto& trigger = Build<InTargetSkillProjectileRangeTrigger>(Projectiles(), true);
        std::vector<Shot> shots(c.landingX.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            shots[i].at = {c.landingX[i], 6.0f, 0.0f};
            trigger.Follow(&shots[i], shots[i].Source());
            shots[i].at.y = 5.5f;
        }
        float point = kStartPoints;
        Evaluate(trigger, point);
        int32_t direction = 0;
        EXPECT_EQ(trigger.PickDirection(direction), c.side.has_value()) << c.name;
        if (c.side) {
            EXPECT_EQ(direction, *c.side) << c.name;
        }
        owner->RemoveAllTriggers();
    }
}

// A colliding projectile hands the picked side to the sideways dash once
// per awake; the dash's next awake may be given one again. Followers take
// their samples in list order, so the one that hits comes last here: the
// two before it only mark where they land.
TEST_F(SkillRangeTriggers, ACollisionSendsTheSidewaysDashToThePickedSideOncePerAwake) {
    auto& trigger = Build<InTargetSkillProjectileRangeTrigger>(Projectiles(), true);
    auto& dash = static_cast<DashLeftTargetAction&>(*owner);
    std::vector<Shot> shots{{{-2.0f, 1.5f, 0.0f}}, {{2.0f, 1.5f, 0.0f}}, {{0.8f, 1.5f, 0.0f}}};
    for (Shot& shot : shots) {
        trigger.Follow(&shot, shot.Source());
        shot.at.y = 1.0f;
    }
    float point = kStartPoints;
    Evaluate(trigger, point);
    EXPECT_EQ(point, kStartPoints - kDeduct);
    EXPECT_TRUE(dash.fixDirection);
    EXPECT_EQ(dash.overrideDirection, -1);
    EXPECT_FALSE(trigger.EnableSetDirection());
    dash.SetAwakeState(false);
    EXPECT_TRUE(trigger.EnableSetDirection());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
