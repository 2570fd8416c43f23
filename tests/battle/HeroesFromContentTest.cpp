// Heroes 1 to 4 and hero 3's arcane form, each built by the template manager
// from its shipped model and tables on the clip animations, scripted through
// the universal input as the touch pad sends it: a jump, a dash, the combo,
// the first skill, then death. Each machine's states are recorded as it
// enters them. Skill classes the records name that are not written yet
// stand in as the default melee skill, which plays the record's animation
// and runs its timeline (moves, jumps, hits).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/animation/CharacterEvent.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/control/Animation.h"
#include "battle/templates/CharacterControlsComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "helpers/utils/TextUtils.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::BattleSystemsWorld;
using Names = std::vector<std::string>;

// The standing loop as the clip player names it when it follows another clip.
constexpr const char* kIdleAgain = "Idle - Queued Clone";

std::shared_ptr<const config::EntityAbilities> SturdyHero() {
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 100000;
    abilities->Atk = 100;
    return abilities;
}

// What one scripted life showed.
struct HeroLife {
    // The states entered, in order, the start state first.
    Names states;
    // The clips played, in order, each named once per start.
    Names clips;
    // The log's error lines, then what the steps raised.
    Names errors;
    // The presentation players' effects and sounds join this record.
};

class StateRecorder {
public:
    explicit StateRecorder(std::string_view start) : states{std::string(start)} {}
    void Heard(std::string_view, std::string_view to, bool) { states.emplace_back(to); }
    Names states;
};

// The shipped classes, the ones not written yet standing in as the default
// melee skill.
const skills::SkillClassRegistry& ShippedWithStandIns() {
    static const skills::SkillClassRegistry registry = [] {
        skills::SkillClassRegistry made = skills::SkillClassRegistry::Shipped();
        for (const std::string& name : made.DeclaredNames()) {
            if (!made.IsBuilt(name))
                made.Register(name, [](const skills::Dependencies& d) { return std::make_unique<skills::DefaultMeleeSkill>(d); });
        }
        return made;
    }();
    return registry;
}

HeroLife Live(int32_t group, int32_t sub) {
    test_support::LogCapture log;
    BattleSystemsWorld battle(7, {helpers::Utils::GetCharacterTemplatePath(group, sub)}, &ShippedWithStandIns());
    // The arcane form has two actives.
    if (sub == 2) battle.run.actives = {1001, 1002};
    core::Entity& hero = battle.CreateHero(0.0f, SturdyHero(), group, sub);
    auto& machine = *hero.GetComponent<CharacterStateMachineComponent>();
    StateRecorder recorder(machine.GetCurrentStateName());
    machine.heroStateMachine->ListenToStateTransition(
        core::StateMachine::TransitionListener(&recorder, &StateRecorder::Heard));
    Names failures;
    Animation& animation = *hero.GetComponent<CharacterControlsComponent>()->animation;
    Names clips{animation.CurrentAnimationName()};
    // The game loop logs what a step raises and goes on.
    const auto step = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            try {
                battle.Step();
            } catch (const std::exception& error) {
                failures.push_back(std::string(machine.GetCurrentStateName()) + ": " + error.what());
            }
            if (const std::string clip = animation.CurrentAnimationName(); clip != clips.back()) clips.push_back(clip);
        }
    };
    const auto tap = [&](ActionType press, ActionType release, int hold, int after) {
        battle.Send(hero, press);
        step(hold);
        battle.Send(hero, release);
        step(after);
    };
    for (int i = 0; i < 200 && machine.GetCurrentStateName() == "Spawn"; ++i) step(1);
    step(5);
    tap(ActionType::JUMP, ActionType::JUMP_RELEASE, 2, 60);
    tap(ActionType::DASH, ActionType::DASH_RELEASE, 2, 50);
    // Attack held through three strikes' active phases chains them.
    tap(ActionType::ATTACK, ActionType::ATTACK_RELEASE, 40, 60);
    tap(ActionType::CAST_SKILL1, ActionType::CAST_SKILL1_RELEASE, 2, 120);
    hero.GetComponent<CharacterEventComponent>()->NotifyDeath();
    step(5);
    Names errors = log.Errors();
    errors.insert(errors.end(), failures.begin(), failures.end());
    return {recorder.states, clips, errors};
}

bool StartsWith(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

TEST(HeroesFromContent, EachHeroJumpsDashesStrikesCastsAndDiesThroughItsMachine) {
    // Every hero but the arcane form: the jump plays its take-off, turn and
    // fall loop to the landing, the dash plays out, held attack chains the
    // three strikes (combo orders 1 to 3), the first skill plays, death.
    const Names walkingStates = {"Spawn", "Idle", "JumpFall", "Idle", "Dash", "Idle", "ComboAttack2", "ComboAttack3",
                                 "ComboAttack4", "Idle", "Skill", "Idle", "Die"};
    const Names walkingClips = {"Spawn",  "Idle_Jump", "Jump_Fall", "Fall_Loop", "Fall_Idle", kIdleAgain,
                                "Dash",   kIdleAgain,  "Attack1",   "Attack2",   "Attack3",   kIdleAgain,
                                "Skill1", kIdleAgain,  "Die"};
    struct Case {
        int32_t group;
        int32_t sub;
        Names states;
        Names clips;
        // The start of each error line; none for the heroes.
        Names errors;
    };
    const Case cases[] = {
        {1, 1, walkingStates, walkingClips, {}},
        {2, 1, walkingStates, walkingClips, {}},
        {3, 1, walkingStates, walkingClips, {}},
        {4, 1, walkingStates, walkingClips, {}},
        // Built apart from hero 3, the form has no arcane-form row of its
        // own to draw its skills' power from. It starts standing and has no
        // jump or attack.
        {3, 2, {"Idle", "Dash", "Idle", "Skill", "Idle", "Die"},
         {"Idle", "Dash", kIdleAgain, "Skill1", kIdleAgain, "Die"},
         {"There is no active skill stat of id '3_2_1008'", "There is no active skill stat of id '3_2_1008'"}},
    };
    for (const Case& c : cases) {
        const HeroLife life = Live(c.group, c.sub);
        EXPECT_EQ(life.states, c.states) << c.group << "_" << c.sub;
        EXPECT_EQ(life.clips, c.clips) << c.group << "_" << c.sub;
        ASSERT_EQ(life.errors.size(), c.errors.size()) << c.group << "_" << c.sub << ": " << ::testing::PrintToString(life.errors);
        for (std::size_t i = 0; i < c.errors.size(); ++i) {
            EXPECT_TRUE(StartsWith(life.errors[i], c.errors[i])) << c.group << "_" << c.sub << ": " << life.errors[i];
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
