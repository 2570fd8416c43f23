/*
 * Builds fighters through the entity template in a test world and checks what comes out: the
 * components, their links to each other and to the model, and the table of animation time scales.
 * FighterTemplateWorld supplies models, args, configs and a template that records its hooks and
 * failures. Some tests use the shipped hero model, others hand the scale calculation a bare sheet
 * of clips and skill records. Event tests raise a notice or change a state on a finished fighter
 * and look for the effect in another component. Failed builds must leave no entity behind.
 */
#include "battle/templates/BaseEntityTemplate.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FighterTemplateWorld.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/ai/EntityActionListenerComponent.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/control/Animation.h"
#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "battle/control/presentation/EffectsPlayer.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "battle/control/presentation/SoundEffectsPlayer.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/InputLogDataComponent.h"
#include "battle/movement/CharacterJump.h"
#include "battle/movement/CharacterMove.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/CharacterMove.h"
#include "battle/movement/EntityReference.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementConfigData.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "battle/templates/CharacterControlsComponent.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "battle/view/ModifierCacheComponent.h"
#include "battle/view/PetListComponent.h"
#include "config/heroes/HeroConfig.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using template_testing::FighterTemplateWorld;
using template_testing::TestFighterData;

class BaseEntityTemplateTest : public ::testing::Test {
protected:
    FighterTemplateWorld fixture;

    // Works only on a finished fighter, since the build is what attaches the controls that hold
    // the jump.
    CharacterJump& Jump(core::Entity& fighter) { return *fighter.GetComponent<CharacterControlsComponent>()->jump; }

    // Takes the stats and ids from `data`, while fighter and model may belong to another hero. One
    // built fighter can therefore serve cases with different group and sub ids.
    ScaleTimes ScaleTimesOf(core::Entity& fighter, platform::engine::SceneObject& model,
                                                         TestFighterData& data) {
        const auto abilities = data.GetTotalStats();
        return fixture.fighters->AnimationScaleTimes(data, *abilities, fighter, model);
    }

    // The shipped hero table with hero 1_1's run animation capped at `cap`.
    void CapHeroRunAnimation(const char* cap) {
        // Edits the first match after "statsCaps" and leaves the same key before that section
        // alone. If the section is missing, the second search starts at npos and finds nothing
        // either, so the one assertion covers both a missing section and a shipped value that is
        // no longer written as 1.0.
        std::string text = fixture.assets.Load<platform::engine::TextAsset>("Config/HeroConfig")->Text();
        const std::size_t caps = text.find("\"statsCaps\"");
        const std::string shipped = "\"runAnimationTimeScale\": 1.0";
        const std::size_t at = text.find(shipped, caps);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, shipped.size(), std::string("\"runAnimationTimeScale\": ") + cap);
        // Maps the edited text in place of the shipped table, so a test has to call this helper
        // before it asks for scales.
        fixture.configs->MapConfig<config::HeroConfig>(text);
    }
};

TEST_F(BaseEntityTemplateTest, TheShippedHeroModelBecomesAWiredFighter) {
    platform::engine::SceneObject& model = fixture.Model();
    auto args = fixture.Args(model);
    core::Entity& fighter = fixture.Build(*args);

    EXPECT_EQ(fighter.Group(), "a");
    EXPECT_EQ(fighter.Tag(), "");
    EXPECT_EQ(fighter.GetComponent<CacheTemplateArgsComponent>()->args->heroData, args->heroData);
    EXPECT_NE(fighter.GetComponent<ModifierCacheComponent>(), nullptr);
    EXPECT_NE(fighter.GetComponent<HealthComponent>(), nullptr);
    EXPECT_NE(fighter.GetComponent<AttackComponent>(), nullptr);
    EXPECT_NE(fighter.GetComponent<CharacterStatusComponent>(), nullptr);
    EXPECT_NE(fighter.GetComponent<InputValidatorComponent>(), nullptr);
    EXPECT_NE(fighter.GetComponent<CharacterInputComponent>(), nullptr);
    EXPECT_NE(fighter.GetComponent<PetListComponent>(), nullptr);
    EXPECT_NE(fighter.GetComponent<InputLogDataComponent>(), nullptr);
    EXPECT_NE(fighter.GetComponent<EntityActionListenerComponent>(), nullptr);
    EXPECT_EQ(fighter.GetComponent<CharacterStateMachineComponent>()->GetCurrentStateName(), "Spawn");
    // The shipped hero's state sounds make its sound player.
    EXPECT_NE(fighter.GetComponent<SoundEffectsPlayerComponent>(), nullptr);

    const auto& mediator = *fighter.GetComponent<CharacterMediatorComponent>();
    EXPECT_EQ(mediator.GetSceneObject(), &model);
    EXPECT_EQ(mediator.LayerMask(), "NormalEntity");
    EXPECT_EQ(mediator.Direction(), Direction::Right);
    EXPECT_EQ(fighter.GetComponent<MovementComponent>()->Direction, Direction::Right);
    // The link back from the model, by which code that holds only the scene object reaches the
    // entity.
    EXPECT_EQ(model.GetComponent<EntityReference>()->Entity, &fighter);

    const auto& hud = *fighter.GetComponent<HUDMediatorComponent>();
    EXPECT_FLOAT_EQ(hud.MaxHealth(), static_cast<float>(args->abilities->FinalHp()));
    EXPECT_FLOAT_EQ(hud.CurHealth(), hud.MaxHealth());
    EXPECT_EQ(hud.BarType(), HpBarType::SMALL);
    EXPECT_FALSE(hud.IsAlly());
    platform::engine::SceneObject* headPivot = model.FindDeepChild("HeadPivot");
    // The bar hangs on the HeadPivot child, or on the model itself when there is none. The caching
    // component has to hand out the same object, so both are compared with one pivot.
    EXPECT_EQ(hud.Pivot(), headPivot ? headPivot : &model);
    EXPECT_EQ(fighter.GetComponent<CachingComponent>()->GetHeadPivot(), hud.Pivot());
}

TEST_F(BaseEntityTemplateTest, TheHooksRunInOrderAndFinalPutsTheFighterAtTheSpawnDepth) {
    auto data = std::make_shared<TestFighterData>(1, 1);
    data->basic->offsetZ = -0.5;
    data->basic->rotateZ = 15.0;
    platform::engine::SceneObject& model = fixture.Model();
    core::Entity& fighter = fixture.Build(*FighterTemplateWorld::ArgsOf(model, data));

    // Comparing the whole list catches a hook that is left out or runs twice, as well as a wrong
    // order.
    EXPECT_EQ(fixture.fighters->hooks,
              (std::vector<std::string>{"OnBuild", "FinishSetupBase", "OverrideSetupFromTemplate", "Final"}));
    // Depth and rotation come from the basic data set above, while x is the spawn position and is
    // not changed by them.
    const auto position = fighter.GetComponent<CharacterMediatorComponent>()->Position();
    EXPECT_FLOAT_EQ(position.x, 3.0f);
    EXPECT_FLOAT_EQ(position.z, -0.5f);
    EXPECT_FLOAT_EQ(model.GetTransform().LocalRotationZ(), 15.0f);
}

TEST_F(BaseEntityTemplateTest, JumpChargesFollowTheGroupAndLandingFromAFallRefillsThem) {
    struct Case {
        int32_t groupId;
        int32_t charges;
    };
    // Of these groups only 3 has two charges. Every case builds its own fighter, so charges spent
    // in one do not carry over to the next.
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 1}, Case{1001, 1}}) {
        SCOPED_TRACE(c.groupId);
        EXPECT_EQ(BaseEntityTemplate::MaxJumpCharge(c.groupId), c.charges);
        core::Entity& fighter =
            fixture.Build(*FighterTemplateWorld::ArgsOf(fixture.Model(), std::make_shared<TestFighterData>(c.groupId, 1)));
        CharacterJump& jump = Jump(fighter);
        // Spends exactly the allowed charges. For group 3 two rounds leave none and bring
        // JumpOrder to 2, so it counts the jumps made since the last landing.
        for (int i = 0; i < c.charges; ++i) {
            ASSERT_TRUE(jump.HasEnoughJumpCharge());
            jump.ConsumeJumpCharge();
        }
        EXPECT_FALSE(jump.HasEnoughJumpCharge());
        EXPECT_EQ(jump.JumpOrder(), c.charges);

        // Only the event is raised; the jump is not touched directly. The refill therefore shows
        // that the build connected the two.
        fighter.GetComponent<CharacterEventComponent>()->NotifyExitfall();
        EXPECT_TRUE(jump.HasEnoughJumpCharge());
        EXPECT_EQ(jump.JumpOrder(), 0);
    }
}

TEST_F(BaseEntityTemplateTest, LandingBringsTheRunSpeedBack) {
    core::Entity& fighter = fixture.BuildHero();
    auto& controls = *fighter.GetComponent<CharacterControlsComponent>();
    auto& movement = *fighter.GetComponent<MovementComponent>();
    // Brings the speed to its base value first, so that `normal` is the very value the landing has
    // to restore.
    controls.move->ReturnToOriginalRunSpeed();
    const float normal = movement.runData.runSpeed;
    movement.runData.runSpeed = normal * 3.0f;

    fighter.GetComponent<CharacterEventComponent>()->NotifyExitfall();
    EXPECT_FLOAT_EQ(movement.runData.runSpeed, normal);
}

TEST_F(BaseEntityTemplateTest, TheRunEntryComesFromTheBonusMoveSpeedAndTheStatsCap) {
    // 0.8 lies below the unscaled 1.0, so the cap shows in the result even for a hero without a
    // bonus.
    CapHeroRunAnimation("0.8");
    platform::engine::SceneObject& model = fixture.Model();
    core::Entity& fighter = fixture.BuildHero();
    const float moveSpeed = model.GetComponent<SimpleMovementConfigData>()->moveSpeed;
    struct Case {
        const char* name;
        int32_t groupId;  // 1_1 has a stats-cap row, 1003_1 none
        double bonusMoveSpeed;
        std::optional<float> run;
    };
    // The bonus of 50 counts as 50 / 100 = 0.5, set against the model's moveSpeed. With a
    // moveSpeed of 5, for example, the scale would be 1 + 0.5 / 5 = 1.1.
    const float boosted = 1.0f + 1.0f * (50.0f / 100.0f / moveSpeed);
    // With neither bonus nor cap there is no entry at all, not an entry of 1.0. A cap alone makes
    // one, as 1.0 is cut to 0.8; with both, the boosted value lies above 1 and is cut to 0.8 too.
    for (const Case& c : {Case{"no bonus, no cap", 1003, 0.0, std::nullopt}, Case{"cap only", 1, 0.0, 0.8f},
                          Case{"bonus only", 1003, 50.0, boosted}, Case{"bonus under the cap", 1, 50.0, 0.8f}}) {
        SCOPED_TRACE(c.name);
        // The ids in this data pick the stats-cap row; the fighter and the model are the same in
        // each case.
        TestFighterData data(c.groupId, 1, c.bonusMoveSpeed);
        const auto table = ScaleTimesOf(fighter, model, data);
        const auto run = table.find("Run");
        if (!c.run) {
            EXPECT_EQ(run, table.end());
        } else {
            ASSERT_NE(run, table.end());
            EXPECT_FLOAT_EQ(run->second, *c.run);
        }
    }
}

skills::SkillConfig Skill(const std::string& statsId, const std::string& animation, float scaleTime) {
    skills::SkillConfig skill;
    skill.skillStatsId = statsId;
    skill.animationName = animation;
    skill.scaleTime = scaleTime;
    return skill;
}

// One skill record in short form for the tables below. The animation name may be empty; the scale
// is then kept under the empty key.
struct SkillRow {
    std::string statsId;
    std::string animation;
    float scaleTime;
};

std::vector<skills::SkillConfig> Records(const std::vector<SkillRow>& rows) {
    std::vector<skills::SkillConfig> records;
    for (const SkillRow& row : rows) records.push_back(Skill(row.statsId, row.animation, row.scaleTime));
    return records;
}

// A model that only carries clips and the given skill records.
platform::engine::SceneObject& SkillSheet(FighterTemplateWorld& fixture, const std::vector<SkillRow>& actives,
                                          const std::vector<SkillRow>& passives) {
    platform::engine::SceneObject& sheet = fixture.scene.CreateObject("Sheet");
    sheet.AddComponent<SimpleMovementConfigData>();
    auto& clips = sheet.AddComponent<platform::anim::ClipAnimation>();
    // Every clip is 0.5 long. The attack speed bonus is multiplied by that length, so expected
    // values further down depend on it.
    for (const char* name : {"Run", "Attack1", "Attack2", "Stun"}) clips.AddClip(name, 0.5f, false);
    sheet.AddComponent<skills::ActiveSkillEventFrameConfig>().EditSkillConfigs() = Records(actives);
    sheet.AddComponent<skills::PassiveSkillEventFrameConfig>().EditSkillConfigs() = Records(passives);
    return sheet;
}

TEST_F(BaseEntityTemplateTest, AnAnimationKeepsItsFirstActiveScaleAndPassivesOverwrite) {
    core::Entity& fighter = fixture.BuildHero();
    // Attack1 has two active records, and the first, 1.2, wins over 3.0. Attack2 gets 1.1 from its
    // active record and then 2.5 from the passive. The passive without an animation name does not
    // replace the 0.7, so overwriting applies to named animations only.
    platform::engine::SceneObject& sheet = SkillSheet(
        fixture,
        {{"1003_1_1", "Attack1", 1.2f}, {"1003_1_2", "Attack1", 3.0f}, {"1003_1_3", "", 0.7f},
         {"1003_1_4", "Attack2", 1.1f}},
        {{"1003_1_2001", "Attack2", 2.5f}, {"1003_1_2002", "", 9.0f}});
    // A second record component is read after the first.
    sheet.AddComponent<skills::ActiveSkillEventFrameConfig>().EditSkillConfigs() =
        Records({{"1003_1_5", "Attack1", 4.0f}, {"1003_1_6", "Stun", 0.9f}});

    TestFighterData data(1003, 1);
    const auto table = ScaleTimesOf(fighter, sheet, data);
    // The whole table is compared, so an unexpected key fails as well; Run has no entry because no
    // cap or bonus applies. From the second component, 4.0 comes too late to change Attack1, while
    // Stun is new and is added.
    EXPECT_EQ(table, (ScaleTimes{
                         {"", 0.7f}, {"Attack1", 1.2f}, {"Attack2", 2.5f}, {"Stun", 0.9f}}));
}

TEST_F(BaseEntityTemplateTest, ComboAnimationsAreSpedUpByTheBonusAttackSpeed) {
    core::Entity& fighter = fixture.BuildHero();
    // The combo id is taken from the shipped table, so the test follows the config. front() on an
    // empty list would be undefined, hence the assertion.
    const auto combos = fixture.configs->GetConfig<config::HeroConfig>()->ListCombos(1, 1);
    ASSERT_FALSE(combos.empty());
    platform::engine::SceneObject& sheet =
        SkillSheet(fixture, {{combos.front(), "Attack1", 1.0f}, {"1_1_1001", "Attack2", 1.0f}}, {});
    const float bonusAttackSpeed = fighter.GetComponent<AttackComponent>()->BonusAttackSpeed();

    TestFighterData data(1, 1);
    const auto table = ScaleTimesOf(fighter, sheet, data);
    // The record's scale plus the bonus times the clip length over 100: a bonus of 20 would give 1
    // + 20 * 0.5 / 100 = 1.1. The other record has the same scale and clip length but is no combo,
    // so it stays at 1.0.
    EXPECT_FLOAT_EQ(table.at("Attack1"), 1.0f + bonusAttackSpeed * 0.5f / 100.0f);
    EXPECT_FLOAT_EQ(table.at("Attack2"), 1.0f);
}

TEST_F(BaseEntityTemplateTest, HeroThreeSubTwoGivesItsLoopAttackTheScaleOfItsSkill1001) {
    core::Entity& fighter = fixture.BuildHero();
    // The record names only Attack1 and the sheet has no clips with the loop names, so entries
    // under those names can come only from the rule for this hero.
    platform::engine::SceneObject& sheet = SkillSheet(fixture, {{"3_2_1001", "Attack1", 1.5f}}, {});
    struct Case {
        int32_t groupId;
        int32_t subId;
        bool loopEntries;
    };
    // Sheet and fighter stay the same, so the ids alone decide. 3_1 shares the group and 1_2 the
    // sub id with 3_2, which shows that both have to match.
    for (const Case& c : {Case{3, 2, true}, Case{3, 1, false}, Case{1, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.groupId) + "_" + std::to_string(c.subId));
        TestFighterData data(c.groupId, c.subId);
        const auto table = ScaleTimesOf(fighter, sheet, data);
        for (const char* name : {"Attack_Loop", "Attack_Recovery", "Attack_Startup"}) {
            if (c.loopEntries) {
                ASSERT_TRUE(table.contains(name)) << name;
                EXPECT_FLOAT_EQ(table.at(name), 1.5f);
            } else {
                EXPECT_FALSE(table.contains(name)) << name;
            }
        }
    }
}

TEST_F(BaseEntityTemplateTest, TimeScalesComeFromTheClipsOrTheSkeletonAndFallBackOnErrors) {
    platform::engine::SceneObject& model = fixture.scene.CreateObject("Clips");
    auto& clips = model.AddComponent<platform::anim::ClipAnimation>();
    clips.AddClip("Run", 0.6f, true, 1.5f);
    clips.AddClip("Attack1", 0.5f, false);
    platform::engine::SceneObject& rig = fixture.scene.CreateObject("Rig");
    auto& skeleton = rig.AddComponent<platform::anim::SkeletonAnimation>(std::make_shared<const platform::anim::SkeletonData>(
        std::vector<platform::anim::SkeletonClip>{{"Attack1", 0.8f}}, 0.0f,
        std::vector<std::pair<std::pair<std::string, std::string>, float>>{}));
    skeleton.timeScale = 0.8f;

    // Clips take precedence: once they are given, a missing name falls back to 1.0 and the
    // skeleton's 0.8 is not used. The skeleton's scale belongs to the whole rig, so it answers
    // even for Run, which its data does not list.
    EXPECT_FLOAT_EQ(BaseEntityTemplate::BaseTimeScale(&clips, nullptr, "Run"), 1.5f);
    EXPECT_FLOAT_EQ(BaseEntityTemplate::BaseTimeScale(&clips, &skeleton, "Missing"), 1.0f);
    EXPECT_FLOAT_EQ(BaseEntityTemplate::BaseTimeScale(nullptr, &skeleton, "Run"), 0.8f);
    EXPECT_FLOAT_EQ(BaseEntityTemplate::BaseTimeScale(nullptr, nullptr, "Run"), 1.0f);

    core::Entity& fighter = fixture.BuildHero();
    auto& attack = *fighter.GetComponent<AttackComponent>();
    const float bonus = attack.BonusAttackSpeed();
    // The clip length is the factor here: a bonus of 20 would give 20 * 0.5 / 100 = 0.1.
    EXPECT_FLOAT_EQ(BaseEntityTemplate::BonusTimeScale(&clips, Skill("a", "Attack1", 1.0f), nullptr, attack),
                    bonus * 0.5f / 100.0f);
    // The skill's own scale of 2.0 does not enter the bonus.
    EXPECT_FLOAT_EQ(BaseEntityTemplate::BonusTimeScale(nullptr, Skill("a", "Attack1", 2.0f), &skeleton, attack),
                    bonus * 0.8f / 100.0f);
    // A clip that cannot be found yields a bonus of 0 and no error.
    EXPECT_FLOAT_EQ(BaseEntityTemplate::BonusTimeScale(&clips, Skill("a", "Missing", 1.0f), nullptr, attack), 0.0f);
}

TEST_F(BaseEntityTemplateTest, OnlyAnActiveSkillCastByTheFighterIsNoticed) {
    core::Entity& fighter = fixture.BuildHero();
    int notices = 0;
    // The listener refers to a local counter, which is fine as long as casts are raised only
    // inside this test.
    fighter.GetComponent<EntityActionListenerComponent>()->Add([&](EntityAction action) {
        EXPECT_EQ(action, EntityAction::CastSkill);
        ++notices;
    });
    struct Case {
        int32_t entityId;
        const char* skillId;
        int notices;
    };
    // An id counts when it has exactly three parts and a high enough number at the end: 1003 is
    // noticed, 1000 and 3 are not. Letters, an empty last part, and two or four parts are passed
    // over without an error. The last case repeats the good id for another entity.
    for (const Case& c : {Case{fighter.Id(), "1_1_1003", 1}, Case{fighter.Id(), "1_1_3", 0},
                          Case{fighter.Id(), "1_1_1000", 0}, Case{fighter.Id(), "1_1_abc", 0},
                          Case{fighter.Id(), "1_1003", 0}, Case{fighter.Id(), "1_1_1003_2", 0},
                          Case{fighter.Id(), "1_1_", 0}, Case{fighter.Id() + 1, "1_1_1003", 0}}) {
        SCOPED_TRACE(c.skillId);
        notices = 0;
        fixture.observer.NotifyCastSkill(c.entityId, c.skillId);
        EXPECT_EQ(notices, c.notices);
    }
}

TEST_F(BaseEntityTemplateTest, WithoutAnObserverManagerTheFighterIsBuiltAndTheMissingNoticesAreWarned) {
    // Has to be cleared before the build, since the fighter is signed up for cast notices, and the
    // warning logged, while it is being built.
    fixture.board.SetEntry<DungeonObserverManager*>(DungeonBlackBoardName::DUNGEON_OBSERVER_MANAGER, nullptr);
    test_support::LogCapture log;
    core::Entity& fighter = fixture.BuildHero();
    EXPECT_TRUE(log.HasWarning(fmt::format("The battle has no observer manager: entity {0} hears no cast notices",
                                           fighter.Id())));
    EXPECT_NE(fighter.GetComponent<EntityActionListenerComponent>(), nullptr);
}

TEST_F(BaseEntityTemplateTest, ADashExitIsTheFightersDashEnd) {
    core::Entity& fighter = fixture.BuildHero();
    // The event keeps a pointer to this object, so it has to stay alive while the states below are
    // changed.
    struct Counter {
        int ends = 0;
        void OnDashEnd(const void*, const EventArgs&) { ++ends; }
    } counter;
    fighter.GetComponent<CharacterEventComponent>()->characterEvent->ListenToDashEnd(
        DashEndListener(&counter, &Counter::OnDashEnd));
    auto& movement = *fighter.GetComponent<MovementComponent>();
    // Entering the dash raises nothing. The end is raised once, on the change from Dash to another
    // state.
    movement.SetState(MoveState::Dash);
    EXPECT_EQ(counter.ends, 0);
    movement.SetState(MoveState::OnGround);
    EXPECT_EQ(counter.ends, 1);
}

TEST_F(BaseEntityTemplateTest, ASoundConfigurationGivesTheFighterItsSoundPlayer) {
    platform::engine::SceneObject& model = fixture.Model();
    // Held by reference because the checks compare addresses: the player has to use the model's
    // own component and not a copy.
    const auto& sounds = *model.GetComponent<SoundEffectFollowCharacterState>();
    core::Entity& fighter = fixture.Build(*fixture.Args(model));

    auto* player = fighter.GetComponent<SoundEffectsPlayerComponent>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(&player->player->CurrentConfig(), &sounds);
    // The sounds follow the character's states, so the player must share the fighter's state
    // machine; a second one would not see its changes.
    EXPECT_EQ(&player->player->StateMachine(), fighter.GetComponent<CharacterStateMachineComponent>()->heroStateMachine.get());

    // A skill with sounds of its own swaps them in for a while.
    auto& skillSounds = fixture.scene.CreateObject("skill").AddComponent<SoundEffectFollowCharacterState>();
    // The player remembers the configuration it was built with, so the way back needs no argument.
    player->player->ChangeConfigTo(skillSounds);
    EXPECT_EQ(&player->player->CurrentConfig(), &skillSounds);
    player->player->ReturnToOriginalConfig();
    EXPECT_EQ(&player->player->CurrentConfig(), &sounds);
}

TEST_F(BaseEntityTemplateTest, AnEffectConfigurationGivesTheFighterItsEffectsPlayer) {
    platform::engine::SceneObject& model = fixture.Model();
    // Settles first that the shipped model carries the configuration, so a failure below points to
    // the build and not to the model.
    ASSERT_NE(model.GetComponent<EffectFollowAnimationConfig>(), nullptr);
    core::Entity& fighter = fixture.Build(*fixture.Args(model));
    EXPECT_NE(fighter.GetComponent<CharacterControlsComponent>()->effectsPlayer, nullptr);
}

TEST_F(BaseEntityTemplateTest, ABuildWithoutMovementDataOrAnimationFailsNamingTheModel) {
    struct Case {
        const char* name;
        bool movement;
        test_support::Thrown thrown;
    };
    // Bare lacks an animation too, yet the movement error is the one reported, so movement data is
    // checked first. Still passes that check and fails at the next one.
    for (const Case& c :
         {Case{"Bare", false, {"NullReferenceError", "SimpleMovementConfigData is missing on 'Bare'"}},
          Case{"Still", true, {"NullReferenceError", "'Still' has neither a clip animation nor a skeletal animation"}}}) {
        SCOPED_TRACE(c.name);
        platform::engine::SceneObject& model = fixture.scene.CreateObject(c.name);
        if (c.movement) model.AddComponent<SimpleMovementConfigData>();
        // Counted just before the build, so an entity left over from the failure would show up in
        // the comparison at the end of the loop.
        const std::size_t before = fixture.world.EntityManager().ActiveEntities().Count();
        EXPECT_EQ(test_support::ThrownBy([&] { fixture.Build(*fixture.Args(model)); }), c.thrown);
        EXPECT_EQ(fixture.fighters->failedModels.back(), &model);
        EXPECT_EQ(fixture.world.EntityManager().ActiveEntities().Count(), before);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
