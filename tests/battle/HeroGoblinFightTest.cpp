// Hero 1_1 and the goblin 1002_1, both built by the template manager from
// their shipped models and tables, fight on the test map through the
// battle's systems: the hero's combo attack and first skill are sent through
// the universal input as the touch pad sends them, their hits are resolved
// by the damage system, and the goblin dies and leaves the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/animation/CharacterStateMachine.h"
#include "battle/control/StateName.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::BattleSystemsWorld;

constexpr float kHeroAttack = 100.0f;

// Both fighters as one step left them.
struct FightFrame {
    int32_t step = 0;
    float heroX = 0.0f;
    float heroY = 0.0f;
    std::string heroState;
    float goblinX = 0.0f;
    float goblinY = 0.0f;
    float goblinHealth = 0.0f;
    std::string goblinState;
    bool goblinInWorld = false;

    bool operator==(const FightFrame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FightFrame& f) {
    return out << "step " << f.step << " hero (" << f.heroX << ", " << f.heroY << ") " << f.heroState << " goblin ("
               << f.goblinX << ", " << f.goblinY << ") " << f.goblinHealth << " " << f.goblinState
               << (f.goblinInWorld ? "" : " gone");
}

std::shared_ptr<const config::EntityAbilities> HeroStats() {
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 1000;
    abilities->Atk = kHeroAttack;
    return abilities;
}

// The hero at the origin facing right, the goblin one unit ahead.
class HeroGoblinFight {
public:
    explicit HeroGoblinFight(int32_t seed)
        : battle(seed), hero(battle.CreateHero(0.0f, HeroStats())), goblinId(battle.CreateGoblin(1.0f).Id()) {}

    core::Entity* Goblin() { return battle.Find(goblinId); }

    FightFrame Step() {
        battle.Step();
        ++steps;
        FightFrame frame;
        frame.step = steps;
        const auto heroAt = hero.GetComponent<CharacterMediatorComponent>()->Position();
        frame.heroX = heroAt.x;
        frame.heroY = heroAt.y;
        frame.heroState = hero.GetComponent<CharacterStateMachineComponent>()->GetCurrentStateName();
        if (core::Entity* goblin = Goblin()) {
            frame.goblinInWorld = true;
            const auto goblinAt = goblin->GetComponent<CharacterMediatorComponent>()->Position();
            frame.goblinX = goblinAt.x;
            frame.goblinY = goblinAt.y;
            frame.goblinHealth = goblin->GetComponent<HealthComponent>()->CurHealth();
            frame.goblinState = goblin->GetComponent<CharacterStateMachineComponent>()->GetCurrentStateName();
        }
        return frame;
    }

    BattleSystemsWorld battle;
    core::Entity& hero;
    int32_t goblinId;
    int32_t steps = 0;
};

// The steps the fight's inputs are sent before: the attack once both have
// left their spawn animation (1.2 s), the first skill once the combo ended,
// and a run to the right once the goblin is gone.
constexpr int32_t kAttackStep = 61;
constexpr int32_t kSkillStep = 121;
constexpr int32_t kRunStep = 230;
constexpr int32_t kRunEndStep = 250;
constexpr int32_t kFightSteps = 270;
// The shipped goblin model's death duration.
constexpr float kGoblinDeathDuration = 1.5f;

struct FightRecord {
    std::vector<FightFrame> frames;
    // Every hit the goblin took, as the damage system dealt it.
    std::vector<float> goblinHits;
    // The battle's random factors of the raw damage, in draw order.
    std::vector<float> damageFactors;
    std::vector<std::string> errors;
};

FightRecord Fight(int32_t seed) {
    test_support::LogCapture log;
    HeroGoblinFight fight(seed);
    FightRecord record;
    fight.battle.damage->ListenOnBeDealDamage(
        [&record, &fight](int32_t id, int32_t, float damage, skills::DamageSource) {
            if (id == fight.goblinId) record.goblinHits.push_back(damage);
        });
    for (int32_t step = 1; step <= kFightSteps; ++step) {
        if (step == kAttackStep) fight.battle.Send(fight.hero, ActionType::ATTACK);
        if (step == kAttackStep + 1) fight.battle.Send(fight.hero, ActionType::ATTACK_RELEASE);
        if (step == kSkillStep) fight.battle.Send(fight.hero, ActionType::CAST_SKILL1);
        if (step == kSkillStep + 1) fight.battle.Send(fight.hero, ActionType::CAST_SKILL1_RELEASE);
        if (step == kRunStep) fight.battle.SendStick(fight.hero, {1.0f, 0.0f});
        if (step == kRunEndStep) fight.battle.Send(fight.hero, ActionType::JOYSTICK_END);
        record.frames.push_back(fight.Step());
    }
    record.damageFactors = fight.battle.draws.ValuesInRange(0.98f, 1.02f);
    record.errors = log.Errors();
    return record;
}

// The final damage of a physical hit with no critical hit, miss, dodge or
// block (the hero's chances are 0, the goblin's block chance is 0): the raw
// amount times the battle's random factor, less the goblin's defence as
// armour (min(def x 0.1 / raw, 0.75) of the raw amount), less its damage
// reduction (0), truncated.
float PhysicalHit(float raw, float factor, float defence) {
    const float randomRaw = raw * factor;
    const float armour = std::min(defence * 0.1f / randomRaw, 0.75f);
    return std::trunc(randomRaw - armour * randomRaw);
}

// A death status counts its duration down by the step from the step after
// it began; 75 x 0.02f leaves a residue above 0, so 1.5 s runs out in the
// 76th step.
int32_t StepsToRunOut(float duration) {
    int32_t steps = 0;
    for (float left = duration; left > 0.0f; left -= BattleSystemsWorld::kStep) ++steps;
    return steps;
}

int32_t FirstStep(const std::vector<FightFrame>& frames, bool (*when)(const FightFrame&)) {
    for (const FightFrame& frame : frames) {
        if (when(frame)) return frame.step;
    }
    return -1;
}

TEST(HeroGoblinFightTest, TheGoblinFallsToTheComboAndTheSkillAndLeavesAfterItsDeath) {
    const FightRecord fight = Fight(11);
    EXPECT_EQ(fight.errors, std::vector<std::string>{}) << "no skill frame failed";

    // The goblin's level-1 row of the shipped monster table.
    constexpr float kGoblinHealth = 300.0f;
    constexpr float kGoblinDefence = 10.0f;
    // The combo's first attack (1_1_1): scale power 1 x attack x the damage
    // frame's multiplier 1. The first skill (1_1_1001): scale power 1.5 x
    // the attack raised 20 % by the skill's own attack buff x the damage
    // frame's multiplier 1.6.
    const float comboRaw = 1.0f * kHeroAttack * 1.0f;
    const float skillRaw = 1.5f * (kHeroAttack * 1.2f) * 1.6f;
    ASSERT_EQ(fight.damageFactors.size(), 2u) << "one random factor a hit";
    for (float factor : fight.damageFactors) {
        EXPECT_GE(factor, 0.98f);
        EXPECT_LE(factor, 1.02f);
    }
    const float comboHit = PhysicalHit(comboRaw, fight.damageFactors[0], kGoblinDefence);
    const float skillHit = PhysicalHit(skillRaw, fight.damageFactors[1], kGoblinDefence);
    EXPECT_EQ(fight.goblinHits, (std::vector<float>{comboHit, skillHit}));

    const int32_t comboStep = FirstStep(fight.frames, [](const FightFrame& f) { return f.goblinHealth < 300.0f; });
    ASSERT_GT(comboStep, kAttackStep);
    EXPECT_LT(comboStep, kSkillStep);
    EXPECT_EQ(fight.frames[comboStep - 1].goblinHealth, kGoblinHealth - comboHit);

    // The skill's hit is more than the goblin has left: it dies in that step.
    ASSERT_GT(skillHit, kGoblinHealth - comboHit);
    const int32_t killStep = FirstStep(fight.frames, [](const FightFrame& f) { return f.goblinHealth == 0.0f; });
    ASSERT_GT(killStep, kSkillStep);
    EXPECT_TRUE(fight.frames[killStep - 1].goblinInWorld);
    const int32_t dieStep = FirstStep(fight.frames, [](const FightFrame& f) { return f.goblinState == "Die"; });
    EXPECT_GE(dieStep, killStep);

    // The death system puts it in its death status in the killing step;
    // the status counts down from the next step and the goblin leaves the
    // world in the step its time has run out.
    const int32_t deathSteps = StepsToRunOut(kGoblinDeathDuration);
    EXPECT_EQ(deathSteps, 76);
    const int32_t goneStep = FirstStep(fight.frames, [](const FightFrame& f) { return !f.goblinInWorld; });
    EXPECT_EQ(goneStep, killStep + deathSteps);
    EXPECT_FALSE(fight.frames[kRunStep - 2].goblinInWorld) << "gone before the hero runs";

    // The hero stood through the fight and ran once the goblin was gone.
    EXPECT_EQ(fight.frames[kRunStep - 2].heroX, 0.0f);
    EXPECT_GT(fight.frames[kRunEndStep - 1].heroX, 1.0f);
    EXPECT_EQ(fight.frames.back().heroState, StateName::IDLE);
}

TEST(HeroGoblinFightTest, OneSeedGivesTheSameFightEveryTime) {
    const FightRecord first = Fight(23);
    const FightRecord second = Fight(23);
    ASSERT_EQ(first.frames.size(), second.frames.size());
    for (std::size_t i = 0; i < first.frames.size(); ++i) ASSERT_EQ(first.frames[i], second.frames[i]);
    EXPECT_EQ(first.goblinHits, second.goblinHits);
    EXPECT_EQ(first.damageFactors, second.damageFactors);
    // The fight went on to the end: the goblin is gone in both.
    EXPECT_FALSE(first.frames.back().goblinInWorld);
    // The seed is what the draws follow.
    EXPECT_NE(Fight(24).damageFactors, first.damageFactors);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
