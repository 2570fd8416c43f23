#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/engine/Skill.h"
#include "support/battle/control/ScriptedHeroWorld.h"
#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::ScriptedHeroWorld;
using Names = std::vector<std::string>;

// The spawn animation lasts 1.2 s of the animation's own clock.
constexpr int kStepsOfSpawn = 61;

// A press sent in step n is executed by the input at layer 11 of step n,
// read by the state at layer 4 of step n + 1, which posts the move, and the
// movement system moves the body at layer 1 of step n + 2.
TEST(ScriptedHero, APressIsReadInTheNextStepAndMovesTheBodyInTheOneAfter) {
    struct Case {
        const char* what;
        ActionType press;
        platform::engine::Vector2 stick;
        std::string state;
        bool upwards;
    };
    const Case cases[] = {
        {"a stick move", ActionType::JOYSTICK_MOVE, {1.0f, 0.0f}, "Run", false},
        {"a dash", ActionType::DASH, {}, "Dash", false},
        {"a jump", ActionType::JUMP, {}, "JumpFall", true},
    };
    for (const auto& c : cases) {
        ScriptedHeroWorld hero;
        ASSERT_EQ(hero.StepUntil("Idle", 200), kStepsOfSpawn) << c.what;
        const float startX = hero.X();
        const float startY = hero.Y();
        hero.Press(c.press, c.stick);
        hero.Step();
        EXPECT_EQ(hero.State(), "Idle") << c.what << ": step n";
        hero.Step();
        EXPECT_EQ(hero.State(), c.state) << c.what << ": step n + 1";
        EXPECT_EQ(hero.X(), startX) << c.what << ": step n + 1";
        EXPECT_EQ(hero.Y(), startY) << c.what << ": step n + 1";
        hero.Step();
        if (c.upwards) {
            EXPECT_GT(hero.Y(), startY) << c.what << ": step n + 2";
        } else {
            EXPECT_GT(hero.X(), startX) << c.what << ": step n + 2";
        }
    }
}

// One scripted life: spawn, run, dash into a dash attack, jump into both
// jump attacks, the three combo strikes, a skill, crowd control, death and
// resurrection, each state entered as the machine's rules say.
TEST(ScriptedHero, GoesThroughEveryStateOfItsMachine) {
    ScriptedHeroWorld hero;
    const auto tap = [&](ActionType press, ActionType release, int hold) {
        hero.Press(press);
        hero.Step(hold);
        hero.Press(release);
    };
    hero.StepUntil("Idle", 200);
    hero.Press(ActionType::JOYSTICK_MOVE, {1.0f, 0.0f});
    hero.Step(5);
    hero.Press(ActionType::JOYSTICK_END);
    hero.Step(3);
    tap(ActionType::DASH, ActionType::DASH_RELEASE, 2);
    tap(ActionType::ATTACK, ActionType::ATTACK_RELEASE, 2);
    hero.Step(40);
    tap(ActionType::JUMP, ActionType::JUMP_RELEASE, 2);
    hero.Step(4);
    tap(ActionType::ATTACK, ActionType::ATTACK_RELEASE, 4);
    tap(ActionType::ATTACK, ActionType::ATTACK_RELEASE, 4);
    hero.Step(80);
    for (int i = 0; i < 3; ++i) {
        tap(ActionType::ATTACK, ActionType::ATTACK_RELEASE, 5);
        hero.Step(5);
    }
    hero.Step(60);
    tap(ActionType::CAST_SKILL1, ActionType::CAST_SKILL1_RELEASE, 2);
    hero.Step(40);
    // A crowd-control state that no effect holds: the character's next update
    // lifts it again.
    hero.Character().ChangeToState(skills::Character::CharacterState::Stun);
    hero.Step(5);
    hero.Die();
    hero.Step(5);
    EXPECT_EQ(hero.State(), "Die");
    hero.Resurrect();
    hero.Step(5);

    EXPECT_EQ(hero.StateTrace(),
              (Names{"Spawn", "Idle", "Run", "Idle", "Dash", "DashAttack1", "Idle", "JumpFall", "JumpAttack1",
                     "JumpAttack2", "JumpFall", "Idle", "ComboAttack2", "ComboAttack3", "ComboAttack4", "Idle", "Skill",
                     "Idle", "Modifier", "Idle", "Die", "Idle"}));
    EXPECT_THAT(hero.History(), ElementsAreArray(Names{"Idle"}));
    const auto steps = hero.Transitions();
    EXPECT_EQ(steps[1].step, kStepsOfSpawn);
}

TEST(ScriptedHero, ASkillThatNeverEndsLeavesTheHeroFreeToMoveAttackAndCast) {
    ScriptedHeroWorld hero;
    hero.StepUntil("Idle", 200);
    const std::shared_ptr<skills::Skill> passive = hero.CastNeverEndingSkill();
    const auto tap = [&](ActionType press, ActionType release, int hold) {
        hero.Press(press);
        hero.Step(hold);
        hero.Press(release);
    };
    hero.Press(ActionType::JOYSTICK_MOVE, {1.0f, 0.0f});
    hero.Step(10);
    const float ranTo = hero.X();
    hero.Press(ActionType::JOYSTICK_END);
    hero.Step(5);
    tap(ActionType::ATTACK, ActionType::ATTACK_RELEASE, 2);
    hero.Step(40);
    tap(ActionType::CAST_SKILL1, ActionType::CAST_SKILL1_RELEASE, 2);
    hero.Step(40);
    tap(ActionType::JUMP, ActionType::JUMP_RELEASE, 2);
    hero.Step(80);

    EXPECT_GT(ranTo, 0.0f) << "the hero ran";
    EXPECT_EQ(hero.StateTrace(),
              (Names{"Spawn", "Idle", "Run", "Idle", "ComboAttack2", "Idle", "Skill", "Idle", "JumpFall", "Idle"}));
    const auto ongoing = hero.Character().OngoingSkills();
    EXPECT_EQ(std::count(ongoing.begin(), ongoing.end(), "passive"), 1) << "and the passive runs on";
    EXPECT_FALSE(passive->IsFinish());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
