/*
 * Casts a host skill carrying one trigger, feeds the holder hits, and checks the stats, random
 * draws and logged world calls that follow. Hits arrive by two routes: directly through the
 * holder's OnBeHit and OnHitTarget, or as a ResolvedHit reported to the world's listeners. A test
 * hosts the trigger, casts the host skill and, where the trigger binds in its first update, steps
 * once before sending hits. Time moves in updates of 0.125 s, so the step counts place each check
 * just before or exactly at an expiry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/triggers/BeHitTriggers.h"
#include "skills/engine/triggers/HitTriggers.h"
#include "support/skills/TriggerTestFixture.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::RecordingModifier;
using testing::TriggerTest;

// Shortens the common case: Values(1, 0.1f, 1.0f, 0, 3) is a certain chance, a scale of 0.1, a
// duration of 1 s, no cooldown and three stacks. Fields without a parameter, such as hpThreshold,
// keep their defaults.
WeaponPassiveSkillConfig Values(float successRate, float scalePower, float duration, float cooldown, int32_t stack = 0,
                                float rawPower = 0.0f) {
    WeaponPassiveSkillConfig values;
    values.successRate = successRate;
    values.scalePower = scalePower;
    values.duration = duration;
    values.cooldown = cooldown;
    values.stack = stack;
    values.rawPower = rawPower;
    return values;
}

// Builds a successful hit with both fighters as borrowed raw pointers, so they must outlive the
// report. Crit flag, healer flag and damage type are left at their defaults for the test to
// change.
ResolvedHit HitOn(Character& target, Character* caster, float change = 40.0f) {
    ResolvedHit hit;
    hit.targetId = target.Id();
    hit.target = &target;
    hit.caster = caster;
    hit.dealtSuccessfully = true;
    hit.finalHealthChange = change;
    return hit;
}

class HitTriggersTest : public TriggerTest {
protected:
    // Initialised after the base fixture, whose world it needs. It stands at x 1 under id 2, the
    // id that the expected log lines name as the damaged fighter.
    std::shared_ptr<testing::RecordingFighter> enemy = world.AddFighter(2, "monsters", {1, 0, 0});
};

TEST_F(HitTriggersTest, EventBeforeTheFirstUpdateFindsTheTriggerUnbound) {
    Host<BeHitDefBuffEventTrigger>(
        {Weapon(TriggerType::OnBeHit, ModifierConfigType::BeHitDefBuff, Values(1, 0.1f, 1.0f, 0, 3))});
    // No Step follows, on purpose: the trigger has not yet had its first update, so the hit below
    // must leave Def at 100. After one Step the same hit adds 0.1 of the base 100.
    CastHost();

    holder->OnBeHit(enemy.get(), false);
    EXPECT_EQ(holderStats().Current(FighterStat::Def), 100.0f);

    Step();
    holder->OnBeHit(enemy.get(), false);
    EXPECT_EQ(holderStats().Current(FighterStat::Def), 110.0f);
}

TEST_F(HitTriggersTest, DefenceStacksUpToItsLimitAndGoesBackAtOnceOnExpiry) {
    auto& icon = triggerWorld.GiveIcon(1, ModifierVisualType::Endurance);
    auto& trigger = Host<BeHitDefBuffEventTrigger>(
        {Weapon(TriggerType::OnBeHit, ModifierConfigType::BeHitDefBuff, Values(1, 0.1f, 1.0f, 0, 3))});
    CastHost();
    Step();

    std::vector<float> defs;
    // Five hits against a limit of three: each of the first three adds 10, and the last two leave
    // Def at 130.
    for (int hit = 0; hit < 5; ++hit) {
        holder->OnBeHit(enemy.get(), false);
        defs.push_back(holderStats().Current(FighterStat::Def));
    }
    EXPECT_EQ(defs, (std::vector<float>{110, 120, 130, 130, 130}));
    EXPECT_EQ(Calls("vfx"), std::vector<std::string>{}) << "no effect path in the table";

    // Six updates use 0.75 s of the 1 s duration. The extra hit adds no stack but restarts the
    // clock; without it the bonus would be gone two updates into the following seven.
    Step(6);
    holder->OnBeHit(enemy.get(), false);  // refreshes at full stack
    Step(7);
    EXPECT_EQ(holderStats().Current(FighterStat::Def), 130.0f) << "0.875 s since the refresh";
    EXPECT_FALSE(icon.shown.empty());

    // The eighth update after the refresh reaches 1 s. All three stacks leave together, so Def
    // drops from 130 straight to 100 and not by 10 at a time.
    Step();
    EXPECT_EQ(holderStats().Current(FighterStat::Def), 100.0f);
    EXPECT_EQ(trigger.Stack(), 0);
}

TEST_F(HitTriggersTest, AttackStacksFromHitsDealtExpireAllAtOnce) {
    Host<HitTargetAttackBuffEventTrigger>(
        {Weapon(TriggerType::OnHitTarget, ModifierConfigType::HitTargetAttackBuff, Values(1, 0.1f, 0.5f, 0, 3))});
    CastHost();
    Step();
    for (int hit = 0; hit < 3; ++hit) holder->OnHitTarget(*enemy, DamageSource::BasicAttack);
    ASSERT_EQ(holderStats().Current(FighterStat::Attack), 130.0f);

    // Three updates make 0.375 s, still inside the 0.5 s duration; the fourth reaches it exactly,
    // and that already counts as expired.
    Step(3);
    EXPECT_EQ(holderStats().Current(FighterStat::Attack), 130.0f);
    Step();
    EXPECT_EQ(holderStats().Current(FighterStat::Attack), 100.0f);
}

TEST_F(HitTriggersTest, StacksWithoutDurationGoAtTheNextUpdate) {
    // A duration of 0 does not mean unlimited: the stack is granted on the hit, holds until the
    // next update and is removed there.
    Host<HitTargetAttackBuffEventTrigger>(
        {Weapon(TriggerType::OnHitTarget, ModifierConfigType::HitTargetAttackBuff, Values(1, 0.1f, 0.0f, 0, 3))});
    CastHost();
    Step();
    holder->OnHitTarget(*enemy, DamageSource::BasicAttack);
    ASSERT_EQ(holderStats().Current(FighterStat::Attack), 110.0f);

    Step();

    EXPECT_EQ(holderStats().Current(FighterStat::Attack), 100.0f);
}

TEST_F(HitTriggersTest, FailedChanceGivesNoStack) {
    // A success rate of 0 makes the chance fail for certain, so the test does not hang on what the
    // generator returns.
    Host<HitTargetAttackBuffEventTrigger>(
        {Weapon(TriggerType::OnHitTarget, ModifierConfigType::HitTargetAttackBuff, Values(0, 0.1f, 0.5f, 0, 3))});
    CastHost();
    Step();

    holder->OnHitTarget(*enemy, DamageSource::Skill);

    EXPECT_EQ(holderStats().Current(FighterStat::Attack), 100.0f);
    // The failed chance still uses up one draw. This matters because the generator is shared by
    // the battle: skipping the draw would shift the results that come after it.
    EXPECT_EQ(world.environment.Draws().Draws(), 1);
}

// A chance test draws from the battle's generator; whether the cooldown is
// tested first decides whether a trigger cooling down still draws.
TEST_F(HitTriggersTest, BlastWaveDrawsItsChanceEvenWhileCoolingDown) {
    TriggerConfig config;
    config.triggerType = TriggerType::OnBeHit;
    config.modifierType = ModifierConfigType::CastBlastWave;
    BeHitBlastWaveConfig blast;
    // Assigns only the base part of the blast configuration; the cast keeps the derived fields out
    // of the assignment, and they are set one by one below.
    static_cast<WeaponPassiveSkillConfig&>(blast) = Values(1, 0.5f, 0, 5.0f);
    blast.size = {4, 4};
    blast.sfxPath = "blast";
    config.beHitBlastWaveConfig = blast;
    Host<BeHitBlastWaveEventTrigger>({config});
    // Unlike the defence trigger, this one reacts without a Step after the cast.
    CastHost();

    holder->OnBeHit(enemy.get(), false);
    holder->OnBeHit(enemy.get(), false);

    // Two hits give two draws but one sound, so the chance is drawn before the cooldown is looked
    // at. Swapping those checks would leave a single draw here.
    EXPECT_EQ(world.environment.Draws().Draws(), 2);
    EXPECT_EQ(world.log->Starting("env PlaySfx blast").size(), 1u) << "the second blast is cooling down";
    // Moving the game clock is enough to end the cooldown of 5, with no update in between, so the
    // cooldown is measured on game time and not counted down per update.
    triggerWorld.SetGameTime(105.0f);
    holder->OnBeHit(enemy.get(), false);
    EXPECT_EQ(world.log->Starting("env PlaySfx blast").size(), 2u);
}

TEST_F(HitTriggersTest, ReflectionAndMagicBlockCoolingDownDrawNothing) {
    Host<TakenDamageReflectEventTrigger>(
        {Weapon(TriggerType::OnBeHit, ModifierConfigType::CastReflectAttack, Values(1, 0.5f, 0, 5.0f))});
    // The attacker needs health above zero, since a dead attacker gets no reflected damage.
    triggerWorld.GiveStats(2, 10, 10, 100);
    CastHost();
    Step();

    triggerWorld.Report(HitOn(*holder, enemy.get()));
    triggerWorld.Report(HitOn(*holder, enemy.get()));

    // The reverse order of the blast wave: the cooldown is tested first, so the second hit neither
    // draws nor deals damage. The two orders must stay different to keep the sequence of draws.
    EXPECT_EQ(world.environment.Draws().Draws(), 1);
    EXPECT_EQ(Calls("world ReceiveDamage").size(), 1u);
}

TEST_F(HitTriggersTest, BlastWaveHitsAndKnocksBackTheEnemiesInItsBox) {
    triggerWorld.SetEffectPath(EffectPathIndex::BlastWave, "fx/blast");
    // The fighters each cover one reason to be hit or spared: 3 is damage immune, 4 is immune to
    // crowd control only, 5 stands outside the box, and 6 stands inside it on the holder's own
    // side.
    auto immune = world.AddFighter(3, "monsters", {-1, 0, 0});
    immune->AddModifier(std::make_shared<RecordingModifier>(ModifierType::DamageImmune, 9, true, "immune", world.log));
    auto ccImmune = world.AddFighter(4, "monsters", {1.5f, 1, 0});
    ccImmune->AddModifier(std::make_shared<RecordingModifier>(ModifierType::CcImmune, 9, true, "cc", world.log));
    world.AddFighter(5, "monsters", {5, 0, 0});
    world.AddFighter(6, "heroes", {1, 0, 0});
    // Gives the enemy a running skill so that the log shows whether the blast is passed on to the
    // victim's skills as a hit event.
    auto enemySkill = world.MakeSkill(10.0f, 0.0f, "enemy skill");
    world.Cast(*enemy, enemySkill);
    TriggerConfig config;
    config.triggerType = TriggerType::OnBeHit;
    config.modifierType = ModifierConfigType::CastBlastWave;
    BeHitBlastWaveConfig blast;
    static_cast<WeaponPassiveSkillConfig&>(blast) = Values(1, 0.5f, 0, 0);
    blast.knockbackLevel = 3;
    blast.knockbackDashDistance = 2.0f;
    blast.knockbackDashDuration = 0.5f;
    blast.size = {4, 4};
    blast.offset = {0.5f, 0};
    config.beHitBlastWaveConfig = blast;
    Host<BeHitBlastWaveEventTrigger>({config});
    CastHost();

    holder->OnBeHit(enemy.get(), false);

    // The damage is 0.5 of the attack of 100. Immunity to crowd control does not spare fighter 4
    // the hit: the call still carries the knockback, with a flag added. The closing numbers 2 0.5
    // 3 are the configured distance, duration and level.
    EXPECT_EQ(Calls("world ReceiveDamage"),
              (std::vector<std::string>{
                  "world ReceiveDamage 2 source Skill type Physical by 1 damage 50 knockback 1 2 0.5 3",
                  "world ReceiveDamage 4 source Skill type Physical by 1 damage 50 cc-immune knockback 1 2 0.5 3"}));
    EXPECT_EQ(world.log->Starting("enemy skill OnBeHitEvent"),
              std::vector<std::string>{"enemy skill OnBeHitEvent 1 false"});
    // The effect is placed at the box offset from the holder, 0.5 along x.
    EXPECT_EQ(Calls("world SpawnEffect"), std::vector<std::string>{"world SpawnEffect fx/blast at 0.5 0"});
}

TEST_F(HitTriggersTest, CriticalHitsRaiseDamageReductionOnceUntilItExpires) {
    Host<BeCritDmgReductionBuffEventTrigger>(
        {Weapon(TriggerType::OnBeHit, ModifierConfigType::BeCritDmgReductionBuff, Values(1, 0.2f, 0.5f, 0))});
    CastHost();
    Step();
    ResolvedHit crit = HitOn(*holder, enemy.get());
    crit.isCrit = true;

    triggerWorld.Report(HitOn(*holder, enemy.get()));
    EXPECT_EQ(holderStats().Current(FighterStat::DamageReduction), 0.0f) << "not a critical hit";
    // A hit on somebody else, dealt by the holder, is also reported; it must not count as a hit
    // taken.
    triggerWorld.Report(HitOn(*enemy, holder.get()));
    triggerWorld.Report(crit);
    triggerWorld.Report(crit);
    // Two critical hits in a row still give 0.2 and not 0.4, so this bonus does not stack. The
    // float comparison allows for rounding when it is added and taken off.
    EXPECT_FLOAT_EQ(holderStats().Current(FighterStat::DamageReduction), 0.2f);

    Step(4);
    EXPECT_FLOAT_EQ(holderStats().Current(FighterStat::DamageReduction), 0.0f);
}

// One attacker state and one kind of hit, with the damage calls they should cause. An empty list
// means that nothing is reflected.
struct ReflectCase {
    const char* name;
    bool attackerAlive;
    bool attackerDamageImmune;
    bool healer;
    config::DamageType type;
    std::vector<std::string> hits;
};

class ReflectionTest : public HitTriggersTest, public ::testing::WithParamInterface<ReflectCase> {};

TEST_P(ReflectionTest, SendsAShareOfTheDamageTakenBack) {
    const ReflectCase& c = GetParam();
    // The stats are given for the attacker, id 2. Health 0 stands for an attacker that died
    // between dealing the hit and the report.
    triggerWorld.GiveStats(2, 10, 10, 100).health = c.attackerAlive ? 100.0f : 0.0f;
    if (c.attackerDamageImmune) {
        enemy->AddModifier(std::make_shared<RecordingModifier>(ModifierType::DamageImmune, 9, true, "di", world.log));
    }
    Host<TakenDamageReflectEventTrigger>(
        {Weapon(TriggerType::OnBeHit, ModifierConfigType::CastReflectAttack, Values(1, 0.5f, 0, 0))});
    CastHost();
    Step();
    // The share is taken from the final health change: 0.5 of 40 gives the 20 in the expected
    // call. The reflected hit keeps the damage type of the original.
    ResolvedHit hit = HitOn(*holder, enemy.get(), 40.0f);
    hit.isHealer = c.healer;
    hit.damageType = c.type;

    triggerWorld.Report(hit);

    EXPECT_EQ(Calls("world ReceiveDamage"), c.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Reflections, ReflectionTest,
    ::testing::Values(ReflectCase{"SameDamageType", true, false, false, config::DamageType::Magical,
                                  {"world ReceiveDamage 2 source Skill type Magical by 1 damage 20"}},
                      ReflectCase{"AttackerDiedMeanwhile", false, false, false, config::DamageType::Physical, {}},
                      ReflectCase{"AttackerDamageImmune", true, true, false, config::DamageType::Physical, {}},
                      ReflectCase{"HealsAreNotReflected", true, false, true, config::DamageType::Physical, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(HitTriggersTest, MagicalHitRelaysTheFirstBuffFrameAsAMagicDamageBlock) {
    std::vector<std::string> built;
    // Records what the relay asks to have built. Returning null means that no modifier is applied,
    // so the test sees the request alone.
    world.buffFactory.Use([&](const EventFrame& ef, Character&, Character& target) -> std::shared_ptr<Modifier> {
        const auto& buff = static_cast<const MagicDamageBlockBuff&>(*ef.Buff());
        built.push_back(std::to_string(target.Id()) + " " + std::to_string(buff.Duration()) + " " +
                        std::to_string(buff.Values().bonus));
        return nullptr;
    });
    Host<BeMagicHitMagicDamageBlockBuffEventTrigger>({Weapon(
        TriggerType::OnBeHit, ModifierConfigType::CastMagicDamageBlockBuff, Values(1, 0, 3.0f, 0, 0, 250.0f))});
    auto self = std::make_shared<SelfBuffTargetModeInfo>();
    // Frames at 50 and 60 s lie far beyond the few updates run here, so they cannot fire by
    // themselves; whatever is built comes from the trigger. They must be added before the cast.
    skill->AddEventFrame(EventFrame::OfBuff(50.0f, std::make_shared<MagicDamageBlockBuff>(BuffCommon{self, 1.0f, 1.0f}, BonusValue{10.0f})));
    skill->AddEventFrame(EventFrame::OfBuff(60.0f, std::make_shared<MagicDamageBlockBuff>(BuffCommon{self, 1.0f, 1.0f}, BonusValue{99.0f})));
    CastHost();
    Step();
    ResolvedHit physical = HitOn(*holder, enemy.get());
    ResolvedHit magical = physical;
    magical.damageType = config::DamageType::Magical;

    triggerWorld.Report(physical);
    Step();
    EXPECT_TRUE(built.empty());

    // Only the damage type differs from the hit above, which built nothing.
    triggerWorld.Report(magical);
    Step();
    // Target 1 is the holder. Duration 3 and bonus 250 come from the trigger's values and replace
    // the 1 s and the bonus stored in the frame; to_string prints six decimals. The single entry
    // shows that one of the two frames is relayed.
    EXPECT_EQ(built, std::vector<std::string>{"1 3.000000 250.000000"});
}

TEST_F(HitTriggersTest, HitDealtMayAddAHitIgnoringDefence) {
    triggerWorld.SetEffectPath(EffectPathIndex::WeaknessFx, "fx/weak");
    Host<HitTargetDealDamageEventTrigger>(
        {Weapon(TriggerType::OnHitTarget, ModifierConfigType::HitTargetDealDamage, Values(1, 0.25f, 0, 0))});
    CastHost();
    Step();

    holder->OnHitTarget(*enemy, DamageSource::BasicAttack);
    // Immunity is added between two equal hits to separate the parts of the reaction: the extra
    // damage of 25, which is 0.25 of the attack, is withheld the second time, while the effect is
    // spawned both times.
    enemy->AddModifier(std::make_shared<RecordingModifier>(ModifierType::DamageImmune, 9, true, "di", world.log));
    holder->OnHitTarget(*enemy, DamageSource::BasicAttack);

    EXPECT_EQ(Calls("world ReceiveDamage"),
              std::vector<std::string>{"world ReceiveDamage 2 source Skill type Physical by 1 damage 25 no-vfx ignore-def"});
    EXPECT_EQ(Calls("world SpawnEffect"),
              (std::vector<std::string>{"world SpawnEffect fx/weak at 1 0", "world SpawnEffect fx/weak at 1 0"}));
}

TEST_F(HitTriggersTest, InstantKillDrawsForAnyTargetAndKillsOnlyItsMonster) {
    HitTargetInstantKillConfig config{1.0f, "boss"};
    // The configuration goes straight to the trigger as an extra argument, and the list of table
    // configurations stays empty.
    Host<HitTargetInstantKillEventTrigger>({}, config);
    CastHost();
    triggerWorld.SetMonsterId(2, "slime");
    auto boss = world.AddFighter(3, "monsters", {2, 0, 0});
    triggerWorld.SetMonsterId(3, "boss");

    holder->OnHitTarget(*enemy, DamageSource::Skill);
    EXPECT_TRUE(Calls("world ReceiveDamage").empty());
    // The slime is not the named monster, yet the chance was drawn, so the draw comes before the
    // comparison of monster ids.
    EXPECT_EQ(world.environment.Draws().Draws(), 1);

    holder->OnHitTarget(*boss, DamageSource::Skill);
    // The killing hit is sent as BasicAttack although the triggering hit came from a skill.
    EXPECT_EQ(Calls("world ReceiveDamage"),
              std::vector<std::string>{"world ReceiveDamage 3 source BasicAttack type Physical by 1 damage 9999999 no-hud"});
}

TEST_F(HitTriggersTest, ForcedCastFiresOncePerMonsterAndWaitsWhileItsSkillRuns) {
    triggerWorld.SetMonsterId(2, "boss");
    // Monster id, slot and skill must agree with the configuration below: "boss" and slot 2 lead
    // to boss_roar through the equipment.
    triggerWorld.Equip(2, 2, "boss_roar");
    Host<HitTargetCastKillEventTrigger>({}, HitTargetCastSkillConfig{"boss", 2, false});
    CastHost();
    auto roar = world.MakeSkill(0.25f, 0.25f, "roar");
    world.factory->Define("boss_roar", [roar] { return roar; });
    world.AllowCasting(*enemy, "boss_roar");
    enemy->CastSkill("boss_roar");

    holder->OnHitTarget(*enemy, DamageSource::Skill);
    // This hit casts nothing, and it must not use up the one cast allowed for the monster either,
    // or the check at the end would find none.
    EXPECT_TRUE(Calls("world CastSkillInput").empty()) << "its skill is running";

    // Advances only the enemy, by exactly the length of its roar, so the skill ends while the
    // holder's trigger stays as it was.
    testing::FrameTestWorld::Step(*enemy, 0.25f);
    holder->OnHitTarget(*enemy, DamageSource::Skill);
    holder->OnHitTarget(*enemy, DamageSource::Skill);
    // Two hits follow the end of the roar, and only the first leads to a cast.
    EXPECT_EQ(Calls("world CastSkillInput"), std::vector<std::string>{"world CastSkillInput 2 2 boss_roar"});
}

TEST_F(HitTriggersTest, ForcedCastInterruptsTheChannelledSkillUnlessTold) {
    triggerWorld.SetMonsterId(2, "boss");
    triggerWorld.Equip(2, 2, "boss_roar");
    auto channel = world.MakeSkill(5.0f, 5.0f, "channel");
    world.factory->Define("boss_channel", [channel] { return channel; });
    world.AllowCasting(*enemy, "boss_channel");
    // The enemy is busy with a skill other than the one to be forced. It lasts 5 s, so it can end
    // within this test only by being interrupted.
    enemy->CastSkill("boss_channel");
    Host<HitTargetCastKillEventTrigger>({}, HitTargetCastSkillConfig{"boss", 2, false});
    CastHost();

    holder->OnHitTarget(*enemy, DamageSource::Skill);

    // The channelled skill is finished once and the forced cast still goes out on the same hit.
    // The false in the configuration selects this interrupting behaviour.
    EXPECT_EQ(world.log->Starting("channel OnFinish"), std::vector<std::string>{"channel OnFinish"});
    EXPECT_EQ(Calls("world CastSkillInput").size(), 1u);
}

TEST_F(HitTriggersTest, TriggerWithoutItsConfigurationDoesNothing) {
    // The values exist but are filed under OnHitTarget, while this trigger answers OnBeHit. The
    // kind alone does not match, so the trigger finds no configuration, and the hit must change
    // nothing instead of failing.
    Host<BeHitDefBuffEventTrigger>(
        {Weapon(TriggerType::OnHitTarget, ModifierConfigType::BeHitDefBuff, Values(1, 0.1f, 1.0f, 0, 3))});
    CastHost();
    Step();

    holder->OnBeHit(enemy.get(), false);

    EXPECT_EQ(holderStats().Current(FighterStat::Def), 100.0f);
}

// Whatever a trigger holds it gives up when its skill ends.
struct EndCase {
    const char* name;
    // With both flags false the host skill runs to its end by itself.
    bool interrupt;
    bool killed;
};

class TriggerEndTest : public HitTriggersTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TriggerEndTest, ListenersAndBonusesGoWithTheSkill) {
    // Has to be set before the host is made. The updates below add up to 0.625 s, so a 0.5 s skill
    // is over by the time of the checks.
    if (!GetParam().interrupt && !GetParam().killed) hostDuration = 0.5f;
    Host<BeCritDmgReductionBuffEventTrigger>(
        {Weapon(TriggerType::OnBeHit, ModifierConfigType::BeCritDmgReductionBuff, Values(1, 0.2f, 50.0f, 0))});
    CastHost();
    Step();
    ASSERT_EQ(triggerWorld.HitListenerCount(), 1);
    ResolvedHit crit = HitOn(*holder, enemy.get());
    crit.isCrit = true;
    triggerWorld.Report(crit);
    ASSERT_FLOAT_EQ(holderStats().Current(FighterStat::DamageReduction), 0.2f);

    if (GetParam().interrupt) holder->InterruptSkill("cast");
    if (GetParam().killed) holder->InterruptOngoingSkills();
    Step(4);

    EXPECT_EQ(triggerWorld.HitListenerCount(), 0);
    EXPECT_FLOAT_EQ(holderStats().Current(FighterStat::DamageReduction), 0.0f);
    // Reports again to show that a late hit cannot bring the bonus back once the listener is gone.
    triggerWorld.Report(crit);
    EXPECT_FLOAT_EQ(holderStats().Current(FighterStat::DamageReduction), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Ends, TriggerEndTest,
                         ::testing::Values(EndCase{"SkillFinished", false, false}, EndCase{"Interrupted", true, false},
                                           EndCase{"HolderKilled", false, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace skills
