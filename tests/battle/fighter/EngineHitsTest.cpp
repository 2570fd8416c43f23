/*
 * Covers the way from a skill's hit to a fighter's health, and the questions skills ask about
 * fighters. The first tests convert hits into the battle's damage record and compare the fields.
 * The later ones go through a trigger world that receives a skill character, finds the entity with
 * the same id and answers from that entity's components. Where the entity or a component is
 * absent, the expected answer is an empty value such as null, zero or an empty string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/SpawnedMonsterComponents.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/fighter/EngineHits.h"
#include "battle/input/CharacterInput.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/BlackBoard.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "support/battle/RecordingAnimation.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "battle/view/PetListComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "config/stats/EntityAbilities.h"
#include "platform/engine/scene/SceneObject.h"
#include "battle/fighter/FighterTriggerWorld.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "skills/assembly/EntityFighterEntities.h"
#include "support/battle/FighterPortWorld.h"
#include "support/core/LogCapture.h"
#include "support/skills/CallLog.h"
#include "support/skills/RecordingFighter.h"
#include "support/skills/SkillTestWorld.h"
#include "support/skills/TestDoubles.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::FighterPortWorld;

// The two cases set the healer and HUD flags to opposite values, so a conversion that swapped or
// fixed them would fail one of the cases.
TEST(EngineHits, AModifiersHitBecomesTheShortFormOfTheBattlesHit) {
    struct Case {
        const char* name;
        bool isHealer;
        std::optional<skills::Vector3> at;
        bool enableHud;
    };
    for (const Case& c : {Case{"burn", false, skills::Vector3{2.0f, 1.0f, 0.0f}, true},
                          Case{"heal", true, std::nullopt, false}}) {
        SCOPED_TRACE(c.name);
        skills::DamageInfo hit;
        hit.damageSource = skills::DamageSource::BasicAttack;
        hit.damageType = config::DamageType::Pure;
        hit.casterId = 4;
        hit.targetId = 7;
        hit.damage = 30.0f;
        // The hit position is optional. In the second case it is absent, and the battle hit is
        // then expected to hold 0 for x.
        hit.hitPosition = c.at;
        hit.playBeHitVfx = true;
        hit.isHealer = c.isHealer;
        hit.enableHud = c.enableHud;
        const DamageInfo battleHit = ToBattleHit(hit);
        EXPECT_EQ(battleHit.damageSource, skills::DamageSource::BasicAttack);
        EXPECT_EQ(battleHit.damageType, config::DamageType::Pure);
        EXPECT_EQ(battleHit.casterId, 4);
        EXPECT_EQ(battleHit.targetId, 7);
        EXPECT_EQ(battleHit.damage, 30.0f);
        EXPECT_TRUE(battleHit.playBeHitVfx);
        EXPECT_EQ(battleHit.IsHealer, c.isHealer);
        EXPECT_EQ(battleHit.enableHud, c.enableHud);
        EXPECT_EQ(battleHit.collidedProjectilePosition.x, c.at ? c.at->x : 0.0f);
        // Nothing above sets these on the source hit, so the short form has to leave them off or
        // empty.
        EXPECT_FALSE(battleHit.isIgnoreDef);
        EXPECT_FALSE(battleHit.isCcImmune);
        EXPECT_FALSE(battleHit.IsWindbox());
        EXPECT_TRUE(battleHit.GetTargetImmuneTypes().empty());
        EXPECT_TRUE(battleHit.ModifierObjects().empty());
    }
}

TEST(EngineHits, ATriggersHitBecomesTheFullFormWithItsColliderFlagsAndKnockback) {
    auto log = std::make_shared<skills::testing::CallLog>();
    skills::testing::RecordingFighter caster(std::make_shared<skills::testing::LambdaSkillFactory>(), 5, "a", log);
    skills::TriggerHit hit;
    hit.source = skills::DamageSource::Skill;
    hit.type = config::DamageType::Magical;
    hit.caster = &caster;
    hit.damage = 80.0f;
    hit.position = {1.0f, 2.0f, 0.0f};
    hit.velocity = {-3.0f, 0.0f, 0.0f};
    hit.size = {4.0f, 2.0f};
    hit.isCcImmune = true;
    hit.playBeHitVfx = false;
    hit.ignoreDef = true;
    hit.enableHud = false;
    // The values are success rate, distance, duration and level, in that order. They differ from
    // one another, so a mix-up shows in the checks below.
    hit.knockback = skills::TriggerHit::Knockback{0.5f, 3.0f, 0.25f, 2};

    // The target's id is passed separately; the caster's id is taken from the character the hit
    // points to.
    const DamageInfo battleHit = ToBattleHit(hit, 9);
    EXPECT_EQ(battleHit.damageSource, skills::DamageSource::Skill);
    EXPECT_EQ(battleHit.damageType, config::DamageType::Magical);
    EXPECT_EQ(battleHit.casterId, 5);
    EXPECT_EQ(battleHit.targetId, 9);
    EXPECT_EQ(battleHit.damage, 80.0f);
    EXPECT_EQ(battleHit.collidedProjectilePosition.y, 2.0f);
    EXPECT_EQ(battleHit.collidedProjectileVelocity.x, -3.0f);
    EXPECT_EQ(battleHit.collidedProjectileSize.x, 4.0f);
    EXPECT_TRUE(battleHit.isCcImmune);
    EXPECT_FALSE(battleHit.playBeHitVfx);
    EXPECT_TRUE(battleHit.isIgnoreDef);
    EXPECT_FALSE(battleHit.enableHud);
    EXPECT_FALSE(battleHit.IsHealer);
    EXPECT_FALSE(battleHit.IsWindbox());
    // The size is asserted before the first element is dereferenced, so a missing knockback ends
    // the test instead of reading past the list.
    ASSERT_EQ(battleHit.knockbackInfos.size(), 1u);
    const auto& knockback = *battleHit.knockbackInfos[0];
    EXPECT_EQ(knockback.SuccessRate(), 0.5f);
    EXPECT_EQ(knockback.DashInfo().Distance(), 3.0f);
    EXPECT_EQ(knockback.DashInfo().Duration(), 0.25f);
    EXPECT_EQ(knockback.Level(), 2.0f);
    EXPECT_FALSE(knockback.ShouldInterruptTargetSkill());
    EXPECT_FALSE(knockback.ShouldUseCasterPositionForKnockbackDirection());
    // The knockback also has to appear among the hit's modifier types. They are copied into a
    // vector so that the whole list is compared, which rules out extra entries.
    EXPECT_EQ(std::vector<skills::ModifierType>(battleHit.ModifierTypes().begin(), battleHit.ModifierTypes().end()),
              std::vector<skills::ModifierType>{skills::ModifierType::Knockback});

    // The same hit is converted again without its optional parts. A null caster must become id 0
    // rather than be dereferenced, and no knockback must give an empty list.
    hit.caster = nullptr;
    hit.knockback.reset();
    const DamageInfo plain = ToBattleHit(hit, 9);
    EXPECT_EQ(plain.casterId, 0) << "a hit without a caster";
    EXPECT_TRUE(plain.knockbackInfos.empty());
}

// --- The trigger world ------------------------------------------------------------

// The trigger world over a port world, with fighters whose skill characters
// carry the entities' ids.
class TriggerWorldTest : public ::testing::Test {
protected:
    // Each call makes a new character, even for the same entity; only the id links the two. The
    // vector holds pointers, so references returned earlier stay valid when it grows.
    skills::testing::RecordingFighter& CharacterOf(const core::Entity& entity) {
        return *characters.emplace_back(std::make_unique<skills::testing::RecordingFighter>(factory, entity.Id(), "a", log));
    }

    // What skill components reach; they outlive the world that holds them.
    testing::RecordingAnimation animation;
    core::BlackBoard blackBoard;
    FighterPortWorld world;
    // These two references point into world, so they have to be declared after it.
    FighterTriggerWorld& triggers = world.fighters.Triggers();
    platform::engine::ManualTimeSource& time = world.time;
    std::shared_ptr<skills::testing::LambdaSkillFactory> factory = std::make_shared<skills::testing::LambdaSkillFactory>();
    std::shared_ptr<skills::testing::CallLog> log = std::make_shared<skills::testing::CallLog>();
    std::vector<std::unique_ptr<skills::testing::RecordingFighter>> characters;
};

TEST_F(TriggerWorldTest, AHitLandsOnTheTargetsHealthUnlessItCannotBeHit) {
    core::Entity& caster = world.AddFighter({0.0f, 0.0f, 0.0f});
    core::Entity& target = world.AddFighter({1.0f, 0.0f, 0.0f});
    skills::TriggerHit hit;
    hit.caster = &CharacterOf(caster);
    hit.damage = 12.0f;
    skills::testing::RecordingFighter& targetFighter = CharacterOf(target);
    // Receiving a hit queues it on the health component, where it waits as pending damage.
    triggers.ReceiveDamage(targetFighter, hit);
    ASSERT_TRUE(world.Health(target).HasPendingDamage());
    // Popping also empties the queue. Without that, the check after the second hit could not tell
    // a refused hit from the first one still waiting.
    const DamageInfo queued = world.Health(target).PopPendingDamage();
    EXPECT_EQ(queued.casterId, caster.Id());
    EXPECT_EQ(queued.targetId, target.Id());

    world.Health(target).SetBeatable(false);
    triggers.ReceiveDamage(targetFighter, hit);
    EXPECT_FALSE(world.Health(target).HasPendingDamage());
}

TEST_F(TriggerWorldTest, StatsAndHealthAreTheEntitysAndNoneWithoutIt) {
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    // Added through the inner battle world, this entity lacks the stat components that
    // world.AddFighter gives. Together with id 999, which no entity has, it covers both ways to
    // have no stats.
    core::Entity& bare = world.battle.AddFighter({1.0f, 0.0f, 0.0f});
    skills::testing::RecordingFighter& gone = *characters.emplace_back(
        std::make_unique<skills::testing::RecordingFighter>(factory, 999, "a", log));
    ASSERT_NE(triggers.StatsOf(CharacterOf(fighter)), nullptr);
    EXPECT_EQ(triggers.StatsOf(CharacterOf(fighter))->Current(skills::FighterStat::Attack), 100.0f);
    EXPECT_EQ(triggers.StatsOf(CharacterOf(bare)), nullptr);
    EXPECT_EQ(triggers.StatsOf(gone), nullptr);
    world.Health(fighter).SetCurHealth(250.0f);
    EXPECT_EQ(triggers.CurHealth(CharacterOf(fighter)), 250.0f);
    // Stats of an unknown fighter are null, but health is a plain number, so its answer is 0.
    EXPECT_EQ(triggers.CurHealth(gone), 0.0f);
}

TEST_F(TriggerWorldTest, ResolvedHitsReachTheirListenersUntilTheyLeave) {
    std::vector<int32_t> heard;
    // The handle has to be kept, since it is what ends the listening. Target 3 is reported before
    // that and target 4 after it, so only 3 may be heard.
    const auto handle = triggers.ListenOnEntityTakeHpChange([&](const skills::ResolvedHit& hit) { heard.push_back(hit.targetId); });
    skills::ResolvedHit hit;
    hit.targetId = 3;
    triggers.NotifyHpChange(hit);
    triggers.UnlistenOnEntityTakeHpChange(handle);
    hit.targetId = 4;
    triggers.NotifyHpChange(hit);
    EXPECT_EQ(heard, std::vector<int32_t>{3});
}

TEST_F(TriggerWorldTest, DashEndsAnchorsAndTheHeroComeFromTheFightersEntity) {
    core::Entity& hero = world.AddFighter({2.0f, 0.0f, 0.0f});
    // The tag is what makes this entity the main character; the monster has not been given it.
    hero.SetTag("m");
    core::Entity& monster = world.AddFighter({5.0f, 0.0f, 0.0f});
    skills::testing::RecordingFighter& heroFighter = CharacterOf(hero);
    int dashes = 0;
    // Listening takes the character, while ending it takes the character's id and the handle. The
    // dash end is raised twice, once on each side of that, and must count once.
    const auto handle = triggers.ListenToDashEnd(heroFighter, [&] { ++dashes; });
    hero.GetComponent<CharacterEventComponent>()->NotifyExitDash();
    triggers.UnlistenToDashEnd(heroFighter.Id(), handle);
    hero.GetComponent<CharacterEventComponent>()->NotifyExitDash();
    EXPECT_EQ(dashes, 1);

    EXPECT_TRUE(triggers.IsMainCharacter(heroFighter));
    EXPECT_FALSE(triggers.IsMainCharacter(CharacterOf(monster)));
    EXPECT_EQ(triggers.AnchorPosition(heroFighter, skills::StatusEffectLayer::Ground).x, 2.0f);
    // The effect target is the very view that the fighter world keeps for this id, not a second
    // one made for the purpose.
    EXPECT_EQ(triggers.VfxTargetOf(heroFighter), world.fighters.GetEntity(hero.Id()));
    EXPECT_EQ(&triggers.Effects(), &world.effectTable);
    platform::engine::SceneObject* spark = triggers.SpawnEffect("Fx/Spark", {1.0f, 1.0f, 0.0f});
    ASSERT_NE(spark, nullptr);
    // The spawned object has to be a pool item, so that it can be returned and used again.
    EXPECT_TRUE(EffectPool::IsPoolItem(*spark));
}

TEST_F(TriggerWorldTest, ASkillOfAnotherFamilyCountsAsASkillWhenItsConfigurationIsActive) {
    skills::testing::SkillTestWorld skillWorld;
    const skills::testing::TestSkill probe(skillWorld, 1.0f, 0.0f, "probe");
    // Asserting the precondition first keeps a change in the test skill's configuration from
    // looking like a wrong damage source.
    ASSERT_TRUE(probe.GetConfig().IsActiveSkill());
    EXPECT_EQ(triggers.DamageSourceOf(probe), skills::DamageSource::Skill);
}

TEST_F(TriggerWorldTest, TheGameClockIsTheScaledTime) {
    // The clock is driven by hand, so game time moves by exactly the 1.5 seconds given here.
    time.Advance(1.5);
    EXPECT_FLOAT_EQ(triggers.GameTime(), 1.5f);
}

TEST_F(TriggerWorldTest, PotionsGoToTheBoundHandlerAndAreRefusedAloudWithoutOne) {
    test_support::LogCapture logged;
    // No handler is bound yet: the request is dropped with a warning that names the count.
    triggers.UseHpPotion(2);
    EXPECT_TRUE(logged.HasWarning("No potion handler in this battle: 2 potions not used"));
    std::vector<int32_t> asked;
    triggers.BindPotionHandler([&](int32_t count) { asked.push_back(count); });
    triggers.UseHpPotion(1);
    // Only the later request arrives. The two potions refused earlier are not held back and
    // delivered once a handler is bound.
    EXPECT_EQ(asked, std::vector<int32_t>{1});
}

TEST_F(TriggerWorldTest, AFighterWithoutSkillsHasNoSlotsAndNoInputToCastWith) {
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    skills::testing::RecordingFighter& character = CharacterOf(fighter);
    // The fighter has no skill component, monster id or modifier visuals, and each query has to
    // cope with that by giving an empty answer instead of throwing.
    EXPECT_EQ(triggers.ActiveEquippedSkillId(character, 1), "");
    EXPECT_TRUE(triggers.ComboSkillIds(character).empty());
    EXPECT_EQ(triggers.MonsterIdOf(character), "");
    EXPECT_EQ(triggers.GetModifierVisualInfo(character, skills::ModifierVisualType::BestFriend), nullptr);
    EXPECT_FALSE(triggers.IsRaidBossBattle());
}

TEST_F(TriggerWorldTest, AMonstersIdIsItsConfigurationId) {
    core::Entity& goblin = world.AddFighter({0.0f, 0.0f, 0.0f});
    // The id is handed back whole, including the part after the underscore.
    goblin.AddComponent(MonsterIdEntityComponent("1002_1"));
    EXPECT_EQ(triggers.MonsterIdOf(CharacterOf(goblin)), "1002_1");
}

// The skill character takes a renderer, but these tests look at slots and input, so switching it
// on and off does nothing.
class QuietRenderer final : public skills::DefaultSkillCharacter::Renderer {
public:
    void TurnOn() override {}
    void TurnOff() override {}
    void TurnOnParticles() override {}
    void TurnOffParticles() override {}
};

// Just the skill id matters to these tests; the input window and animation frame are default
// values and the last argument is null.
skills::EquippedSkills::Slot SkillSlot(const std::string& skillId) {
    return std::make_shared<skills::EquippedSkill>(skillId, ComboAttackState::IgnoreInputWindow{},
                                                   ComboAttackState::AnimationFrame{}, nullptr);
}

TEST_F(TriggerWorldTest, SlotsCombosAndCastInputComeFromTheFightersSkillComponentAndInput) {
    core::Entity& hero = world.AddFighter({0.0f, 0.0f, 0.0f});
    // This refers to the object behind the component's pointer. The character built below gets the
    // same object, so a cast made through the trigger world can be read back here.
    CharacterInput& input = *hero.AddComponent(CharacterInputComponent()).characterInput;
    // The character must carry the hero's own id, because the trigger world finds the entity and
    // its skill component by it.
    auto character = std::make_unique<skills::DefaultSkillCharacter>(
        factory, animation, *hero.GetComponent<MovementComponent>(), *hero.GetComponent<CharacterMediatorComponent>(),
        nullptr, "a", hero.Id(), input, std::make_unique<QuietRenderer>());
    auto slots = std::make_unique<skills::EquippedSkills>();
    // Combos are expected back in the order in which they are added here.
    for (const char* combo : {"1_1_1", "1_1_2", "1_1_3"}) slots->AddCombo(SkillSlot(combo));
    slots->AddActive(SkillSlot("1_1_1001"));
    // The component takes over the character and the slots, leaving both local pointers empty. The
    // character therefore has to be fetched from the component afterwards.
    skills::SkillComponent& skills = hero.AddComponent(skills::SkillComponent(
        hero, std::move(character), std::move(slots), nullptr, std::make_unique<skills::CooldownsCollection>(), nullptr,
        {}, blackBoard));
    skills::Character& fighter = skills.Character();

    EXPECT_EQ(triggers.ComboSkillIds(fighter), (std::vector<std::string>{"1_1_1", "1_1_2", "1_1_3"}));
    // Active slots count from 1: the one active skill added sits in slot 1, and slot 2 gives an
    // empty id.
    EXPECT_EQ(triggers.ActiveEquippedSkillId(fighter, 1), "1_1_1001");
    EXPECT_EQ(triggers.ActiveEquippedSkillId(fighter, 2), "") << "an empty slot";
    // Casting does not run the skill here; it puts the skill's id into the fighter's input.
    triggers.CastSkillInput(fighter, 1, "1_1_1001");
    EXPECT_EQ(input.SkillId(), "1_1_1001");
    EXPECT_EQ(world.fighters.GetEntity(hero.Id())->SkillCharacter(), &fighter);
}

// A pet's rows: its total stats are the given block.
class PetRows final : public config::AbsHeroData {
public:
    PetRows() : AbsHeroData(5, 1, 1) {}
    std::unique_ptr<config::EntityAbilities> GetTotalStats() override {
        auto total = std::make_unique<config::EntityAbilities>();
        // Attack is split into a base and a bonus to show that the final value joins them: 40 + 2
        // = 42.
        total->Atk = 40, total->BonusAttack = 2;
        total->Def = 12;
        return total;
    }
    // Both row getters return null, so the path under test has to get by with the total stats.
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return nullptr; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return nullptr; }
};

TEST_F(TriggerWorldTest, TheFirstSpawnedCollectedPetLendsItsFinalAttackAndDefence) {
    core::Entity& owner = world.AddFighter({0.0f, 0.0f, 0.0f});
    core::Entity& pet = world.AddFighter({1.0f, 0.0f, 0.0f});
    platform::engine::SceneObject& petModel = *pet.GetComponent<CharacterMediatorComponent>()->GetSceneObject();
    // The abilities given here are default ones. The 42 and 12 expected below can therefore come
    // only from PetRows.
    pet.AddComponent(CacheTemplateArgsComponent(std::make_shared<BaseHeroTemplateArgs>(
        std::make_shared<PetRows>(), std::make_shared<config::EntityAbilities>(), skills::Vector3{}, petModel,
        HpBarType{})));
    skills::testing::RecordingFighter& character = CharacterOf(owner);
    EXPECT_FALSE(triggers.FirstPetStats(character).has_value()) << "no pet list";

    // A pet lends its stats once the list holds both its spawned entity and a collected record.
    // The steps add one at a time, and the answer stays empty until the second is there.
    auto& pets = owner.AddComponent(PetListComponent());
    pets.AddPetEntity(pet.Id());
    EXPECT_FALSE(triggers.FirstPetStats(character).has_value()) << "a spawned pet without a collected record";
    pets.AddPetData(userdata::PetCollectData{});
    const auto lent = triggers.FirstPetStats(character);
    // Assert before reading, because an empty optional must not be dereferenced.
    ASSERT_TRUE(lent.has_value());
    EXPECT_EQ(lent->finalAttack, 42.0f);
    EXPECT_EQ(lent->finalDef, 12.0f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
