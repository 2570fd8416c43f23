// Each monster whose skills are classes of its own, built by the template
// manager from its shipped model and tables, fights hero 1_1 for 30 s on the
// test map through the battle's systems: the monster casts its skills in
// turn whenever it is free to, the hero attacks every 0.8 s, and no step
// logs an error.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/movement/CharacterMediatorComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "helpers/utils/TextUtils.h"
#include "skills/assembly/SkillComponent.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/battle/FightSample.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::BattleSystemsWorld;
using testing::FightRecord;

constexpr int32_t kFightSteps = 1500;
constexpr int32_t kCastEverySteps = 50;
constexpr int32_t kAttackEverySteps = 40;
constexpr int32_t kTraceEverySteps = 10;

struct MonsterCase {
    int32_t group;
    int32_t sub;
    // The skills of its own classes, cast in turn.
    std::vector<std::string> skillIds;
};

FightRecord Fight(const MonsterCase& c, int32_t seed) {
    test_support::LogCapture log;
    BattleSystemsWorld battle(seed, {helpers::Utils::GetCharacterTemplatePath(c.group, c.sub)});
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 100000;
    abilities->Atk = 10;
    core::Entity& hero = battle.CreateHero(0.0f, abilities);
    const int32_t monsterId = battle.CreateMonster(c.group, c.sub, 3.0f).Id();
    FightRecord record;
    std::size_t nextCast = 0;
    for (int32_t step = 1; step <= kFightSteps; ++step) {
        if (core::Entity* monster = battle.Find(monsterId); monster != nullptr && step % kCastEverySteps == 0) {
            skills::Character& caster = monster->GetComponent<skills::SkillComponent>()->Character();
            const std::string& skillId = c.skillIds[nextCast];
            if (!caster.IsChanneling() && caster.IsSkillCastable(skillId)) {
                caster.CastSkill(skillId);
                record.monsterCasts.insert(skillId);
                nextCast = (nextCast + 1) % c.skillIds.size();
            }
        }
        if (step % kAttackEverySteps == 0) battle.Send(hero, ActionType::ATTACK);
        if (step % kAttackEverySteps == 1) battle.Send(hero, ActionType::ATTACK_RELEASE);
        battle.Step();
        if (step % kTraceEverySteps != 0) continue;
        record.samples.push_back(testing::SampleFight(step, hero, battle.Find(monsterId)));
    }
    record.errors = log.Errors();
    return record;
}

TEST(ShippedMonsterSkillsFightTest, EachMonsterFightsTheHeroForThirtySecondsWithoutAnErrorAndReplaysTheSame) {
    const std::vector<MonsterCase> cases = {
        {1000001, 1, {"1000001_1_1"}},
        {2000003, 1, {"2000003_1_1"}},
        {2002, 1, {"2002_1_1"}},
        {3001, 1, {"3001_1_1"}},
        {3005, 1, {"3005_1_1", "3005_1_2"}},
        {4001, 1, {"4001_1_1"}},
        {4002, 1, {"4002_1_1"}},
        {4003, 1, {"4003_1_1"}},
        {4004, 1, {"4004_1_1"}},
        {4005, 1, {"4005_1_1", "4005_1_2"}},
        {4006, 1, {"4006_1_1"}},
        {4007, 1, {"4007_1_1"}},
        {4100, 1, {"4100_1_1"}},
        {4101, 1, {"4101_1_1"}},
        {75001, 1, {"75001_1_1", "75001_1_2"}},
        {75002, 1, {"75002_1_1"}},
        {75003, 1, {"75003_1_1"}},
        {75004, 1, {"75004_1_1", "75004_1_2"}},
        {75005, 1, {"75005_1_1", "75005_1_2"}},
        {75006, 1, {"75006_1_1", "75006_1_2"}},
        {75007, 1, {"75007_1_1"}},
        {75009, 1, {"75009_1_1", "75009_1_2"}},
        {9002, 1, {"9002_1_1"}},
        {9010, 1, {"9010_1_1"}},
        {9100, 2, {"9100_2_3"}},
        {75011, 1, {"75011_1_1"}},
        {75012, 1, {"75012_1_1"}},
        {10001, 1, {"10001_1_1"}},
    };
    for (const MonsterCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + "_" + std::to_string(c.sub));
        const FightRecord first = Fight(c, 5);
        EXPECT_EQ(first.errors, std::vector<std::string>{});
        EXPECT_EQ(first.monsterCasts, std::set<std::string>(c.skillIds.begin(), c.skillIds.end()));
        ASSERT_EQ(first.samples.size(), static_cast<std::size_t>(kFightSteps / kTraceEverySteps));
        const FightRecord again = Fight(c, 5);
        EXPECT_EQ(again.samples, first.samples) << "one seed, one fight";
    }
}


// The Stone Bat hovers over the hero's head and dives at it: from each
// height of its hover band, and from near or farther along, the dive comes
// down on a hero standing on the ground and hurts it.
TEST(ShippedMonsterSkillsFightTest, TheStoneBatsDiveFromItsHoverHeightsHitsAHeroOnTheGround) {
    for (const float height : {0.0f, 1.2f, 1.8f, 2.4f}) {
        for (const float x : {1.0f, 1.5f, 2.5f}) {
            SCOPED_TRACE("from height " + std::to_string(height) + ", " + std::to_string(x) + " along");
            BattleSystemsWorld battle(5, {helpers::Utils::GetCharacterTemplatePath(3001, 1)});
            auto abilities = std::make_shared<config::EntityAbilities>();
            abilities->HP = 100000;
            core::Entity& hero = battle.CreateHero(0.0f, abilities);
            core::Entity& bat = battle.CreateMonster(3001, 1, x);
            bat.GetComponent<CharacterMediatorComponent>()->SetPosition({x, height, 0.0f});
            battle.Step();
            bat.GetComponent<skills::SkillComponent>()->Character().CastSkill("3001_1_1");
            for (int32_t step = 0; step < 60; ++step) battle.Step();
            EXPECT_LT(testing::SampleFight(0, hero, &bat).heroHealth, 100000.0f);
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
