#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "battle/ai/FighterControls.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/TargetSkillRangeLogic.h"
#include "battle/ai/actions/EvadeSkillAction.h"
#include "core/ecs/Entity.h"
#include "support/battle/ai/AIFighterWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;
using A = ActionType;

// A mob with the evade action and the hero, its target, who casts.
struct EvadeRig {
    EvadeSkillAction& MobWith(float mobX, float heroX, bool disableApproach = false, float mobY = 0.0f) {
        hero = &world.AddHero({heroX, 0.0f, 0.0f});
        ActionConfig record = AIFighterWorld::Record(ActionName::EVADE_SKILL);
        record.originalDuration = {0.2f, 0.2f};
        record.disableApproachTarget = disableApproach;
        mob = &world.AddMob({mobX, mobY, 0.0f}, {record});
        world.system.enableUpdate = false;
        world.map.Step();
        if (mobY != 0.0f) world.PlaceAt(*mob, mobX, mobY);
        NewMonsterAIComponent& ai = world.AI(*mob);
        ai.currentTarget = ai.GetDefaultTarget(true);
        return static_cast<EvadeSkillAction&>(world.FirstAction(*mob));
    }
    void HeroCasts(const std::string& skillId, int32_t facing = 1) {
        TurnFighter(*hero, facing);
        world.observer.NotifyCastSkill(hero->Id(), skillId);
    }
    // The stick's last direction, 0 when it was never moved.
    float LastStick() const {
        for (auto it = world.input.sent.rbegin(); it != world.input.sent.rend(); ++it)
            if (it->actionType == A::JOYSTICK_MOVE) return std::get<JoyStickMoveParameter>(it->parameter).dir.x;
        return 0.0f;
    }

    AIFighterWorld world;
    core::Entity* hero = nullptr;
    core::Entity* mob = nullptr;
};

// The box of "2_1_1003" (offset 4, width 8) spans 0 to 8 from a caster at
// x = 0 facing right, and -8 to 0 when it faces left; only x counts. A
// fighter inside dashes, one outside does nothing and ends at once.
TEST(EvadeSkillAction, DashesOnlyFromInsideTheCastersMirroredBox) {
    struct Case {
        std::string name;
        float mobX, mobY;
        int32_t casterFacing;
        bool dashes;
    };
    const std::vector<Case> cases = {
        {"inside near the far edge", 7.9f, 0, 1, true},
        {"just past the far edge", 8.1f, 0, 1, false},
        {"behind the caster", -1.0f, 0, 1, false},
        {"inside the mirrored box", -7.9f, 0, -1, true},
        {"in front, but the caster faces away", 1.0f, 0, -1, false},
        {"far above, within the box along x", 4.0f, 30.0f, 1, true},
    };
    for (const Case& c : cases) {
        EvadeRig rig;
        EvadeSkillAction& evade = rig.MobWith(c.mobX, 0.0f, false, c.mobY);
        rig.HeroCasts("2_1_1003", c.casterFacing);
        rig.world.Wake(evade);
        const bool dashLogic = dynamic_cast<const DashEvadeSkillLogic*>(evade.Logic()) != nullptr;
        EXPECT_EQ(dashLogic, c.dashes) << c.name;
        rig.world.Process(evade);
        EXPECT_EQ(evade.IsInExitState(), !c.dashes) << c.name;
        EXPECT_EQ(rig.world.input.sent.empty(), !c.dashes) << c.name;
    }
}

// Skills without a box, skill numbers up to 1000 and a target that has not
// cast yet give the do-nothing routine; the last only after an error line.
TEST(EvadeSkillAction, NothingToDodgeEndsInTheFirstStep) {
    struct Case {
        std::string name;
        std::string skillId;  // empty: no cast
        bool logsError;
    };
    const std::vector<Case> cases = {
        {"a hero skill without a box", "1_1_1003", false},
        {"a monster skill number", "2_1_1000", false},
        {"a malformed id", "2_1", true},
        {"no cast yet", "", true},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        EvadeRig rig;
        EvadeSkillAction& evade = rig.MobWith(3.0f, 0.0f);
        if (!c.skillId.empty()) rig.HeroCasts(c.skillId);
        rig.world.Wake(evade);
        EXPECT_NE(dynamic_cast<const DefaultEvadeSkill*>(evade.Logic()), nullptr) << c.name;
        EXPECT_EQ(log.CountErrors(""), c.logsError ? 1 : 0) << c.name;
        rig.world.Process(evade);
        EXPECT_TRUE(evade.IsInExitState()) << c.name;
        EXPECT_TRUE(rig.world.input.sent.empty()) << c.name;
    }
}

// Only the current target's casts are remembered, and they are kept across
// runs until the target casts again.
TEST(EvadeSkillAction, RemembersTheLastSkillOfItsTargetOnly) {
    EvadeRig rig;
    EvadeSkillAction& evade = rig.MobWith(3.0f, 0.0f);
    core::Entity& other = rig.world.AddHero({40.0f, 0.0f, 0.0f});
    rig.HeroCasts("2_1_1003");
    rig.world.observer.NotifyCastSkill(other.Id(), "3_1_1007");
    rig.world.observer.NotifyCastSkill(rig.mob->Id(), "1_1_1001");
    ASSERT_TRUE(evade.SkillId().has_value());
    EXPECT_EQ(*evade.SkillId(), "2_1_1003");
}

// Towards the caster by default, away from it with disableApproachTarget,
// and away turned back within 4 units of a camera edge.
TEST(EvadeSkillAction, DashesTowardsOrAwayFromTheCaster) {
    struct Case {
        std::string name;
        bool disableApproach;
        float cameraLeft;
        float stick;
    };
    const std::vector<Case> cases = {
        {"towards the caster", false, -50.0f, -1.0f},
        {"away from the caster", true, -50.0f, 1.0f},
        {"away, but near the right edge", true, -50.0f, -1.0f},
    };
    for (const Case& c : cases) {
        EvadeRig rig;
        const bool nearRightEdge = c.name.find("edge") != std::string::npos;
        rig.world.AddCamera(c.cameraLeft, nearRightEdge ? 6.0f : 50.0f);
        EvadeSkillAction& evade = rig.MobWith(3.0f, 0.0f, c.disableApproach);
        rig.HeroCasts("2_1_1003");
        rig.world.Wake(evade);
        rig.world.Process(evade, 2);
        EXPECT_EQ(rig.LastStick(), c.stick) << c.name;
        rig.world.Process(evade, 20);
        EXPECT_TRUE(evade.IsInExitState()) << c.name;
        EXPECT_EQ(rig.world.input.Types().back(), A::DASH_RELEASE) << c.name;
    }
}

TEST(TargetSkillRangeLogic, KnowsTheBoxesOfThePlayableHeroesOnly) {
    const auto box = TargetSkillRangeLogic::GetSkillHitBoxInfo("1_1_1006");
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->OffsetPos, (platform::engine::Vector2{3.0f, 0.75f}));
    EXPECT_EQ(box->Size, (platform::engine::Vector2{6.0f, 1.9f}));
    EXPECT_EQ(box->evadeType, 4);
    EXPECT_FALSE(TargetSkillRangeLogic::GetSkillHitBoxInfo("5_1_1001").has_value());
    EXPECT_FALSE(TargetSkillRangeLogic::GetSkillHitBoxInfo("1_1_1003").has_value());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
