#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/FlyingActions.h"
#include "battle/input/CharacterInput.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "helpers/SinTable.h"
#include "support/battle/ai/AIFighterWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;
using testing::AIFighterWorld;

// A flying mob and a hero on the ground; the flight is read from the run
// input its action posts.
struct Flyer {
    template <class Action>
    Action& MobWith(ActionConfig record, float heroX, float mobX, float mobY) {
        hero = &world.AddHero({heroX, 0.0f, 0.0f});
        mob = &world.AddMob({mobX, mobY, 0.0f}, {std::move(record)});
        mob->AddComponent(CharacterInputComponent());
        world.system.enableUpdate = false;
        world.map.Step();
        world.PlaceAt(*mob, mobX, mobY);
        NewMonsterAIComponent& ai = world.AI(*mob);
        ai.currentTarget = ai.GetDefaultTarget(true);
        return dynamic_cast<Action&>(world.FirstAction(*mob));
    }
    Vector3 Displacement() const {
        const CharacterInput& input = *mob->GetComponent<CharacterInputComponent>()->characterInput;
        const auto* posted = input.GetRunRequest() ? std::get_if<DisplaceByRequest>(input.GetRunRequest()) : nullptr;
        return posted ? posted->displacement : Vector3{};
    }
    float RunStep() const { return mob->GetComponent<MovementComponent>()->OriginalRunSpeed() * AIFighterWorld::kStep; }
    int32_t Facing() const { return static_cast<int32_t>(mob->GetComponent<CharacterMediatorComponent>()->Direction()); }

    AIFighterWorld world;
    core::Entity* hero = nullptr;
    core::Entity* mob = nullptr;
};

ActionConfig BeeRecord(ActionName name, FloatPair band) {
    ActionConfig record = AIFighterWorld::Record(name);
    record.rangeY = std::move(band);
    record.verticalSpeed = 2.0f;
    record.amplitude = 0.0f;  // no wobble: the band alone moves it up or down
    record.interval = 1.0f;
    record.rangeX = {1.0f, 1.0f};
    record.offsetWithHead = {0.5f, 0.5f};
    record.originalDuration = {2.0f, 2.0f};
    record.backwardY = {1.0f, 1.0f};
    return record;
}

// Below the band the bee climbs, above it sinks, inside it keeps the
// direction of its coin; without a band it sinks to just above the head.
TEST(FlyingActions, TheForwardBeeKeepsToItsHeightBand) {
    const float v = 2.0f * AIFighterWorld::kStep;
    struct Case {
        std::string name;
        FloatPair band;
        float mobY;
        float dy;  // 0 inside the band: the coin's direction is asked
    };
    const std::vector<Case> cases = {
        {"below the band", {3, 5}, 2.0f, v},
        {"above the band", {3, 5}, 6.0f, -v},
        {"inside the band", {3, 5}, 4.0f, 0.0f},
        {"no band, above the head", {3}, 4.0f, -v},
        {"no band, at the head's height plus offset", {3}, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        Flyer f;
        auto& bee = f.MobWith<BeeMoveForwardAction>(BeeRecord(ActionName::BEE_FORWARD, c.band), 10.0f, 0.0f, c.mobY);
        f.world.Wake(bee);
        f.world.Process(bee);
        const float expected = c.name == "inside the band" ? bee.verticalDirection * v : c.dy;
        EXPECT_NEAR(f.Displacement().y, expected, 1e-6f) << c.name;
        EXPECT_FLOAT_EQ(f.Displacement().x, f.RunStep()) << c.name;
        EXPECT_EQ(f.Facing(), 1) << c.name;
    }
}

// A bee inside its band goes on in the direction it had when it left the
// band, until it leaves it at the other end.
TEST(FlyingActions, ABeeBouncesOnlyAtTheEndsOfItsBand) {
    Flyer f;
    auto& bee = f.MobWith<BeeMoveForwardAction>(BeeRecord(ActionName::BEE_FORWARD, {3, 5}), 10.0f, 0.0f, 2.0f);
    f.world.Wake(bee);
    f.world.Process(bee);
    EXPECT_EQ(bee.verticalDirection, 1);
    for (float y : {3.5f, 4.5f}) {
        f.world.PlaceAt(*f.mob, 0.0f, y);
        f.world.Process(bee);
        EXPECT_EQ(bee.verticalDirection, 1) << y;
    }
    f.world.PlaceAt(*f.mob, 0.0f, 5.5f);
    f.world.Process(bee);
    EXPECT_EQ(bee.verticalDirection, -1);
    f.world.PlaceAt(*f.mob, 0.0f, 4.0f);
    f.world.Process(bee);
    EXPECT_EQ(bee.verticalDirection, -1);
}

// Straight above the head the bee flies right; it ends within randomRange
// of the head along x, or when its time is up.
TEST(FlyingActions, TheForwardBeeFliesRightAboveTheHeadAndEndsNearIt) {
    Flyer f;
    auto& bee = f.MobWith<BeeMoveForwardAction>(BeeRecord(ActionName::BEE_FORWARD, {3, 5}), 0.0f, 0.0f, 4.0f);
    EXPECT_EQ(bee.dir, 1);
    EXPECT_TRUE(bee.IsExit());
    f.world.PlaceAt(*f.mob, -3.0f, 4.0f);
    EXPECT_FALSE(bee.IsExit());
}

// Flying away: the bee retreats while facing the target, climbing to its
// spawn height plus backwardY without a band; reverse flies at the target.
TEST(FlyingActions, TheBackwardBeeRetreatsLookingBack) {
    const float v = 2.0f * AIFighterWorld::kStep;
    struct Case {
        std::string name;
        bool reverse;
        float dx;  // in run steps
        int32_t facing;
    };
    for (const Case& c : std::vector<Case>{{"away", false, -1.0f, 1}, {"reverse", true, 1.0f, -1}}) {
        Flyer f;
        ActionConfig record = BeeRecord(ActionName::BEE_BACKWARD, {3});
        record.reverse = c.reverse;
        auto& bee = f.MobWith<BeeMoveBackwardAction>(record, 10.0f, 0.0f, 2.0f);
        f.world.Wake(bee);
        f.world.Process(bee);
        EXPECT_FLOAT_EQ(bee.maxY, 3.0f) << c.name;
        EXPECT_FLOAT_EQ(f.Displacement().x, c.dx * f.RunStep()) << c.name;
        EXPECT_NEAR(f.Displacement().y, v, 1e-6f) << c.name;
        EXPECT_EQ(f.Facing(), c.facing) << c.name;
        f.world.PlaceAt(*f.mob, 0.0f, 3.0f);
        f.world.Process(bee);
        EXPECT_FLOAT_EQ(f.Displacement().y, 0.0f) << c.name;
        f.world.Process(bee, 100);
        EXPECT_TRUE(bee.IsInExitState()) << c.name;
        EXPECT_EQ(bee.flownTime, 0.0f) << c.name;
    }
}

// The bob in place follows amplitude * sin(2 pi T / interval) of the AI
// clock: the displacements of the steps add up to its change.
TEST(FlyingActions, TheIdleBobFollowsTheAIClock) {
    Flyer f;
    ActionConfig record = AIFighterWorld::Record(ActionName::FLY_IDLE);
    record.amplitude = 0.5f;
    record.interval = 1.0f;
    auto& idle = f.MobWith<FlyIdleAction>(record, 10.0f, 0.0f, 3.0f);
    f.world.Wake(idle);
    NewMonsterAIComponent& ai = f.world.AI(*f.mob);
    const float start = ai.GetLifeTime();
    float sum = 0.0f;
    for (int i = 0; i < 13; ++i) {
        f.world.Process(idle);
        sum += f.Displacement().y;
    }
    const auto bob = [](float t) { return 0.5f * helpers::SinTable::Sin(6.2831853f * t); };
    EXPECT_NEAR(std::fabs(sum), std::fabs(bob(ai.GetLifeTime()) - bob(start)), 1e-5f);
    EXPECT_GT(std::fabs(sum), 0.1f);
    EXPECT_FALSE(idle.IsInExitState());
}

MovementInfo ShapeEndingAt(float endY) {
    MovementInfo shape;
    shape.controlPoint = {{0, 0}, {0.3f, 0.5f}, {1, 0.5f}, {0, endY}};
    return shape;
}

// Low fliers pick no diving shape, high ones no climbing shape; the
// backward flier's limits are 3.5 and 4.5.
TEST(FlyingActions, FliersFilterTheirShapesByHeight) {
    struct Case {
        std::string name;
        ActionName kind;
        float height;
        std::vector<float> endsPicked;
    };
    const std::vector<Case> cases = {
        {"forward at 3.0", ActionName::FLIER_FORWARD, 3.0f, {0.7f}},
        {"forward at 4.5", ActionName::FLIER_FORWARD, 4.5f, {-0.7f}},
        {"forward at 4.0", ActionName::FLIER_FORWARD, 4.0f, {-0.7f, 0.7f}},
        {"backward at 4.3", ActionName::FLIER_BACKWARD, 4.3f, {-0.7f, 0.7f}},
        {"backward at 3.4", ActionName::FLIER_BACKWARD, 3.4f, {0.7f}},
    };
    for (const Case& c : cases) {
        Flyer f;
        ActionConfig record = AIFighterWorld::Record(c.kind);
        record.movement = {ShapeEndingAt(-0.7f), ShapeEndingAt(0.7f)};
        MovementInfo disabled = ShapeEndingAt(0.0f);
        disabled.enable = false;
        record.movement.push_back(disabled);
        auto& flier = f.MobWith<FlierAction>(record, 10.0f, 0.0f, c.height);
        EXPECT_TRUE(flier.AwakeCondition()) << c.name;
        std::vector<float> picked;
        for (const MovementInfo* shape : flier.movValidated) picked.push_back(shape->controlPoint[3].y);
        EXPECT_EQ(picked, c.endsPicked) << c.name;
    }
}

// The default shape from (10, 3) facing right: its path points, and its
// curve's inner control points taken as point 2 then point 1. The flight
// eases in and out along the curve's length and ends at its last point.
TEST(FlyingActions, AFlierBuildsItsPathAndFliesItEased) {
    const MovementInfo defaults;
    const std::vector<Vector3> points = FlierAction::PathPoints(defaults, {10, 3, 0}, 1.0f, 1.0f, 1);
    const std::vector<Vector3> expected = {{10, 3, 0}, {10.3f, 3.5f, 0}, {11, 3.5f, 0}, {10, 3.7f, 0}};
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-5f) << i;
    }
    EXPECT_EQ(FlierAction::PathPoints(defaults, {10, 3, 0}, 2.0f, 1.0f, -1)[2].x, 8.0f);

    FlierPath path(points, 2.0f);
    ASSERT_EQ(path.Segments().size(), 1u);
    EXPECT_EQ(path.Segments()[0][1], points[2]);
    EXPECT_EQ(path.Segments()[0][2], points[1]);
    EXPECT_FLOAT_EQ(path.Duration(), path.Length() / 2.0f);
    struct Ease {
        float ratio, eased;
    };
    for (const Ease e : {Ease{0.0f, 0.0f}, Ease{0.25f, 0.125f}, Ease{0.5f, 0.5f}, Ease{0.75f, 0.875f}, Ease{1.0f, 1.0f}})
        EXPECT_FLOAT_EQ(FlierPath::EaseInOutQuad(e.ratio), e.eased) << e.ratio;
    path.Advance(path.Duration() / 2.0f);
    EXPECT_FALSE(path.IsFinished());
    path.Advance(path.Duration());
    EXPECT_TRUE(path.IsFinished());
    EXPECT_NEAR(path.Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(path.Position().y, 3.7f, 1e-4f);
    EXPECT_TRUE(FlierPath(points, 0.0f).IsFinished());
}

// A flier swoops along its path in the battle's steps and ends at its end.
TEST(FlyingActions, AFlierEndsWhenItsPathIsFlown) {
    Flyer f;
    ActionConfig record = AIFighterWorld::Record(ActionName::FLIER_FORWARD);
    MovementInfo fast;
    fast.overrideSpeed = true;
    fast.speed = 10.0f;
    record.movement = {fast};
    auto& flier = f.MobWith<FlierAction>(record, 10.0f, 0.0f, 4.0f);
    ASSERT_TRUE(flier.AwakeCondition());
    f.world.Wake(flier);
    f.world.Process(flier, 3);
    EXPECT_FALSE(flier.IsInExitState());
    f.world.Process(flier, static_cast<int>(flier.Path().Duration() / AIFighterWorld::kStep) + 2);
    EXPECT_TRUE(flier.IsInExitState());
    EXPECT_NEAR(flier.Path().Position().y, 4.7f, 1e-3f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
