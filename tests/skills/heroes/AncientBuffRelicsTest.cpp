/*
 * Checks relic skills that rewrite what a cast carries: buff values and durations, silences on a
 * hit, heal ticks, and a skill-damage buff that a later skill uses up. A test sets `extraStats`
 * and `config` first, wraps a shared buff in an EventFrame and hands it to Cast. Because the test
 * keeps its own pointer to that same buff, it can read the relic's changes straight from the
 * object. Hooks such as OnSkillCasted and PostModifierInfoAddition are called by hand, so no real
 * hit or second cast has to be played out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "config/heroes/AdvancedSkillStats.h"
#include "core/ecs/Entity.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/heroes/Ancient/Ancient7001Skill.h"
#include "skills/heroes/Ancient/Ancient7003Skill.h"
#include "skills/heroes/Ancient/Ancient7004Skill.h"
#include "skills/heroes/Ancient/Ancient7007Skill.h"
#include "skills/heroes/Ancient/Ancient7010Skill.h"
#include "skills/heroes/Ancient/Ancient7011Skill.h"
#include "skills/kinds/ModifierInfos.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/RecordingEffectPool.h"
#include "support/skills/TestDoubles.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using config::SkillExtraStatType;
using testing::FramesOf;

// Callers pass 5 where the extra stats say 6, so a relic that overwrites the duration can be told
// from one that leaves it alone.
BuffCommon SelfFor(float duration) { return BuffCommon{std::make_shared<SelfBuffTargetModeInfo>(), duration, 1.0f, false}; }

class AncientBuffRelicsTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    // `time` is built from `clock`, and members initialise in declaration order, so `clock` has to
    // stay above it.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};

    AncientBuffRelicsTest() {
        // This id serves whichever relic is cast, which is why the cooldown buff further down is
        // tagged 7001 although Ancient7010Skill wrote it.
        config->skillStatsId = "7001";
        // None of these numbers equals a starting value of the buffs in the buff-kind test (0.9,
        // 0.1, 0.4, 0.7, 5), so an overwritten field can't pass for an untouched one.
        extraStats = {{SkillExtraStatType::attackBonus, 0.25},   {SkillExtraStatType::dmgReceiveBonus, 0.15},
                      {SkillExtraStatType::dodgeBonus, 0.3},     {SkillExtraStatType::duration, 6.0},
                      {SkillExtraStatType::cdReduction, 0.2},    {SkillExtraStatType::hpRecover, 0.3}};
    }
};

TEST_F(AncientBuffRelicsTest, TheShippedRegistryBuildsTheRelicClassesUnderTheirFolder) {
    const SkillClassRegistry& shipped = SkillClassRegistry::Shipped();
    for (const char* relic : {"Ancient7000Skill", "Ancient7001Skill", "Ancient7002Skill", "Ancient7003Skill",
                              "Ancient7004Skill", "Ancient7005Skill", "Ancient7012Skill",
                              "Ancient7007Skill", "Ancient7009Skill", "Ancient7010Skill", "Ancient7011Skill"}) {
        SCOPED_TRACE(relic);
        // The registry is asked by full name, so the short class name has to go through the same
        // conversion the factory uses.
        const std::string fullName = DefaultSkillFactory::ConstructSkillClassFullName(relic);
        EXPECT_NE(fullName.find(".Ancient."), std::string::npos) << fullName;
        EXPECT_NE(shipped.Construct(fullName, MakeDependencies()), nullptr);
    }
}

// The same five buffs go through three relics in turn. Changes pile up in the shared objects, so
// each block of checks also depends on the casts before it.
TEST_F(AncientBuffRelicsTest, EachRelicWritesItsExtraStatsIntoItsOwnBuffKindOnly) {
    auto attack = std::make_shared<AttackBuff>(SelfFor(5.0f), BonusValue{0.9f});
    auto reduction = std::make_shared<DamageReductionBuff>(SelfFor(5.0f), TwoBonusValues{0.1f, 0.4f});
    auto dodge = std::make_shared<DodgeBuff>(SelfFor(5.0f), TwoBonusValues{0.1f, 0.4f});
    auto cooldown = std::make_shared<CooldownBuff>(SelfFor(5.0f), CooldownValues{.bonus = 0.1f, .rawBonus = 0.4f});
    auto untouched = std::make_shared<DefBuff>(SelfFor(5.0f), BonusValue{0.7f});
    // A cast takes ownership of its frames, so they are built anew each time, while the buffs
    // inside stay the same objects.
    const auto frames = [&] {
        return FramesOf(EventFrame::OfBuff(0.1f, attack), EventFrame::OfBuff(0.1f, reduction),
                        EventFrame::OfBuff(0.1f, dodge), EventFrame::OfBuff(0.1f, cooldown),
                        EventFrame::OfBuff(0.1f, untouched));
    };

    Cast<Ancient::Ancient7001Skill>(frames());
    EXPECT_FLOAT_EQ(attack->Values().bonus, 0.25f);
    // The stat 0.15 is stored negated: a positive bonus on the relic becomes a lower factor on
    // damage received. Just the raw half changes, from 0.4 to -0.15, and `bonus` keeps its 0.1.
    EXPECT_FLOAT_EQ(reduction->Values().rawBonus, -0.15f) << "damage taken goes down";
    EXPECT_FLOAT_EQ(reduction->Values().bonus, 0.1f);
    EXPECT_FLOAT_EQ(dodge->Values().rawBonus, 0.4f) << "the dodge is not this relic's";

    Cast<Ancient::Ancient7007Skill>(frames());
    EXPECT_FLOAT_EQ(dodge->Values().rawBonus, 0.3f);
    // This relic also replaces the duration, but on its own buff kind: the dodge goes from 5 to 6
    // s while the attack buff in the same cast stays at 5.
    EXPECT_FLOAT_EQ(dodge->Duration(), 6.0f);
    EXPECT_FLOAT_EQ(attack->Duration(), 5.0f);

    Cast<Ancient::Ancient7010Skill>(frames());
    // Negated like the damage reduction: a cdReduction of 0.2 is written as -0.2.
    EXPECT_FLOAT_EQ(cooldown->Values().rawBonus, -0.2f);
    EXPECT_EQ(cooldown->Values().source, "7001") << "tagged with the skill's stats id";

    // The defence buff went through all three casts and belongs to none of these relics, so both
    // of its starting values must survive.
    EXPECT_FLOAT_EQ(untouched->Values().bonus, 0.7f);
    EXPECT_FLOAT_EQ(untouched->Duration(), 5.0f);
}

// An absent stat is still written, as 0: the buff's own 0.9 is replaced and does not act as a
// fallback.
TEST_F(AncientBuffRelicsTest, AMissingExtraStatReadsZero) {
    extraStats.clear();
    auto attack = std::make_shared<AttackBuff>(SelfFor(5.0f), BonusValue{0.9f});
    Cast<Ancient::Ancient7001Skill>(FramesOf(EventFrame::OfBuff(0.1f, attack)));
    EXPECT_FLOAT_EQ(attack->Values().bonus, 0.0f);
}

TEST_F(AncientBuffRelicsTest, TheSilenceRelicSetsTheFirstSilenceOfEachHitToItsDuration) {
    // Cast without frames, because the hook below is called directly with a hitbox frame.
    auto& hush = Cast<Ancient::Ancient7011Skill>();
    auto frame = HitboxFrame(0.0f);
    struct Case {
        const char* name;
        std::vector<float> durations;
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        {"no silence", {}, {}},
        {"one", {1.0f}, {6.0f}},
        {"the later ones keep theirs", {1.0f, 2.0f}, {6.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hit per case keeps silences from piling up. With durations 1 and 2 the relic's 6 s
        // replaces the first, giving 6 and 2.
        battle::DamageInfo hit(DamageSource::Skill, config::DamageType::Physical, 1, 2, 10.0f, false, false);
        for (float d : c.durations) hit.AddSilentInfo(std::make_shared<DefaulSilentInfo>(1.0f, d, false));
        hush.PostModifierInfoAddition(*frame, hit);
        // ASSERT leaves the test here on a size mismatch, so the loop below can't index past the
        // silences.
        ASSERT_EQ(hit.silentInfos.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(hit.silentInfos[i]->Duration(), c.expected[i]);
    }
}

// Casts the regeneration relic on a hero with 200 max health and records the heals instead of
// applying them. The total is 200 x 0.3 = 60, shared out over the ticks that fit in the window
// given by the extras.
class RegenerationRelicTest : public AncientBuffRelicsTest {
protected:
    RegenerationRelicTest() {
        config->extras = R"({"auraInterval": 1, "activeFrame": 0, "duration": 3})";
        // Deliberately not the 3 s of the extras: sharing by this 4 would give heals of 15, not
        // the expected 20.
        config->duration = 4.0f;
        CasterEntity().GetComponent<battle::HealthComponent>()->SetMaxHealth(200.0f);
        // Stands in for the making of modifiers. It reads the point value at the moment a tick
        // asks for its buff, so it sees what the relic wrote. A frame without a buff records -1,
        // which fails the comparison with 20. The empty result means no modifier is made.
        world.buffFactory.Use([this](const EventFrame& ef, Character&, Character&) {
            healed.push_back(ef.Buff() != nullptr ? static_cast<const InstantHpBuff*>(ef.Buff())->Values().point : -1.0f);
            return std::shared_ptr<Modifier>();
        });
    }
    // The heal amount is left at its default, since the relic has to fill it in.
    std::unique_ptr<EventFrame> HealFrame() {
        return EventFrame::OfBuff(0.0f, std::make_shared<InstantHpBuff>(SelfFor(0.0f), InstantHpValues{}));
    }
    std::vector<float> healed;
};

TEST_F(RegenerationRelicTest, EveryTickHealsItsShareOfTheRecovery) {
    auto& regen = Cast<Ancient::Ancient7004Skill>(FramesOf(HealFrame()));
    EXPECT_FLOAT_EQ(regen.HpPerHeal(), 20.0f) << "200 x 0.3 over 3 ticks";
    // 150 updates of 0.02 s make 3 s, right on the edge of the window, so the check below asks for
    // at least three ticks and not an exact count.
    Step(150, 0.02f);
    ASSERT_GE(healed.size(), 3u) << "a tick at 0, 1 and 2 s at least";
    for (float point : healed) EXPECT_FLOAT_EQ(point, 20.0f);
}

// An interval of 2 in a window of 1 fits no whole tick, and an interval of 0 can't be divided by.
// Both fall back to one tick carrying the full 60.
TEST_F(RegenerationRelicTest, AWindowShorterThanItsIntervalHealsAllInOneTick) {
    for (const char* extras : {R"({"auraInterval": 2, "activeFrame": 0, "duration": 1})",
                               R"({"auraInterval": 0, "activeFrame": 0, "duration": 1})"}) {
        SCOPED_TRACE(extras);
        config->extras = extras;
        auto& regen = Cast<Ancient::Ancient7004Skill>(FramesOf(HealFrame()));
        EXPECT_FLOAT_EQ(regen.HpPerHeal(), 60.0f);
    }
}

TEST_F(RegenerationRelicTest, DamageEndsItAndAFullBlockDoesNot) {
    auto& regen = Cast<Ancient::Ancient7004Skill>(FramesOf(HealFrame()));
    Step(10);
    // A blocked hit arrives as damage 0 and must not end the regeneration; the 3 that follows
    // does.
    regen.OnCasterTakingDamage(0.0f);
    EXPECT_FALSE(regen.IsFinish());
    regen.OnCasterTakingDamage(3.0f);
    EXPECT_TRUE(regen.IsFinish());
}

// A skill whose damage counts as a basic attack.
class BasicAttack : public DefaultMeleeSkill {
public:
    using DefaultMeleeSkill::DefaultMeleeSkill;
    // The sole difference from the DefaultMeleeSkill used as the active skill below, so the damage
    // source alone decides whether the buff is spent.
    DamageSource GetDamageSource() const override { return DamageSource::BasicAttack; }
};

TEST_F(AncientBuffRelicsTest, TheSkillDamageBuffIsSpentOnTheNextActiveSkillOnly) {
    extraStats[SkillExtraStatType::skillDmgBonus] = 0.4;
    auto skillDamage = std::make_shared<SkillDamageBuff>(SelfFor(5.0f), BonusValue{0.1f});
    auto& empower = Cast<Ancient::Ancient7003Skill>(FramesOf(EventFrame::OfBuff(0.0f, skillDamage)));
    EXPECT_FLOAT_EQ(skillDamage->Values().bonus, 0.4f);
    // Put on the hero directly, which gives the test a pointer to compare with what the relic
    // finds there.
    const auto buff = std::make_shared<testing::RecordingModifier>(ModifierType::SkillDamage, 5.0f, true, "empowered",
                                                                   world.log);
    ASSERT_TRUE(Caster().AddModifier(buff));
    const auto onHero = [this] { return Ancient::Ancient7003Skill::GetCharacterSkillDamageBuff(Caster()); };

    BasicAttack basic(MakeDependencies());
    empower.OnSkillCasted(basic);
    EXPECT_EQ(onHero(), buff.get()) << "a basic attack leaves it";

    DefaultMeleeSkill active(MakeDependencies());
    empower.OnSkillCasted(active);
    EXPECT_EQ(onHero(), nullptr) << "an active skill spends it";
    empower.OnSkillCasted(active);  // nothing left to spend
    EXPECT_EQ(onHero(), nullptr);
}

TEST_F(AncientBuffRelicsTest, SpendingTheBuffEndsTheEffectsItsBoneFramesPlayed) {
    // Coroutines run on the manual time from here until DestroyHost at the end of the test.
    core::KRELCoroutiner::UseTime(time);
    const auto pool = std::make_shared<testing::RecordingEffectPool>();
    auto skillDamage = std::make_shared<SkillDamageBuff>(SelfFor(5.0f), BonusValue{0.1f});
    // Frames set at 9999 stay out of reach of this test, so no effect plays by itself and playback
    // is reported by hand below.
    std::unique_ptr<EventFrame> bone = EventFrame::OfVfxFollowBone(9999.0f, nullptr, 5.0f, {"weapon"});
    std::unique_ptr<EventFrame> other = EventFrame::OfVfxFollowBone(9999.0f, nullptr, 5.0f, {"head"});
    // Taken before the unique_ptr is moved into the cast; the frame itself stays where it is, so
    // the reference remains good.
    EventFrame& recorded = *bone;
    auto& empower = Cast<Ancient::Ancient7003Skill>(FramesOf(EventFrame::OfBuff(0.0f, skillDamage), std::move(bone)));
    platform::engine::SceneObject& aura = scene.CreateObject("aura");
    platform::engine::SceneObject& unrelated = scene.CreateObject("unrelated");
    for (platform::engine::SceneObject* effect : {&aura, &unrelated}) testing::RecordingEffectPool::Prepare(pool, *effect);
    platform::engine::SceneObject* const played[] = {&aura};
    platform::engine::SceneObject* const notRecorded[] = {&unrelated};
    // The relic is told of both effects, but `other` was not among the frames of its cast, so
    // "unrelated" must not be recorded.
    empower.OnVfxFollowBonePlayed(recorded, played);
    empower.OnVfxFollowBonePlayed(*other, notRecorded);
    // EXPECT and not ASSERT, so that a failure still reaches DestroyHost.
    EXPECT_TRUE(Caster().AddModifier(std::make_shared<testing::RecordingModifier>(ModifierType::SkillDamage, 5.0f, true,
                                                                                  "empowered", world.log)));
    DefaultMeleeSkill active(MakeDependencies());
    empower.OnSkillCasted(active);
    EXPECT_EQ(pool->returned, (std::vector<std::string>{"aura"})) << "only the effects of its own bone frames";
    core::KRELCoroutiner::DestroyHost();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
