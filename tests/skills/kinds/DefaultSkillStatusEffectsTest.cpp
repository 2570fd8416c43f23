/*
 * Checks how a cast skill turns its configured hit rules into status effect records on a hit. A
 * test pushes rules into a HitPipelineTestWorld, casts, and calls AddModifierInfo on an empty
 * DamageInfo; it then reads the tag list and the per-kind record lists. A parameterised suite
 * covers the mapping kind by kind, while the fixture tests cover triggers, order, hitbox rules and
 * faulty rules. The later tests work on DecodedHitRuleLists, which decodes a rule list, shares the
 * result by identity and ties each entry to the life of the list's owner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/buffs/AfflictionBuffConfigs.h"
#include "skills/assembly/records/buffs/StatBuffConfigs.h"
#include "skills/assembly/records/buffs/SupportBuffConfigs.h"
#include "skills/kinds/DecodedHitRules.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"
#include "support/skills/HitPipelineTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using records::ModifierType;
using testing::BuffRule;
using testing::HitPipelineTestWorld;
using testing::HitRule;
using testing::MarkingAdjustment;

// The rate and the duration differ, so a record that carried one in place of the other would fail
// its comparison.
constexpr float kRate = 0.5f;
constexpr float kDuration = 4.0f;

// Fills in the shared rate and duration first and runs tune last, so a test can override either of
// them or add what its kind needs, such as a bleed's damage type. An empty tune is skipped,
// because calling an empty std::function throws.
template <class Config>
std::unique_ptr<BuffConfig> Buff(const std::function<void(Config&)>& tune = {}) {
    auto buff = std::make_unique<Config>();
    buff->successRate = kRate;
    buff->duration = kDuration;
    if (tune) tune(*buff);
    return buff;
}

// A hit that carries no records yet, so whatever a test later finds on it was put there by the
// skill under test.
battle::DamageInfo EmptyHit() {
    return battle::DamageInfo(DamageSource::Skill, config::DamageType::Physical, 900, 1, 10.0f, true, false);
}

// The tags of the records added to the hit, in order.
std::vector<skills::ModifierType> AddedTypes(const battle::DamageInfo& hit) {
    return {hit.ModifierTypes().begin(), hit.ModifierTypes().end()};
}

// The success rate of the one record of a list; NaN unless there is exactly one.
template <class List>
float RateOfOnly(const List& list) {
    return list.size() == 1 ? list[0]->SuccessRate() : std::nanf("");
}

// One row of the mapping suite. The rule is a function, so its config is built inside the running
// test and can be moved into the skill. The rate function reads the single list that the kind
// should fill, and expectedRate is what it must return.
struct KindCase {
    std::string name;
    std::function<ModifierConfig()> rule;
    std::function<float(const battle::DamageInfo&)> rate;
    float expectedRate;
};

class StatusEffectMappingTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(StatusEffectMappingTest, EachKindGivesItsRecordWithItsRate) {
    const KindCase& c = GetParam();
    HitPipelineTestWorld w;
    w.SkillRules().push_back(c.rule());
    w.Cast({true, true, false});
    battle::DamageInfo hit = EmptyHit();
    w.skill->AddModifierInfo(hit);
    // The rate below looks at one list only, so this count is what catches an extra record of
    // another kind. A missing record fails there too: RateOfOnly then gives NaN, which equals no
    // expected rate.
    EXPECT_EQ(hit.ModifierTypes().size(), 1u);
    EXPECT_FLOAT_EQ(c.rate(hit), c.expectedRate);
}

// For the kinds that hold their success rate on the rule itself. The kinds built with BuffRule get
// the same rate from their buff config instead, through Buff.
ModifierConfig PlainRule(ModifierType kind) {
    ModifierConfig rule = HitRule(TriggerType::OnHitTarget, kind);
    rule.successRate = kRate;
    return rule;
}

// The expected rate is kRate alone or kRate plus the kind's MarkingAdjustment, so a kind that
// gains or loses its adjustment fails its own case. The last argument turns the case name into the
// test name, so names must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    StatusEffects, StatusEffectMappingTest,
    ::testing::Values(
        KindCase{"Knockback", [] { return PlainRule(ModifierType::Knockback); },
                 [](const auto& i) { return RateOfOnly(i.knockbackInfos); }, kRate + MarkingAdjustment::kKnockback},
        KindCase{"Knockdown", [] { return PlainRule(ModifierType::Knockdown); },
                 [](const auto& i) { return RateOfOnly(i.knockdownInfos); }, kRate},
        KindCase{"Stun", [] { return PlainRule(ModifierType::Stun); },
                 [](const auto& i) { return RateOfOnly(i.stunInfos); }, kRate},
        KindCase{"Shackle", [] { return PlainRule(ModifierType::Shackle); },
                 [](const auto& i) { return RateOfOnly(i.shackleInfos); }, kRate},
        KindCase{"MovementSpeed", [] { return BuffRule(ModifierType::MovementSpeed, Buff<MovementSpeedBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.movementSpeedInfos); }, kRate + MarkingAdjustment::kMove},
        KindCase{"Attack", [] { return BuffRule(ModifierType::Attack, Buff<AttackBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.attackInfos); }, kRate},
        KindCase{"Def", [] { return BuffRule(ModifierType::Def, Buff<DefBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.defInfos); }, kRate + MarkingAdjustment::kDef},
        KindCase{"Burn", [] { return BuffRule(ModifierType::Burn, Buff<BurnBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.burnInfos); }, kRate + MarkingAdjustment::kBurn},
        KindCase{"Cursed", [] { return BuffRule(ModifierType::Cursed, Buff<CursedBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.cursedInfos); }, kRate + MarkingAdjustment::kCursed},
        KindCase{"Freeze", [] { return BuffRule(ModifierType::Freeze, Buff<FreezeBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.freezeInfos); }, kRate},
        KindCase{"Scream", [] { return BuffRule(ModifierType::Scream, Buff<ScreamBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.screamInfos); }, kRate},
        KindCase{"ColdBurn", [] { return BuffRule(ModifierType::ColdBurn, Buff<ColdBurnBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.coldBurnInfos); }, kRate + MarkingAdjustment::kColdBurn},
        KindCase{"Shock", [] { return BuffRule(ModifierType::Shock, Buff<ShockBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.shockInfos); }, kRate + MarkingAdjustment::kShock},
        KindCase{"Bleed",
                 [] {
                     // A bleed names its damage type as text, and the rule is usable only if that
                     // text is a DamageType. "Pure" is accepted here, whereas "Wet" gets the rule
                     // skipped in a test further down.
                     return BuffRule(ModifierType::Bleed, Buff<BleedBuffConfig>([](auto& b) { b.damageType = "Pure"; }));
                 },
                 [](const auto& i) { return RateOfOnly(i.bleedInfos); }, kRate},
        KindCase{"BloodBond", [] { return BuffRule(ModifierType::BloodBond, Buff<BloodBoundBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.bloodBondInfos); }, kRate},
        KindCase{"Silent", [] { return BuffRule(ModifierType::Silent, Buff<SilentBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.silentInfos); }, kRate},
        KindCase{"DamageReduction",
                 [] { return BuffRule(ModifierType::DamageReduction, Buff<DamageReductionBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.damageReductionInfos); }, kRate},
        KindCase{"Poison", [] { return BuffRule(ModifierType::Poison, Buff<PoisonBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.poisonInfos); }, kRate},
        KindCase{"Frost", [] { return BuffRule(ModifierType::Frost, Buff<FrostBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.frostInfos); }, kRate},
        KindCase{"DevourHasNoRateOnlyItsDuration", [] { return BuffRule(ModifierType::Devour, Buff<DevourBuffConfig>()); },
                 [](const auto& i) { return i.devourInfos.size() == 1 ? i.devourInfos[0]->Duration() : 0.0f; },
                 kDuration},
        KindCase{"Bubble", [] { return BuffRule(ModifierType::Bubble, Buff<BubbleBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.bubbleInfos); }, kRate},
        KindCase{"HP", [] { return BuffRule(ModifierType::HP, Buff<HpBuffConfig>()); },
                 [](const auto& i) { return RateOfOnly(i.hpInfos); }, kRate}),
    [](const auto& info) { return info.param.name; });

// Shares one world between the steps of a test. Tests that use Attach push their rules before it,
// since it performs the cast.
class StatusEffectAttachmentTest : public ::testing::Test {
protected:
    battle::DamageInfo Attach() {
        w.Cast({true, true, false});
        battle::DamageInfo hit = EmptyHit();
        w.skill->AddModifierInfo(hit);
        return hit;
    }

    HitPipelineTestWorld w;
};

// Neither config is tuned beyond its rate and duration, so the flag on both records does not come
// from anything the test asked for.
TEST_F(StatusEffectAttachmentTest, AttackAndCurseAlwaysAskForTheirEffect) {
    w.SkillRules().push_back(BuffRule(ModifierType::Attack, Buff<AttackBuffConfig>()));
    w.SkillRules().push_back(BuffRule(ModifierType::Cursed, Buff<CursedBuffConfig>()));
    const auto hit = Attach();
    ASSERT_EQ(hit.attackInfos.size(), 1u);
    ASSERT_EQ(hit.cursedInfos.size(), 1u);
    EXPECT_TRUE(hit.attackInfos[0]->ShouldPlayVfx());
    EXPECT_TRUE(hit.cursedInfos[0]->ShouldPlayVfx());
}

// Of the four rules, the burn waits for a death and the third for being hit, so neither may leave
// a record. The two stuns last 1 and 2 seconds, which shows that both survive as separate records,
// in the order of the rules and with the skipped one between them leaving no gap.
TEST_F(StatusEffectAttachmentTest, OnlyOnHitTargetRulesAttachAndRepeatedRulesKeepTheirOrder) {
    w.SkillRules().push_back(BuffRule(ModifierType::Burn, Buff<BurnBuffConfig>(), TriggerType::OnDeath));
    ModifierConfig first = PlainRule(ModifierType::Stun);
    first.stunDuration = 1.0f;
    ModifierConfig second = PlainRule(ModifierType::Stun);
    second.stunDuration = 2.0f;
    w.SkillRules().push_back(std::move(first));
    w.SkillRules().push_back(HitRule(TriggerType::OnBeHit, ModifierType::Stun));
    w.SkillRules().push_back(std::move(second));
    const auto hit = Attach();
    EXPECT_TRUE(hit.burnInfos.empty());
    ASSERT_EQ(hit.stunInfos.size(), 2u);
    EXPECT_FLOAT_EQ(hit.stunInfos[0]->Duration(), 1.0f);
    EXPECT_FLOAT_EQ(hit.stunInfos[1]->Duration(), 2.0f);
    EXPECT_TRUE(hit.deathInfos.empty());
}

TEST_F(StatusEffectAttachmentTest, KindsThatAreNoStatusEffectAttachNothing) {
    // These kinds have the right trigger, so only their kind can keep them off the hit. They must
    // be passed over without an error in the log, unlike a status effect rule with a faulty
    // config, which is reported.
    for (int32_t kind : {8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                         45, 46, 47, 50, 51}) {
        w.SkillRules().push_back(HitRule(TriggerType::OnHitTarget, static_cast<ModifierType>(kind)));
    }
    test_support::LogCapture log;
    EXPECT_TRUE(Attach().ModifierTypes().empty());
    EXPECT_TRUE(log.Errors().empty());
}

// The first hit is built while the skill has no shackle effect path, the second after one is set.
// The blood bond half checks that its record starts with an expired caster projectile and an empty
// path.
TEST_F(StatusEffectAttachmentTest, TheShackleTakesTheSkillsEffectAndTheBloodBondItsDamageType) {
    w.SkillRules().push_back(PlainRule(ModifierType::Shackle));
    w.SkillRules().push_back(BuffRule(ModifierType::BloodBond, Buff<BloodBoundBuffConfig>([](auto& b) {
                                          b.jointNames = "hand,,foot";
                                      })));
    auto hit = Attach();
    EXPECT_EQ(hit.shackleInfos[0]->GetVfxPath(), "");
    EXPECT_TRUE(hit.bloodBondInfos[0]->CasterProjectile().expired());
    EXPECT_TRUE(hit.bloodBondInfos[0]->Path().empty());
    // The joint names are split at the commas and empty parts are kept: "hand,,foot" gives three
    // entries with an empty one in the middle, so the later names keep their positions.
    EXPECT_EQ(hit.bloodBondInfos[0]->JointNames(), (std::vector<std::string>{"hand", "", "foot"}));
    EXPECT_EQ(hit.bloodBondInfos[0]->DamageType(), config::DamageType::Physical);
    // Set after the cast, and the next hit of the same skill must already show it. The path is
    // therefore read when a record is made, not once at cast time.
    w.skill->shackleVfxPath = "Effect/Chains";
    hit = EmptyHit();
    w.skill->AddModifierInfo(hit);
    EXPECT_EQ(hit.shackleInfos[0]->GetVfxPath(), "Effect/Chains");
}

TEST_F(StatusEffectAttachmentTest, TheHitboxRulesFollowTheSkillsAndCountOnceEach) {
    w.SkillRules().push_back(PlainRule(ModifierType::Stun));
    std::vector<ModifierConfig> hitbox;
    hitbox.push_back(PlainRule(ModifierType::Knockback));
    // Rules given to Cast as hitbox rules belong to the event frame and not to the skill, so
    // AddModifierInfo leaves them out and AddModifierInfoByEventFrame adds them. Two tags in total
    // prove that neither call repeats the other's rules.
    w.Cast({true, true, false}, std::move(hitbox));
    battle::DamageInfo hit = EmptyHit();
    w.skill->AddModifierInfo(hit);
    w.skill->AddModifierInfoByEventFrame(hit, *w.frame);
    EXPECT_EQ(AddedTypes(hit),
              (std::vector<skills::ModifierType>{skills::ModifierType::Stun, skills::ModifierType::Knockback}));
}

TEST_F(StatusEffectAttachmentTest, EachRulesBuffIsDecodedOnceAndShared) {
    w.SkillRules().push_back(BuffRule(ModifierType::Burn, Buff<BurnBuffConfig>()));
    // The result is compared by pointer, as equal content would not show that the list was decoded
    // only once. Known looks the list up by its address alone and must find the same object.
    const auto first = w.world.environment.HitRuleLists().Of(w.config->modifierConfigs, w.config);
    const auto again = w.world.environment.HitRuleLists().Of(w.config->modifierConfigs, w.config);
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(w.world.environment.HitRuleLists().Known(w.config->modifierConfigs).get(), first.get());
    ASSERT_NE((*first)[0].buff, nullptr);
    // Hits of two casts read the one decoded configuration.
    Attach();
    HitPipelineTestWorld other;
    // Points the second world at the first one's config before casting, so both casts work from
    // the very same rule list.
    other.config = w.config;
    other.Cast({true, true, false});
    battle::DamageInfo hit = EmptyHit();
    other.skill->AddModifierInfo(hit);
    EXPECT_EQ(w.world.environment.HitRuleLists().Of(w.config->modifierConfigs, w.config).get(), first.get());
}

TEST(DecodedHitRulesTest, AListWhoseOwnerIsGoneIsDecodedAgain) {
    DecodedHitRuleLists lists;
    auto owner = std::make_shared<std::vector<ModifierConfig>>();
    owner->push_back(PlainRule(ModifierType::Stun));
    const std::vector<ModifierConfig>* address = owner.get();
    // The second argument is the owner whose life the entry follows. The decoded rules stay held
    // until the end of the test, so the entry cannot have ended merely because nobody used them
    // any more.
    const auto decoded = lists.Of(*owner, owner);
    EXPECT_NE(lists.Known(*address), nullptr);
    owner.reset();
    EXPECT_EQ(lists.Known(*address), nullptr);
}

// A loaded rule's buff was decoded with its record, and a later battle's
// decoding of a list takes the memory the last battle's left.
TEST_F(StatusEffectAttachmentTest, ALoadedRuleSharesItsRecordsBuffAndALaterBattleDecodesWithoutAllocating) {
    auto owner = std::make_shared<std::vector<ModifierConfig>>();
    owner->push_back(BuffRule(ModifierType::Burn, Buff<BurnBuffConfig>([](auto& b) { b.type = "Burn"; })));
    owner->push_back(PlainRule(ModifierType::Stun));
    owner->push_back(BuffRule(ModifierType::Attack, Buff<AttackBuffConfig>([](auto& b) { b.type = "Attack"; })));
    // Puts the rules through the step that follows loading. The decoding below must then hand out
    // each rule's own buffConfig instead of making a new one.
    for (ModifierConfig& rule : *owner) rule.OnAfterDeserialize();
    {
        // Decodes the list once and is destroyed at the end of the block, leaving its memory
        // behind. Without this round there would be nothing for the next decoding to reuse, and
        // the count of zero below could not be expected.
        DecodedHitRuleLists endedBattle;
        endedBattle.Of(*owner, owner);
    }
    DecodedHitRuleLists lists;
    // Taken after the new lists object is made, so the difference covers the call to Of and
    // nothing else.
    const std::size_t before = testsupport::AllocationCount();
    const auto decoded = lists.Of(*owner, owner);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    ASSERT_EQ(decoded->size(), 3u);
    EXPECT_EQ((*decoded)[0].buff, (*owner)[0].buffConfig) << "not decoded again";
    // A stun has no buff, yet it keeps its entry with a null pointer. The decoded list thus has
    // the length of the rule list, and an index means the same rule in both.
    EXPECT_EQ((*decoded)[1].buff, nullptr);
    EXPECT_EQ((*decoded)[2].buff, (*owner)[2].buffConfig);
    EXPECT_NE((*decoded)[2].buff, nullptr);
}

TEST_F(StatusEffectAttachmentTest, EachBattleDecodesTheSameRulesForItselfAndLogsTheirFaultsOnce) {
    auto owner = std::make_shared<std::vector<ModifierConfig>>();
    // A Burn rule that holds an attack buff is unusable, which gives Usable a fault to report.
    owner->push_back(BuffRule(ModifierType::Burn, Buff<AttackBuffConfig>()));
    test_support::LogCapture log;
    // Both results are held until the comparison after the loop. If the first were released, the
    // second could be placed at the same address and the two would look like one object.
    std::vector<std::shared_ptr<DecodedHitRules>> kept;
    for (int battle = 0; battle < 2; ++battle) {
        DecodedHitRuleLists lists;
        const auto decoded = lists.Of(*owner, owner);
        EXPECT_EQ(lists.Of(*owner, owner), decoded) << "shared within the battle";
        EXPECT_FALSE(decoded->Usable(0, "Skill_1"));
        // Asked twice on purpose: two battles with two questions each make four refusals, but only
        // two log lines are expected.
        EXPECT_FALSE(decoded->Usable(0, "Skill_1"));
        kept.push_back(decoded);
    }
    EXPECT_NE(kept[0], kept[1]) << "a battle never reads another battle's decoding";
    EXPECT_EQ(log.CountErrors("Skill 'Skill_1': modifier rule 0 is skipped"), 2) << "once in each battle";
}

TEST_F(StatusEffectAttachmentTest, AnUnusableRuleIsLoggedOnceWithTheSkillAndSkipped) {
    // Rules 0 and 2 are faulty, one through the wrong buff type and one through an unknown damage
    // type, and rules 1 and 3 are sound. A faulty rule must not stop those after it, so the hit
    // ends up with the stun and the attack.
    w.SkillRules().push_back(BuffRule(ModifierType::Burn, Buff<AttackBuffConfig>()));
    w.SkillRules().push_back(PlainRule(ModifierType::Stun));
    w.SkillRules().push_back(BuffRule(ModifierType::Bleed, Buff<BleedBuffConfig>([](auto& b) { b.damageType = "Wet"; })));
    w.SkillRules().push_back(BuffRule(ModifierType::Attack, Buff<AttackBuffConfig>()));
    test_support::LogCapture log;
    const auto hit = Attach();
    battle::DamageInfo again = EmptyHit();
    // A second hit of the same cast meets both faulty rules again. It must get the same two
    // records without adding to the two messages below, whose numbers are zero-based positions in
    // the whole rule list.
    w.skill->AddModifierInfo(again);
    EXPECT_EQ(AddedTypes(hit), (std::vector<skills::ModifierType>{skills::ModifierType::Stun, skills::ModifierType::Attack}));
    EXPECT_EQ(again.ModifierTypes().size(), 2u);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Skill '1_1_1001': modifier rule 0 is skipped: a Burn rule needs a BurnBuffConfig in configString, "
                  "not one of type ''",
                  "Skill '1_1_1001': modifier rule 2 is skipped: bleed damage type 'Wet' is no DamageType"}));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
