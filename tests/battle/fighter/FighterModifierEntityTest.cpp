/*
 * Tests the view through which skill modifiers see and change a fighter, and the world that hands
 * out such views by entity id. The view keeps little itself: reads and changes go to the entity's
 * health, attack, movement, mediator and view components, so most tests act on one side and check
 * the other. The stat tests come first, then the view, then the world. Several tests also cover
 * what outlives what, such as a view whose entity has left, or a world that ends before the
 * entities it listened to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "av/effects/DodgeShadow.h"
#include "av/sound/SoundClips.h"
#include "av/sound/SoundManager.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "skills/engine/modifiers/ModifierEffects.h"
#include "support/audio/TestSound.h"
#include "support/platform/TempFolder.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/fighter/FighterModifierEntity.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/BlackBoard.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/modifiers/DamageInfo.h"
#include "skills/engine/modifiers/MaterialConfig.h"
#include "support/battle/FighterPortWorld.h"
#include "support/core/Thrown.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/CharacterObjectCaching.h"
#include "battle/view/HUDConfig.h"
#include "battle/view/HUDMediatorComponent.h"
#include "platform/tween/KeyframeCurve.h"
#include "support/battle/RecordingFighterHUD.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

#include <fmt/format.h>
#include "battle/movement/MovementConfigData.h"
#include "helpers/EnumNames.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using skills::FighterStat;
using testing::FighterPortWorld;
using test_support::Thrown;
using test_support::ThrownBy;

// A stat, its base in the default stat block, a change and what the
// component that keeps the stat reads with it.
struct StatCase {
    FighterStat stat;
    float base;
    float amount;
    float changed;
    // Left null where no component getter is compared; the test then checks the stat block alone.
    std::function<float(core::Entity&)> componentRead;
};

// Takes the getter as a member pointer, so one helper serves all the health stats. The entity must
// have the component, as it is dereferenced without a check.
float ReadHealth(core::Entity& e, float (HealthComponent::*read)() const) { return (e.GetComponent<HealthComponent>()->*read)(); }
float ReadAttack(core::Entity& e, float (AttackComponent::*read)() const) { return (e.GetComponent<AttackComponent>()->*read)(); }

std::vector<StatCase> StatCases() {
    using H = HealthComponent;
    using A = AttackComponent;
    // The inner lambda captures the member pointer by value, so it stays usable after this
    // function has returned.
    const auto health = [](float (H::*read)() const) { return [read](core::Entity& e) { return ReadHealth(e, read); }; };
    const auto attack = [](float (A::*read)() const) { return [read](core::Entity& e) { return ReadAttack(e, read); }; };
    const auto runSpeed = [](core::Entity& e) { return e.GetComponent<MovementComponent>()->RunSpeed(); };
    // In the rows with a fixed base, changed is base plus amount, as in 50 - 10 = 40 for defence.
    // The run speed row holds zeros that the test replaces, since its base comes from the movement
    // component.
    return {
        {FighterStat::Attack, 100.0f, 20.0f, 120.0f, attack(&A::CurAttackDamage)},
        {FighterStat::Def, 50.0f, -10.0f, 40.0f, health(&H::CurDef)},
        {FighterStat::MagicResist, 20.0f, 5.0f, 25.0f, health(&H::CurMagicResist)},
        {FighterStat::MaxHealth, 1000.0f, 200.0f, 1200.0f, health(&H::MaxHealth)},
        {FighterStat::CritChance, 0.1f, 0.25f, 0.35f, attack(&A::CurCritChance)},
        {FighterStat::SkillCritChance, 0.2f, 0.1f, 0.3f, attack(&A::CurSkillCritChance)},
        {FighterStat::CritDamageMultiplier, 1.5f, 0.5f, 2.0f, attack(&A::CurCritDamageMul)},
        {FighterStat::SkillDamage, 0.3f, 0.2f, 0.5f, attack(&A::CurSkillDamage)},
        {FighterStat::DodgeChance, 0.05f, 0.1f, 0.15f, health(&H::DodgeChance)},
        {FighterStat::MagicDamageBarrier, 4.0f, 6.0f, 10.0f, health(&H::CurMagicDamageBarrier)},
        {FighterStat::DamageReduction, 0.1f, 0.2f, 0.3f, health(&H::CurDamageReduction)},
        {FighterStat::KnockbackWeight, 2.0f, 3.0f, 5.0f, nullptr},
        {FighterStat::KnockdownWeight, 3.0f, 1.0f, 4.0f, nullptr},
        {FighterStat::RunSpeed, 0.0f, 2.0f, 0.0f, runSpeed},
    };
}

TEST(FighterStatsOfEntity, EachStatReadsAndChangesThroughTheComponentThatKeepsIt) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    skills::FighterStats& stats = world.Port(fighter).Stats();
    // The case is copied on purpose: the run speed row gets its base and expected value filled in
    // below.
    for (StatCase c : StatCases()) {
        SCOPED_TRACE(helpers::EnumToString(c.stat));
        if (c.stat == FighterStat::RunSpeed) {
            c.base = fighter.GetComponent<MovementComponent>()->OriginalRunSpeed();
            c.changed = c.base + c.amount;
        }
        EXPECT_FLOAT_EQ(stats.Base(c.stat), c.base);
        EXPECT_FLOAT_EQ(stats.Current(c.stat), c.base);
        const skills::StatChangeId id = stats.AddChange(c.stat, c.amount);
        // The change must show in the current value and leave the base alone, or a second change
        // would build on an altered base.
        EXPECT_FLOAT_EQ(stats.Current(c.stat), c.changed);
        EXPECT_FLOAT_EQ(stats.Base(c.stat), c.base) << "a change leaves the base";
        if (c.componentRead) {
            EXPECT_FLOAT_EQ(c.componentRead(fighter), c.changed) << "the damage step reads it too";
        }
        EXPECT_TRUE(stats.RemoveChange(id));
        // Compared exactly, unlike the checks above. Adding 0.25 to 0.1 and subtracting it again
        // may leave a rounding remainder, which this line would not accept.
        EXPECT_EQ(stats.Current(c.stat), c.base) << "removing gives back exactly what was added";
        // An id is spent once its change has been removed, so a repeated removal reports false and
        // changes nothing more.
        EXPECT_FALSE(stats.RemoveChange(id));
    }
}

TEST(FighterStatsOfEntity, GivesIdsOfItsOwnAcrossComponentsAndRemovesEachFromItsComponent) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    skills::FighterStats& stats = world.Port(fighter).Stats();
    // The health and attack components both number their first change 1.
    const auto attack = stats.AddChange(FighterStat::Attack, 10.0f);
    // If the components' own numbers were handed out, this id would equal the attack one, and
    // removing it could take back the wrong change.
    const auto def = stats.AddChange(FighterStat::Def, 10.0f);
    const auto weight = stats.AddChange(FighterStat::KnockbackWeight, 1.0f);
    EXPECT_NE(attack, def);
    EXPECT_NE(def, weight);
    EXPECT_TRUE(stats.RemoveChange(def));
    // Attack keeps 100 + 10 while defence is back at 50 and the weight stays at 2 + 1 = 3. Taking
    // one change back must not touch the others.
    EXPECT_FLOAT_EQ(stats.Current(FighterStat::Attack), 110.0f) << "removing the defence change kept the attack one";
    EXPECT_FLOAT_EQ(stats.Current(FighterStat::Def), 50.0f);
    EXPECT_FLOAT_EQ(stats.Current(FighterStat::KnockbackWeight), 3.0f);
    EXPECT_FALSE(stats.RemoveChange(12345));
}

TEST(FighterStatsOfEntity, ProportionalStatsIgnoreChangesWhileTheirBaseIsZero) {
    FighterPortWorld world;
    // The callback edits the stat block the fighter is made from, so both bases are zero from the
    // start.
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f}, [](config::EntityAbilities& a) { a.Atk = 0, a.Def = 0; });
    skills::FighterStats& stats = world.Port(fighter).Stats();
    stats.AddChange(FighterStat::Attack, 30.0f);
    stats.AddChange(FighterStat::Def, 30.0f);
    // The change of 30 is accepted but has no effect: with a base of 0, the current value stays 0.
    EXPECT_EQ(stats.Current(FighterStat::Attack), 0.0f);
    EXPECT_EQ(stats.Current(FighterStat::Def), 0.0f);
}

TEST(FighterStatsOfEntity, AFighterWithoutStatComponentsReadsZeroAndStillTakesBackItsChanges) {
    FighterPortWorld world;
    core::Entity& bare = world.battle.AddFighter({0.0f, 0.0f, 0.0f});
    skills::FighterStats& stats = world.Port(bare).Stats();
    EXPECT_EQ(stats.Current(FighterStat::Attack), 0.0f);
    EXPECT_EQ(stats.Base(FighterStat::KnockbackWeight), 0.0f);
    // A change with no component to act on still gets an id that can be removed. Callers can pair
    // adding with removing without asking what the fighter has.
    const auto id = stats.AddChange(FighterStat::MaxHealth, 100.0f);
    EXPECT_TRUE(stats.RemoveChange(id));
}

// --- The entity ------------------------------------------------------------------

TEST(FighterModifierEntity, AnswersWhereTheFighterIsAndHowItStandsFromItsComponents) {
    FighterPortWorld world;
    core::Entity& standing = world.AddFighter({2.0f, 0.0f, 0.0f});
    core::Entity& floating = world.AddFighter({-3.0f, 4.0f, 0.0f});
    floating.GetComponent<CharacterMediatorComponent>()->UpdateDirection(Direction::Left);
    // Clamping is a flag of its own: this fighter is clamped and yet, at a height of 4, not
    // grounded.
    floating.GetComponent<MovementComponent>()->clapmPositionToGround = true;
    world.battle.Step();
    struct Case {
        core::Entity* fighter;
        float x;
        int32_t facing;
        bool grounded;
        bool clamped;
    };
    // The two fighters differ in each answer, so a constant result would fail one of them. Facing
    // is 1 to the right and -1 to the left.
    for (const Case& c : {Case{&standing, 2.0f, 1, true, false}, Case{&floating, -3.0f, -1, false, true}}) {
        SCOPED_TRACE(c.fighter->Id());
        FighterModifierEntity& port = world.Port(*c.fighter);
        EXPECT_EQ(port.Id(), c.fighter->Id());
        EXPECT_FLOAT_EQ(port.Position().x, c.x);
        // Also compared with the mediator itself, because stepping the battle could have moved the
        // fighter from where it was placed.
        EXPECT_EQ(port.Position().x, c.fighter->GetComponent<CharacterMediatorComponent>()->Position().x);
        EXPECT_EQ(port.FacingDirection(), c.facing);
        EXPECT_EQ(port.IsGrounded(), c.grounded);
        EXPECT_EQ(port.IsClampedToGround(), c.clamped);
        EXPECT_EQ(port.SkillCharacter(), nullptr) << "no skill component";
        EXPECT_EQ(&port.World(), &world.fighters);
    }
}

TEST(FighterModifierEntity, TheMainCharacterIsTheEntityTaggedAsTheHero) {
    FighterPortWorld world;
    core::Entity& hero = world.AddFighter({0.0f, 0.0f, 0.0f});
    core::Entity& monster = world.AddFighter({1.0f, 0.0f, 0.0f});
    // Both entities carry a tag, so the answer has to depend on its value and not merely on there
    // being one.
    hero.SetTag("m");
    monster.SetTag("b");
    EXPECT_TRUE(world.Port(hero).IsMainCharacter());
    EXPECT_FALSE(world.Port(monster).IsMainCharacter());
}

TEST(FighterModifierEntity, HealthIsTheHealthComponentsAndStaysWithinItsBounds) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    FighterModifierEntity& port = world.Port(fighter);
    EXPECT_EQ(port.CurHealth(), 1000.0f);
    // Writes are clamped to the range from 0 to maximum health: -5 reads back as 0 and 1e9 as
    // 1000. The component is read as well, to show that the view keeps no health of its own.
    for (const auto& [written, read] : std::vector<std::pair<float, float>>{{400.0f, 400.0f}, {-5.0f, 0.0f}, {1e9f, 1000.0f}}) {
        port.SetCurHealth(written);
        EXPECT_EQ(port.CurHealth(), read) << written;
        EXPECT_EQ(world.Health(fighter).CurHealth(), read);
    }
}

TEST(FighterModifierEntity, RefreshingTheHealthBarRedrawsTheHudAtTheCurrentHealth) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    FighterModifierEntity& port = world.Port(fighter);
    port.RefreshHealthBar();  // no HUD: nothing to redraw
    auto& hud = fighter.AddComponent(HUDMediatorComponent(1000.0f, 1000.0f, nullptr, HpBarType::SMALL, false));
    // The recorder is attached after the HUD component is added, and it notes bar updates and hits
    // separately.
    const auto drawn = testing::RecordingFighterHUD::AttachTo(hud);
    port.SetCurHealth(350.0f);
    EXPECT_EQ(hud.CurHealth(), 1000.0f) << "a written health shows at the next redraw";
    port.RefreshHealthBar();
    EXPECT_EQ(hud.CurHealth(), 350.0f);
    EXPECT_EQ(hud.MaxHealth(), world.Health(fighter).MaxHpForDisplay());
    // One update, although the refresh was called twice: the first call came before there was a
    // HUD.
    ASSERT_EQ(drawn->barUpdates.size(), 1u);
    EXPECT_EQ(drawn->barUpdates[0].first, 350.0f);
    EXPECT_TRUE(drawn->hpChanges.empty()) << "a redraw is no hit";
}

TEST(FighterModifierEntity, AModifiersHitWaitsOnTheTargetsHealthAsABattleHit) {
    FighterPortWorld world;
    core::Entity& caster = world.AddFighter({0.0f, 0.0f, 0.0f});
    core::Entity& target = world.AddFighter({1.0f, 0.0f, 0.0f});
    skills::DamageInfo burn;
    burn.damageSource = skills::DamageSource::Skill;
    burn.damageType = config::DamageType::Magical;
    burn.casterId = caster.Id();
    burn.targetId = target.Id();
    burn.damage = 25.0f;
    burn.playBeHitVfx = true;
    burn.enableHud = false;
    // The hit is queued on the target's health and not applied at once. The caster's queue is
    // checked too, since the hit names both fighters.
    world.Port(target).ReceiveDamage(burn);
    ASSERT_TRUE(world.Health(target).HasPendingDamage());
    const DamageInfo queued = world.Health(target).PopPendingDamage();
    EXPECT_EQ(queued.casterId, caster.Id());
    EXPECT_EQ(queued.targetId, target.Id());
    EXPECT_EQ(queued.damage, 25.0f);
    EXPECT_EQ(queued.damageType, config::DamageType::Magical);
    EXPECT_FALSE(queued.enableHud);
    EXPECT_FALSE(world.Health(caster).HasPendingDamage());

    // The pop above emptied the queue, so a pending hit after this point could only be the second
    // one.
    world.Health(target).SetBeatable(false);
    world.Port(target).ReceiveDamage(burn);
    EXPECT_FALSE(world.Health(target).HasPendingDamage()) << "an unbeatable fighter drops the hit";
}

TEST(FighterModifierEntity, MotionIsTheMovementComponentsAndFollowsAReplacedOne) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    FighterModifierEntity& port = world.Port(fighter);
    // Velocity is written through the view and read from the component; direction goes the other
    // way round.
    port.Motion().SetVelocity({3.0f, 1.0f});
    EXPECT_EQ(fighter.GetComponent<MovementComponent>()->velocity.x, 3.0f);
    fighter.GetComponent<MovementComponent>()->UpdateDirection(Direction::Left);
    EXPECT_EQ(port.Motion().Direction(), -1);

    auto replaced = std::make_shared<MovementConfigData>();
    // Adding a component of a type the entity already has replaces it. The view must look it up
    // again, because a pointer kept from before would still say left.
    fighter.AddComponent(MovementComponent(replaced, 0.0f, Direction::Right, true, false, 20.0f));
    EXPECT_EQ(port.Motion().Direction(), 1) << "the view follows the entity's new movement";
}

TEST(FighterModifierEntity, LooksComeFromTheModelAndAreAbsentWithoutThem) {
    FighterPortWorld world;
    core::Entity& plain = world.AddFighter({0.0f, 0.0f, 0.0f});
    core::Entity& dressed = world.AddFighter({1.0f, 0.0f, 0.0f});
    // Materials are looked up on the scene object behind the mediator, so the test adds them to
    // the model and not to the entity.
    platform::engine::SceneObject& model = *dressed.GetComponent<CharacterMediatorComponent>()->GetSceneObject();
    auto& materials = model.AddComponent<skills::MaterialConfig>();
    model.AddComponent<platform::anim::ClipAnimation>();

    EXPECT_EQ(world.Port(plain).Materials(), nullptr);
    EXPECT_EQ(world.Port(plain).PrepareDodgeShadow("Shadow/Base"), nullptr) << "no legacy animation";
    EXPECT_EQ(world.Port(dressed).Materials(), &materials);
    EXPECT_EQ(world.Port(plain).ObjectCaching(), nullptr);
}

TEST(FighterModifierEntity, TheDodgeShadowIsPreparedOnceAndSwitchesTheModelsAfterimages) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    platform::engine::SceneObject& model = *fighter.GetComponent<CharacterMediatorComponent>()->GetSceneObject();
    // Without this animation no shadow can be prepared and the call returns null.
    model.AddComponent<platform::anim::ClipAnimation>();
    FighterModifierEntity& port = world.Port(fighter);

    skills::DodgeShadow* shadow = port.PrepareDodgeShadow("Shadow/Base");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(port.PrepareDodgeShadow("Shadow/Base"), shadow) << "made on first use only";
    auto* afterimages = model.GetComponent<av::DodgeShadow>();
    ASSERT_NE(afterimages, nullptr);
    // Comparing the pointers alone would miss a second afterimage component added to the model, so
    // the components are counted too.
    EXPECT_EQ(model.GetComponents<av::DodgeShadow>().size(), 1u);
    shadow->Activate();
    EXPECT_TRUE(afterimages->IsActive());
    shadow->Deactivate();
    EXPECT_FALSE(afterimages->IsActive());
}

TEST(FighterModifierEntity, DashEndsOfTheFightersEventsReachItsListenersUntilTheyLeave) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    FighterModifierEntity& port = world.Port(fighter);
    int first = 0;
    int second = 0;
    const auto handle = port.ListenToDashEnd([&] { ++first; });
    // This handle is dropped, so the second listener stays for both dashes and counts 2. The first
    // leaves in between and counts 1.
    port.ListenToDashEnd([&] { ++second; });
    auto& events = *fighter.GetComponent<CharacterEventComponent>();
    events.NotifyExitDash();
    port.UnlistenToDashEnd(handle);
    events.NotifyExitDash();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(FighterModifierEntity, AFighterWorldThatEndsFirstLeavesTheEventsItListenedTo) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    int heard = 0;
    {
        // A second fighter world over the same entities, limited to this block so that it ends
        // while the fighter lives on.
        FighterWorld shortLived(FighterWorldServices{world.battle.world, world.effectTable, world.tables, world.time});
        shortLived.FindFighter(fighter.Id())->ListenToDashEnd([&] { ++heard; });
        fighter.GetComponent<CharacterEventComponent>()->NotifyExitDash();
    }
    // The world is gone but the entity still raises the event. If the world had left its listener
    // behind, heard would be 2, or the call would reach a destroyed object.
    fighter.GetComponent<CharacterEventComponent>()->NotifyExitDash();
    EXPECT_EQ(heard, 1);
}

// A status's looping effect sounds its loop once however many fighters show
// it, until the last effect goes back or the battle ends.
TEST(FighterModifierEntity, AStatusEffectLoopsItsSoundWhileAnyFighterShowsIt) {
    FighterPortWorld world;
    core::Entity& first = world.AddFighter({0.0f, 0.0f, 0.0f});
    core::Entity& second = world.AddFighter({2.0f, 0.0f, 0.0f});
    test_support::TempFolder audio;
    std::filesystem::create_directories(audio.Path() / "Battle");
    // The file has to lie where the sound name in the configuration leads: below the clip folder,
    // at Battle/status_burn.
    test_support::WriteTestSound(audio.Path() / "Battle" / "status_burn.tone.json", 1.0f);
    platform::audio::RecordingAudioDevice device;
    av::SoundClips clips(device, audio.Path());
    av::SoundManager sounds(clips, av::SoundConfig::Parse(R"({"statusLoops": {"Fx/Spark": "Sound/Battle/status_burn"}})", "s.json"));
    // Twenty updates of 0.02 make 0.4 seconds. The tests let this time pass before they check
    // whether a returned effect's loop has ended.
    const auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i) sounds.Update(0.02f);
    };
    {
        // The sound manager, clips and device are declared outside this block, so they outlive the
        // world that uses them.
        FighterWorld battleWorld(FighterWorldServices{world.battle.world, world.effectTable, world.tables, world.time, nullptr,
                                                      &world.board, nullptr, &sounds});
        skills::LoopingEffect onFirst(*battleWorld.FindFighter(first.Id()));
        skills::LoopingEffect onSecond(*battleWorld.FindFighter(second.Id()));
        onFirst.Play("Fx/Spark", {});
        // Playing again on the same fighter must not count as another user. If it did, the single
        // return below would leave the loop sounding after both effects are back.
        onFirst.Play("Fx/Spark", {});
        onSecond.Play("Fx/Spark", {});
        ASSERT_EQ(device.Playing().size(), 1u);
        EXPECT_TRUE(device.Playing()[0].loop);
        onFirst.Return();
        ticks(20);
        // The second fighter still shows the effect, so the loop goes on although the one that
        // started it has gone back.
        EXPECT_EQ(device.Playing().size(), 1u);
        onSecond.Return();
        ticks(20);
        EXPECT_TRUE(device.Playing().empty());
        // Started once more and left playing when the block ends. The effects are destroyed before
        // the world they refer to, and the loop has to stop without a call to Return.
        onFirst.Play("Fx/Spark", {});
        EXPECT_EQ(device.Playing().size(), 1u);
    }
    ticks(20);
    EXPECT_TRUE(device.Playing().empty());
    // Two starts in total: one shared by both fighters, and one after the effect had gone back
    // completely.
    EXPECT_EQ(device.Started().size(), 2u);
}

TEST(FighterModifierEntity, EffectsComeFromTheBattlesPoolAndGoBackToIt) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    FighterModifierEntity& port = world.Port(fighter);
    platform::engine::SceneObject* effect = port.SpawnEffect("Fx/Spark", {1.0f, 2.0f, 0.0f});
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(EffectPool::IsPoolItem(*effect));
    EXPECT_EQ(port.PositionOf(*effect).y, 2.0f);
    port.SetPosition(*effect, {4.0f, 5.0f, 0.0f});
    EXPECT_EQ(effect->GetTransform().Position().x, 4.0f);
    // These act on the effect's first child and in local space, so the effect's own position, set
    // just above, is left alone.
    port.SetFirstChildLocalPosition(*effect, {0.0f, 1.0f, 0.0f});
    port.SetFirstChildLocalScale(*effect, {-1.0f, 1.0f, 1.0f});
    EXPECT_EQ(effect->GetChild(0)->GetTransform().LocalPosition().y, 1.0f);
    EXPECT_EQ(effect->GetChild(0)->GetTransform().LocalScale().x, -1.0f);
    port.ReturnToPool(*effect);
    // Going back to the pool makes the effect inactive but does not destroy it, which is why its
    // pointer can still be compared below.
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(port.SpawnEffect("Fx/Spark", {}), effect) << "the returned effect is reused";
    // Spawning a name the pool does not hold is an error with a message, not a null result.
    EXPECT_NE(ThrownBy([&] { port.SpawnEffect("Fx/Unknown", {}); }).message.find("not presented in pool"), std::string::npos);
}

// The battle's set-up builds the effect pool after the fighters' world: the
// world finds it on the blackboard when an effect is spawned, and says so
// while there is none.
TEST(FighterModifierEntity, EffectsComeFromThePoolPutOnTheBlackboardAfterTheWorldWasMade) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    // A board of its own, still empty, so the pool that the fixture made cannot be found through
    // it.
    core::BlackBoard board;
    FighterWorld fighters(
        FighterWorldServices{world.battle.world, world.effectTable, world.tables, world.time, nullptr, &board});
    FighterModifierEntity& port = *fighters.FindFighter(fighter.Id());
    EXPECT_EQ(fighters.Effects(), nullptr);
    EXPECT_NE(ThrownBy([&] { port.SpawnEffect("Fx/Spark", {}); }).message.find("No effect pool to spawn 'Fx/Spark'"),
              std::string::npos);

    // The entry is stored under the pointer type by name and does not own the pool. The world
    // already exists here, so it has to look the pool up when it spawns.
    board.SetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL, world.effects.get());
    platform::engine::SceneObject* effect = port.SpawnEffect("Fx/Spark", {});
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(EffectPool::IsPoolItem(*effect));
    port.ReturnToPool(*effect);
    EXPECT_EQ(port.SpawnEffect("Fx/Spark", {}), effect) << "the effect went back to the pool";
}

TEST(FighterModifierEntity, BonesAreFoundBelowTheModel) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    platform::engine::SceneObject& model = *fighter.GetComponent<CharacterMediatorComponent>()->GetSceneObject();
    platform::engine::SceneObject& arm = world.battle.scene.CreateObject("Arm");
    arm.SetParent(&model);
    platform::engine::SceneObject& hand = world.battle.scene.CreateObject("Hand");
    // The hand hangs below the arm, two levels under the model, so a search of direct children
    // alone would miss it.
    hand.SetParent(&arm);
    EXPECT_EQ(world.Port(fighter).FindBone("Hand"), &hand);
    EXPECT_EQ(world.Port(fighter).FindBone("Tail"), nullptr);
}

TEST(FighterModifierEntity, AMissingComponentOrALeftEntityIsNamed) {
    FighterPortWorld world;
    // Created without components. The fighters from AddFighter have a mediator, health and
    // movement, so they could not show these errors.
    core::Entity& bare = world.battle.world.CreateEntity();
    FighterModifierEntity& port = world.Port(bare);
    EXPECT_EQ(ThrownBy([&] { port.Position(); }).message, fmt::format("Fighter entity '{0}' has no mediator", bare.Id()));
    EXPECT_EQ(ThrownBy([&] { port.SetCurHealth(1.0f); }).message, fmt::format("Fighter entity '{0}' has no health", bare.Id()));
    EXPECT_EQ(ThrownBy([&] { port.Motion(); }).message, fmt::format("Fighter entity '{0}' has no movement", bare.Id()));
    // Reading health without the component gives 0, while writing it throws: a lost write would go
    // unnoticed.
    EXPECT_EQ(port.CurHealth(), 0.0f);

    core::Entity& leaving = world.AddFighter({0.0f, 0.0f, 0.0f});
    // The id is copied now because the entity is deleted before the message that names it is
    // checked.
    const int32_t id = leaving.Id();
    FighterModifierEntity& held = world.Port(leaving);
    const auto change = held.Stats().AddChange(FighterStat::Attack, 5.0f);
    leaving.Delete();
    // The world no longer gives out a view for this id, yet the reference taken earlier stays
    // usable for what follows.
    EXPECT_EQ(world.fighters.GetEntity(id), nullptr);
    EXPECT_TRUE(held.Stats().RemoveChange(change)) << "a modifier detaching late still takes its change back";
    EXPECT_EQ(held.CurHealth(), 0.0f);
    // Health reads as 0 for a fighter that has left, but a position has no such neutral value, so
    // asking for it throws.
    EXPECT_EQ(ThrownBy([&] { held.Position(); }).message, fmt::format("Fighter entity '{0}' has left the battle", id));
}

TEST(FighterModifierEntity, AnchorsComeFromTheViewCacheAndFallBackToTheFightersPosition) {
    FighterPortWorld world;
    core::Entity& plain = world.AddFighter({1.0f, 0.0f, 0.0f});
    core::Entity& cached = world.AddFighter({3.0f, 0.0f, 0.0f});
    platform::engine::SceneObject& model = *cached.GetComponent<CharacterMediatorComponent>()->GetSceneObject();
    platform::engine::SceneObject& head = world.battle.scene.CreateObject(CharacterObjectCaching::HEAD_PIVOT);
    // The pivot is parented and placed before Init runs, and it carries the name that the cache
    // defines for it.
    head.SetParent(&model, false);
    head.GetTransform().SetLocalPosition({0.0f, 1.8f, 0.0f});
    auto& cache = model.AddComponent<CharacterObjectCaching>();
    cache.Init();
    FlashInfo immune;
    immune.type = FlashType::Immune;
    immune.curve = platform::tween::KeyframeCurve::Linear();
    immune.duration = 0.3f;
    const HUDConfig styles({}, {immune});
    // The immune style has to be registered first, since the flash started at the end of the test
    // takes its curve and duration from it.
    cache.UseFlashStyles(styles);
    const CachingComponent& caching = cached.AddComponent(CachingComponent(cache));

    FighterModifierEntity& bare = world.Port(plain);
    // Without a view cache, the four anchors are all the fighter's own position, (1, 0).
    for (const skills::Vector3 anchor :
         {bare.FootPivotPosition(), bare.BodyPosition(), bare.HeadPivotPosition(), bare.TorsoJointPosition()}) {
        EXPECT_EQ(anchor.x, 1.0f);
        EXPECT_EQ(anchor.y, 0.0f);
    }
    EXPECT_EQ(bare.ObjectCaching(), nullptr);

    FighterModifierEntity& port = world.Port(cached);
    EXPECT_EQ(port.FootPivotPosition().y, 0.0f);
    // The pivot's local height of 1.8 is added to the model's position, so x stays at the
    // fighter's 3.
    EXPECT_FLOAT_EQ(port.HeadPivotPosition().y, 1.8f);
    EXPECT_FLOAT_EQ(port.HeadPivotPosition().x, 3.0f);
    EXPECT_EQ(port.BodyPosition().y, caching.GetBodyPosition().y);
    // This model has been given no torso joint, and the torso anchor equals the body anchor.
    EXPECT_EQ(port.TorsoJointPosition().y, port.BodyPosition().y);
    ASSERT_EQ(port.ObjectCaching(), &cache);
    EXPECT_GT(port.ObjectCaching()->SetImmuneFlash(), 0.0f);
    EXPECT_TRUE(cache.IsFlashing());
}

TEST(FighterModifierEntity, TheHeroGroupAndSubIdAreThoseOfTheCachedBuildArguments) {
    FighterPortWorld world;
    core::Entity& built = world.AddFighter({0.0f, 0.0f, 0.0f});
    core::Entity& bare = world.AddFighter({1.0f, 0.0f, 0.0f});
    platform::engine::SceneObject& model = *built.GetComponent<CharacterMediatorComponent>()->GetSceneObject();
    // The two arguments come back as the group id 4 and the sub id 1. They differ, so swapping
    // them would be noticed.
    auto heroData = std::make_shared<skills::testing::BeatableFighterRows>(4, 1);
    built.AddComponent(CacheTemplateArgsComponent(std::make_shared<BaseHeroTemplateArgs>(
        heroData, std::make_shared<config::EntityAbilities>(), skills::Vector3{}, model, HpBarType{})));
    EXPECT_EQ(world.Port(built).GroupId(), 4);
    EXPECT_EQ(world.Port(built).SubId(), 1);
    // A fighter without cached build arguments answers 0 for both ids instead of throwing.
    EXPECT_EQ(world.Port(bare).GroupId(), 0);
    EXPECT_EQ(world.Port(bare).SubId(), 0);
}

TEST(FighterModifierEntity, ParticlesAndLinesOfAnEffectAreDrivenThroughItsComponents) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    FighterModifierEntity& port = world.Port(fighter);
    platform::engine::SceneObject& effect = world.battle.scene.CreateObject("Link");
    platform::engine::SceneObject& beam = world.battle.scene.CreateObject("Beam");
    // The line and the second particle system sit on the child, so the calls below have to search
    // beneath the effect they are given.
    beam.SetParent(&effect);
    auto& particles = effect.AddComponent<platform::render::ParticleSystem>();
    auto& childParticles = beam.AddComponent<platform::render::ParticleSystem>();
    auto& line = beam.AddComponent<platform::render::LineRenderer>();

    // Restarting sets the duration as well as starting the particles.
    port.RestartParticles(effect, 0.75f);
    EXPECT_EQ(particles.duration, 0.75f);
    EXPECT_TRUE(particles.IsPlaying());
    // Stopped by hand so that PlayParticles has something to do: a child that was already running
    // would pass the next check without it.
    childParticles.Stop();
    port.PlayParticles(effect);
    EXPECT_TRUE(childParticles.IsPlaying()) << "children too";

    const std::vector<skills::Vector3> points{{0.0f, 1.0f, 0.0f}, {4.0f, 1.5f, 0.0f}};
    port.SetLinePoints(effect, points);
    // The line takes over the number of points passed in, so two points give a count of 2 and a
    // last index of 1.
    ASSERT_EQ(line.PositionCount(), 2);
    EXPECT_EQ(line.GetPosition(1).x, 4.0f);
    platform::engine::SceneObject& plain = world.battle.scene.CreateObject("Plain");
    // An effect without a line is an error that names the effect, not a call that is quietly
    // ignored.
    EXPECT_EQ(ThrownBy([&] { port.SetLinePoints(plain, points); }),
              (Thrown{"NullReferenceError", "Effect 'Plain' has no line renderer"}));
}

// --- The world ---------------------------------------------------------------------

TEST(FighterWorld, FindsEachFightersViewByIdAndKeepsIt) {
    FighterPortWorld world;
    core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
    skills::ModifierEntity* view = world.fighters.GetEntity(fighter.Id());
    ASSERT_NE(view, nullptr);
    // Asking again must return the same view. Modifiers hold on to it, and the changes it has
    // handed out ids for have to stay removable through it.
    EXPECT_EQ(world.fighters.GetEntity(fighter.Id()), view);
    // An id no entity has gives null, so callers have to check the result before using it.
    EXPECT_EQ(world.fighters.GetEntity(fighter.Id() + 100), nullptr);
    EXPECT_EQ(&world.fighters.EffectTable(), &world.effectTable);
    EXPECT_EQ(&world.fighters.SkillTables(), &world.tables);
}

TEST(FighterWorld, HasARunRecordOnlyInsideARun) {
    FighterPortWorld world;
    EXPECT_EQ(world.fighters.RunRecord(), nullptr) << "outside a run";

    // A minimal record that stores what it is told. It is declared before the world that points to
    // it and so outlives that world.
    struct Record final : skills::RunRecord {
        void SetMaxHp(float value) override { maxHp = value; }
        float maxHp = 0.0f;
    } record;
    FighterWorld inRun(FighterWorldServices{world.battle.world, world.effectTable, world.tables, world.time, &record});
    ASSERT_EQ(inRun.RunRecord(), &record);
    inRun.RunRecord()->SetMaxHp(1500.0f);
    EXPECT_EQ(record.maxHp, 1500.0f);
}

TEST(FighterWorld, IsFoundOnTheBattleBlackboard) {
    FighterPortWorld world;
    core::BlackBoard blackBoard;
    // A missing world throws a named error, because the function returns a reference and has no
    // empty value to give.
    EXPECT_EQ(ThrownBy([&] { FighterWorld::Of(blackBoard); }),
              (Thrown{"NullReferenceError", "The battle blackboard holds no fighter world"}));
    // The board holds a pointer under the class's own key. The lookup must lead to that same world
    // and not to a copy.
    blackBoard.SetEntry(FighterWorld::BLACKBOARD_KEY, &world.fighters);
    EXPECT_EQ(&FighterWorld::Of(blackBoard), &world.fighters);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
