// Monsters 3100, 4200 and 4201, and the tower's monsters 75001 to 75009,
// built from their shipped models, tables and AI tabs, fight hero 1_1 on
// auto-play for 60 s on the test map through the battle's systems: each
// casts the skills of its own classes, no step logs an error, and one seed
// gives the same fight twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/animation/CharacterAnimation.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "helpers/utils/TextUtils.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/EntityEnvironment.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/monsters/Monster4200/Monster4200PassiveSkill.h"
#include "skills/monsters/Monster4200/Monster4200Skill4.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/battle/FightSample.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::BattleSystemsWorld;
using testing::FightRecord;

constexpr int32_t kFightSteps = 3000;  // 60 s
constexpr int32_t kTraceEverySteps = 10;

struct MonsterCase {
    int32_t group;
    int32_t sub;
    // The skills of its own classes, each cast at least once.
    std::vector<std::string> ownSkills;
    // Cast once it stands in the battle, as the dungeon's spawn does.
    std::vector<std::string> passives;
};

FightRecord Fight(const MonsterCase& c, int32_t seed) {
    test_support::LogCapture log;
    BattleSystemsWorld battle(seed, {helpers::Utils::GetCharacterTemplatePath(c.group, c.sub)}, nullptr,
                              BattleSystemsWorld::AIAsset::Shipped);
    battle.run.autoTicket = true;
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 1000000;
    abilities->Atk = 5;
    core::Entity& hero = battle.CreateHero(0.0f, abilities);
    core::Entity& spawned = battle.CreateMonster(c.group, c.sub, 6.0f);
    const int32_t monsterId = spawned.Id();
    for (const std::string& passive : c.passives) {
        spawned.GetComponent<skills::SkillComponent>()->Character().CastSkill(passive);
    }
    FightRecord record;
    for (int32_t step = 1; step <= kFightSteps; ++step) {
        battle.Step();
        core::Entity* monster = battle.Find(monsterId);
        if (monster != nullptr) {
            for (const std::string& id : monster->GetComponent<skills::SkillComponent>()->Character().OngoingSkills()) {
                record.monsterCasts.insert(id);
            }
        }
        if (step % kTraceEverySteps != 0) continue;
        record.samples.push_back(testing::SampleFight(step, hero, monster));
    }
    record.errors = log.Errors();
    return record;
}

TEST(ShippedBossesAutoPlayFightTest, EachFightsTheAutoPlayHeroForAMinuteOnItsTabWithoutAnErrorAndReplaysTheSame) {
    const std::vector<MonsterCase> cases = {
        {3100, 1, {"3100_1_1", "3100_1_2", "3100_1_3", "3100_1_4"}, {}},
        {4200, 1, {"4200_1_100", "4200_1_1", "4200_1_2", "4200_1_3", "4200_1_4"}, {"4200_1_100"}},
        {4201, 1, {"4201_1_1"}, {}},
        {75001, 1, {"75001_1_1", "75001_1_2"}, {}},
        {75002, 1, {"75002_1_1"}, {}},
        {75003, 1, {"75003_1_1"}, {}},
        {75004, 1, {"75004_1_1", "75004_1_2"}, {}},
        {75005, 1, {"75005_1_1", "75005_1_2"}, {}},
        {75006, 1, {"75006_1_1", "75006_1_2"}, {}},
        {75007, 1, {"75007_1_1"}, {}},
        {75009, 1, {"75009_1_1", "75009_1_2"}, {}},
    };
    for (const MonsterCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + "_" + std::to_string(c.sub));
        const FightRecord first = Fight(c, 11);
        EXPECT_EQ(first.errors, std::vector<std::string>{});
        for (const std::string& id : c.ownSkills) EXPECT_TRUE(first.monsterCasts.count(id)) << id << " was never cast";
        ASSERT_EQ(first.samples.size(), static_cast<std::size_t>(kFightSteps / kTraceEverySteps));
        EXPECT_LT(first.samples.back().heroHealth, first.samples.front().heroHealth) << "the monster hurt the hero";
        const testing::FightSample& last = first.samples.back();
        EXPECT_TRUE(!last.monsterInWorld || last.monsterHealth < first.samples.front().monsterHealth)
            << "the hero fought back: " << last;
        const FightRecord again = Fight(c, 11);
        EXPECT_EQ(again.samples, first.samples) << "one seed, one fight";
    }
}

// What a skill changed is put back when its caster dies in the middle of
// it: the battle's death handling interrupts every skill the fighter runs.
TEST(ShippedBossesAutoPlayFightTest, ADyingCasterGetsBackWhatItsSkillChanged) {
    struct Case {
        const char* name;
        int32_t group;
        const char* skillId;
        // Steps into the skill at the death: inside the slowed window of the
        // waves, past the bomber's fuse.
        int steps;
    };
    const std::vector<Case> cases = {
        {"the warlord's waves", 4200, "4200_1_3", 25},
        {"the bomber's fuse", 4201, "4201_1_1", 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::LogCapture log;
        BattleSystemsWorld battle(3, {helpers::Utils::GetCharacterTemplatePath(c.group, 1)});
        auto abilities = std::make_shared<config::EntityAbilities>();
        abilities->HP = 1000000;
        battle.CreateHero(-8.0f, abilities);
        core::Entity& monster = battle.CreateMonster(c.group, 1, 6.0f);
        skills::Character& caster = monster.GetComponent<skills::SkillComponent>()->Character();
        const auto& clips = *monster.GetComponent<CharacterMediatorComponent>()->GetSceneObject()
                                 ->GetComponent<platform::anim::ClipAnimation>();
        auto* hud = monster.GetComponent<HUDMediatorComponent>();
        ASSERT_NE(hud, nullptr);
        caster.CastSkill(c.skillId);
        for (int i = 0; i < c.steps; ++i) battle.Step();
        const bool slowed = AnimationMethods::CurrentAnimationSpeed(clips) != 1.0f;
        const bool hidden = !hud->IsHpDisplayed();
        EXPECT_TRUE(slowed || hidden) << "the skill changed something to put back";
        caster.InterruptOngoingSkills();
        EXPECT_FLOAT_EQ(AnimationMethods::CurrentAnimationSpeed(clips), 1.0f);
        EXPECT_TRUE(hud->IsHpDisplayed());
        EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    }
}

// The warlord's shipped waves: each source's effect shows where the source
// is (the warlord for the first entry, the map's centre for the second) and
// goes back to the pool when the source runs out.
TEST(ShippedBossesAutoPlayFightTest, TheWarlordsWaveSourcesShowWhereTheyAreUntilTheyRunOut) {
    test_support::LogCapture log;
    BattleSystemsWorld battle(3, {helpers::Utils::GetCharacterTemplatePath(4200, 1)});
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 1000000;
    battle.CreateHero(-8.0f, abilities);
    core::Entity& warlord = battle.CreateMonster(4200, 1, 6.0f);
    skills::Character& caster = warlord.GetComponent<skills::SkillComponent>()->Character();
    const auto waves = std::dynamic_pointer_cast<skills::Monster4200::Monster4200Skill4>(caster.CastSkill("4200_1_3"));
    ASSERT_NE(waves, nullptr);
    ASSERT_EQ(waves->WaveSources().size(), 2u);
    const skills::Vector2 centre = skills::SkillUtils::GetMapCenterPosition(*battle.environment);
    const std::vector<skills::Vector3> places = {caster.Position(), {centre.x, centre.y, 0.0f}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_FLOAT_EQ(waves->WaveSources()[i].position.x, places[i].x) << i;
        EXPECT_FLOAT_EQ(waves->WaveSources()[i].position.y, places[i].y) << i;
    }
    for (int i = 0; i < 20; ++i) battle.Step();  // 0.4 s: the first source shows
    platform::engine::SceneObject* shown = waves->WaveSources()[0].vfx.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->GetTransform().Position().x, places[0].x);
    const platform::engine::ObjectHandle first = shown->Handle();
    for (int i = 0; i < 30; ++i) battle.Step();  // 1.0 s: it ran out at 0.9 s
    ASSERT_EQ(waves->WaveSources().size(), 1u);
    EXPECT_TRUE(first.Get() == nullptr || !first.Get()->ActiveSelf()) << "back in the pool";
    for (int i = 0; i < 20; ++i) battle.Step();  // 1.4 s: the second shows
    ASSERT_NE(waves->WaveSources()[0].vfx.Get(), nullptr);
    EXPECT_FLOAT_EQ(waves->WaveSources()[0].vfx.Get()->GetTransform().Position().x, places[1].x);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

// The warlord's shipped rage shows the stack it reached over its head and
// puts the effect of the stack before back in the pool.
TEST(ShippedBossesAutoPlayFightTest, TheWarlordsRageShowsOnlyTheStackItReached) {
    test_support::LogCapture log;
    BattleSystemsWorld battle(3, {helpers::Utils::GetCharacterTemplatePath(4200, 1)});
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 1000000;
    core::Entity& hero = battle.CreateHero(-8.0f, abilities);
    core::Entity& warlord = battle.CreateMonster(4200, 1, 6.0f);
    skills::Character& caster = warlord.GetComponent<skills::SkillComponent>()->Character();
    const auto rage =
        std::dynamic_pointer_cast<skills::Monster4200::Monster4200PassiveSkill>(caster.CastSkill("4200_1_100"));
    ASSERT_NE(rage, nullptr);
    skills::Character& target = hero.GetComponent<skills::SkillComponent>()->Character();
    std::vector<platform::engine::ObjectHandle> shown;
    for (int32_t stack = 1; stack <= 2; ++stack) {
        SCOPED_TRACE("stack " + std::to_string(stack));
        rage->OnHitTargetEvent(target, skills::DamageSource::BasicAttack);
        ASSERT_EQ(rage->CurrentStack(), stack);
        battle.Step();
        for (const platform::engine::ObjectHandle& earlier : shown) {
            EXPECT_TRUE(earlier.Get() == nullptr || !earlier.Get()->ActiveSelf()) << "the earlier stack's effect ended";
        }
        // What the display shows now: the effects the last update started.
        shown.clear();
        for (const skills::Ancient::HeldEffect& effect : rage->ShownEffects()) {
            if (platform::engine::SceneObject* object = effect.Get()) shown.push_back(object->Handle());
        }
        ASSERT_EQ(shown.size(), 1u) << "the stack's effect shows over the head";
        // The pool numbers its objects after the template's name.
        EXPECT_EQ(shown[0].Get()->Name().rfind("Stack" + std::to_string(stack), 0), 0u) << shown[0].Get()->Name();
        for (int i = 0; i < 30; ++i) battle.Step();  // past the stack cooldown
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
