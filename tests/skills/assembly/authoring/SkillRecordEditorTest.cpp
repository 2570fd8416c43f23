/*
 * Checks the editing operations on skill records: copy and paste, moving entries, adding an immune
 * buff frame, converting buffs and drawing gizmos. The tests work on one record set with a single
 * skill, which the fixture fills, and address entries by skill index and entry index. Copy, paste,
 * move and add change the editor's clipboards or the records, whereas the converters build a new
 * buff and leave the record's text as it was. Buffs are stored as text and decoded after loading,
 * so the helpers below produce that text and run the decoding step.
 */
#include "skills/assembly/authoring/SkillRecordEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/json/Mapper.h"
#include "skills/assembly/authoring/SkillGizmoDrawers.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Names = std::vector<std::string>;
using test_support::Thrown;
using test_support::ThrownBy;

// Event frames store their type as a plain integer, so the enumerators are converted once here.
constexpr int32_t kBuff = static_cast<int32_t>(EventType::Buff);
constexpr int32_t kVfx = static_cast<int32_t>(EventType::Vfx);
constexpr int32_t kSfx = static_cast<int32_t>(EventType::Sfx);

// Turns a buff into the text an event frame stores. The buff classes are registered before
// writing; this runs for every text, so registration has to tolerate being repeated. The wrapper
// takes ownership of the buff.
std::string BuffText(std::unique_ptr<BuffConfig> buff) {
    RegisterBuffConfigTypes();
    return platform::json::Write(BuffConfigJsonWrapper(std::move(buff)));
}

// An attack buff on an area, lasting 4 s with a quarter chance, tied to its
// skill.
std::string AreaAttackBuffText() {
    // The area lies at x 1 and y 2 relative to the caster and has a radius of 3. All three differ
    // from each other and from zero, so a converter that swaps or drops one is caught.
    auto buff = std::make_unique<AttackBuffConfig>(std::make_unique<AoeBuffTargetModeInfoConfig>(1.0f, 2.0f, 3.0f),
                                                   4.0f, 0.25f, 0.5f);
    // Set to true so that the converter test can see which kinds carry this flag over and which
    // leave it false.
    buff->isLifeCycleDependOnParentSkill = true;
    return BuffText(std::move(buff));
}

// Builds an event frame the way a loaded one would look. The decoding hook runs last because it
// needs the buff text already in place; without it BuffConfig() would have nothing decoded to
// return.
EventFrameConfig Frame(int32_t type, int32_t frame, std::string buffString = {}) {
    EventFrameConfig config;
    config.eventType = type;
    config.frame = frame;
    config.buffString = std::move(buffString);
    config.OnAfterDeserialize();
    return config;
}

// The success rate serves as the rule's label, so the order of the rules can be read back after a
// move or a paste.
ModifierConfig Rule(float successRate) {
    ModifierConfig rule;
    rule.successRate = successRate;
    return rule;
}

// One skill whose timeline is Buff 0, Vfx 1, Buff 2, Sfx 3, Buff 4 (the
// frame numbers tell the entries apart) and whose rules have success rates
// 0.1, 0.2 and 0.3.
class SkillRecordEditorTest : public ::testing::Test {
protected:
    SkillRecordEditorTest() { Fill(); }

    // Restores the starting records and can be called again within a test, because it clears the
    // old skills first. The result is one skill at index 0 with five event frames and three rules.
    void Fill() {
        records.EditSkillConfigs().clear();
        SkillConfig skill;
        skill.skillClassName = "DefaultMeleeSkill";
        skill.eventFrameConfigs.push_back(Frame(kBuff, 0, AreaAttackBuffText()));
        skill.eventFrameConfigs.push_back(Frame(kVfx, 1));
        skill.eventFrameConfigs.push_back(Frame(kBuff, 2, AreaAttackBuffText()));
        skill.eventFrameConfigs.push_back(Frame(kSfx, 3));
        skill.eventFrameConfigs.push_back(Frame(kBuff, 4, AreaAttackBuffText()));
        for (float rate : {0.1f, 0.2f, 0.3f}) skill.modifierConfigs.push_back(Rule(rate));
        records.EditSkillConfigs().push_back(std::move(skill));
    }

    // Lists the timeline in its current order. Since the frame numbers start out equal to the
    // positions, a moved or replaced entry shows directly in the list.
    std::vector<int32_t> FrameNumbers() const {
        std::vector<int32_t> numbers;
        for (const auto& frame : records.SkillConfigs()[0].eventFrameConfigs) numbers.push_back(frame.frame);
        return numbers;
    }
    std::vector<float> RuleRates() const {
        std::vector<float> rates;
        for (const auto& rule : records.SkillConfigs()[0].modifierConfigs) rates.push_back(rule.successRate);
        return rates;
    }

    SkillGizmoDrawers drawers;
    // The editor is built with the drawers, so they are declared before it. A drawing registered
    // later, inside a test, is still found through the editor.
    SkillRecordEditor editor{drawers};
    ActiveSkillEventFrameConfig records;
};

// Copies and pastes at three levels: an event frame, a rule and a whole skill. After each paste
// one side is changed, to show that neither the source, the clipboard nor another paste shares
// data with it.
TEST_F(SkillRecordEditorTest, PastesAreIndependentCopiesOfTheCopiedRecord) {
    test_support::LogCapture log;
    editor.CopyEventFrameConfig(records, 0, 0);
    EXPECT_TRUE(
        log.Count("ActiveSkillEventFrameConfig CopyEventFrameConfig skillConfigIndex 0 eventFrameConfigIndex 0"));
    // This reference stays usable while pastes overwrite entries in place. It must not be used
    // after the skill list grows further down, since that may move the skills in memory.
    auto& frames = records.EditSkillConfigs()[0].eventFrameConfigs;
    frames[0].frame = 7;  // edited after the copy
    editor.PasteEventFrameConfig(records, 0, 1);
    editor.PasteEventFrameConfig(records, 0, 3);
    // The source was changed to 7 after copying, and the clipboard still held 0. Pasting over
    // positions 1 and 3 therefore gives 7, 0, 2, 0, 4 and leaves the length at five.
    EXPECT_EQ(FrameNumbers(), (std::vector<int32_t>{7, 0, 2, 0, 4})) << "the copy is taken when copying";
    ASSERT_NE(frames[1].BuffConfig(), nullptr) << "a pasted record is decoded";
    // Different pointers show that each paste owns its decoded buff. The check below changes one
    // duration to 9 and finds the other two still at 4.
    EXPECT_NE(frames[1].BuffConfig(), frames[3].BuffConfig());
    EXPECT_NE(frames[1].BuffConfig(), frames[0].BuffConfig());
    frames[1].buffObject->duration = 9.0f;
    EXPECT_FLOAT_EQ(frames[3].BuffConfig()->duration, 4.0f);
    EXPECT_FLOAT_EQ(frames[0].BuffConfig()->duration, 4.0f);

    // The third rule, 0.3, is pasted over the first two, giving 0.3 three times. Changing the
    // first to 0.9 must leave the others alone.
    editor.CopyModifierConfig(records, 0, 2);
    editor.PasteModifierConfig(records, 0, 0);
    editor.PasteModifierConfig(records, 0, 1);
    records.EditSkillConfigs()[0].modifierConfigs[0].successRate = 0.9f;
    EXPECT_EQ(RuleRates(), (std::vector<float>{0.9f, 0.3f, 0.3f}));

    editor.CopySkillEventFrameConfig(records, 0);
    // A paste needs an existing entry to overwrite, so an empty skill is appended as index 1
    // first.
    records.EditSkillConfigs().emplace_back();
    editor.PasteSkillEventFrameConfig(records, 1);
    editor.PasteSkillEventFrameConfig(records, 0);
    EXPECT_EQ(records.SkillConfigs()[1].skillClassName, "DefaultMeleeSkill");
    // Clearing the pasted skill's frames must not empty the skill it was copied from, which still
    // has its five.
    records.EditSkillConfigs()[1].eventFrameConfigs.clear();
    EXPECT_EQ(records.SkillConfigs()[0].eventFrameConfigs.size(), 5u);
}

// The three clipboards are separate, and each names itself when it is empty. Indices count from 0,
// so 5 is the first one past five frames and 1 the first past a single skill; a negative index is
// refused the same way.
TEST_F(SkillRecordEditorTest, PasteBeforeAnyCopyAndIndicesOutOfRangeAreRefused) {
    EXPECT_EQ(ThrownBy([&] { editor.PasteEventFrameConfig(records, 0, 0); }),
              (Thrown{"InvalidOperationError", "Nothing to paste: the event frame config clipboard is empty"}));
    EXPECT_EQ(ThrownBy([&] { editor.PasteModifierConfig(records, 0, 0); }),
              (Thrown{"InvalidOperationError", "Nothing to paste: the modifier config clipboard is empty"}));
    EXPECT_EQ(ThrownBy([&] { editor.PasteSkillEventFrameConfig(records, 0); }),
              (Thrown{"InvalidOperationError", "Nothing to paste: the skill config clipboard is empty"}));
    EXPECT_EQ(ThrownBy([&] { editor.CopyEventFrameConfig(records, 0, 5); }),
              (Thrown{"ArgumentError", "Event frame config index 5 is out of range (5 entries)"}));
    EXPECT_EQ(ThrownBy([&] { editor.GoUpModifierConfig(records, 1, 0); }),
              (Thrown{"ArgumentError", "Skill config index 1 is out of range (1 entries)"}));
    EXPECT_EQ(ThrownBy([&] { editor.GoDownModifierConfig(records, 0, -1); }),
              (Thrown{"ArgumentError", "Modifier config index -1 is out of range (3 entries)"}));
}

// A frame trades places with the nearest frame of its own type, skipping the others in between.
// Moving the buff at 2 up swaps it with the one at 0 and gives 2, 1, 0, 3, 4, with the effect
// frame still at 1. A frame with no partner in that direction stays, and nothing is logged.
TEST_F(SkillRecordEditorTest, EventFramesMovePastOtherTypesAndStopAtTheEnds) {
    struct Case {
        const char* name;
        // Both moves have the same signature, so the table can hold them as member pointers. They
        // are const on the editor, as they change only the records passed in.
        void (SkillRecordEditor::*move)(SkillEventFrameConfig&, int, int) const;
        int index;
        std::vector<int32_t> after;
        Names logged;
    };
    const std::vector<Case> cases = {
        {"up to the earlier buff",
         &SkillRecordEditor::GoUpEventFrameConfig,
         2,
         {2, 1, 0, 3, 4},
         {"GoUpEventFrameConfig 2", "otherIndex 0"}},
        {"down to the later buff",
         &SkillRecordEditor::GoDownEventFrameConfig,
         2,
         {0, 1, 4, 3, 2},
         {"GoDownEventFrameConfig 2", "otherIndex 4"}},
        {"first buff up", &SkillRecordEditor::GoUpEventFrameConfig, 0, {0, 1, 2, 3, 4}, {}},
        {"last buff down", &SkillRecordEditor::GoDownEventFrameConfig, 4, {0, 1, 2, 3, 4}, {}},
        {"only effect frame", &SkillRecordEditor::GoDownEventFrameConfig, 1, {0, 1, 2, 3, 4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh records, since a swap from the previous case would shift the
        // numbers the next one expects.
        Fill();
        test_support::LogCapture log;
        (editor.*c.move)(records, 0, c.index);
        EXPECT_EQ(FrameNumbers(), c.after);
        Names lines;
        // Only the text of a line is compared; its level is dropped.
        for (const auto& [level, line] : log.Lines()) lines.push_back(line);
        EXPECT_EQ(lines, c.logged);
    }
}

// Rules have no type to match, so a move swaps with the directly adjacent rule. The first cannot
// go up and the last cannot go down, and both attempts stay silent.
TEST_F(SkillRecordEditorTest, RulesMoveToTheirNeighbourAndStopAtTheEnds) {
    test_support::LogCapture log;
    editor.GoUpModifierConfig(records, 0, 0);
    editor.GoDownModifierConfig(records, 0, 2);
    EXPECT_EQ(RuleRates(), (std::vector<float>{0.1f, 0.2f, 0.3f}));
    EXPECT_TRUE(log.Lines().empty());
    // Moving 0 down gives 0.2, 0.1, 0.3. Moving 2 up from there gives 0.2, 0.3, 0.1. Both swaps
    // have index 1 as their partner, hence the count of two below.
    editor.GoDownModifierConfig(records, 0, 0);
    EXPECT_EQ(RuleRates(), (std::vector<float>{0.2f, 0.1f, 0.3f}));
    editor.GoUpModifierConfig(records, 0, 2);
    EXPECT_EQ(RuleRates(), (std::vector<float>{0.2f, 0.3f, 0.1f}));
    EXPECT_EQ(log.Count("GoDownModifierConfig 0"), 1);
    EXPECT_EQ(log.Count("GoUpModifierConfig 2"), 1);
    EXPECT_EQ(log.Count("otherIndex 1"), 2);
}

// The new frame is appended to the end of the list although its frame number is 0, so list
// position and frame number are independent.
TEST_F(SkillRecordEditorTest, AddsAnImmuneBuffFrameOnTheCaster) {
    editor.AddNewEventFrameOfImmuneBuff(records, 0);
    const EventFrameConfig& added = records.SkillConfigs()[0].eventFrameConfigs.back();
    EXPECT_EQ(records.SkillConfigs()[0].eventFrameConfigs.size(), 6u);
    EXPECT_EQ(added.eventType, kBuff);
    EXPECT_EQ(added.frame, 0);
    // The buff must already be decoded right after the call, without a separate loading step. If
    // the cast fails, the stored text is printed to help find out why.
    const auto* immune = dynamic_cast<const ImmuneBuffConfig*>(added.BuffConfig());
    ASSERT_NE(immune, nullptr) << added.buffString;
    EXPECT_EQ(immune->ShowBuffType(), BuffType::Immune);
    EXPECT_EQ(immune->buffTargetModeInfo->ShowTargetMode(), BuffTargetMode::Self);
    // The duration is 0 and the success rate 1, and all five flags of the immune buff are switched
    // on.
    EXPECT_FLOAT_EQ(immune->duration, 0.0f);
    EXPECT_FLOAT_EQ(immune->successRate, 1.0f);
    EXPECT_TRUE(immune->playLoopVfx && immune->physical && immune->magical && immune->pure && immune->playFlashVfx);
}

// Runs every listed converter on the same area attack buff and checks that the result has the new
// kind but the old target area, duration and success rate. A new converter that keeps these values
// belongs in this table.
TEST_F(SkillRecordEditorTest, ConvertersKeepTargetModeDurationAndRate) {
    using Convert = std::unique_ptr<BuffConfig> (SkillRecordEditor::*)(const SkillEventFrameConfig&, int, int) const;
    struct Case {
        const char* name;
        Convert convert;
        BuffType type;
        // The source buff has its life cycle tied to the skill. True here means the converter
        // carries that over; false means the new buff is left untied even though the source was
        // tied.
        bool keepsTie;
    };
    using E = SkillRecordEditor;
    // The method names do not always match the resulting type: CreateCritDamageBuffConfig, for
    // example, yields CritDamageOverride. The expected type is therefore written out for each row.
    const std::vector<Case> cases = {
        {"Immune", &E::ChangeBuffConfigToImmune, BuffType::Immune, false},
        {"MovementSpeed", &E::ChangeBuffConfigToMovementSpeed, BuffType::MovementSpeed, false},
        {"Attack", &E::ChangeBuffConfigToAttack, BuffType::Attack, false},
        {"Def", &E::CreateDefBuffConfig, BuffType::Def, false},
        {"Burn", &E::CreateBurnBuffConfig, BuffType::Burn, false},
        {"ColdBurn", &E::CreateColdBurnConfig, BuffType::ColdBurn, false},
        {"Hp", &E::CreateHpBuffConfig, BuffType::Hp, false},
        {"InstantHp", &E::CreateInstantHpBuffConfig, BuffType::InstantHp, false},
        {"ReduceDamageByDistance", &E::CreateReduceDamageByDistanceBuffConfig, BuffType::ReduceDamageByDistance, false},
        {"CritDamage", &E::CreateCritDamageBuffConfig, BuffType::CritDamageOverride, false},
        {"AttackOverride", &E::CreateAttackOverrideBuffConfig, BuffType::AttackOverride, false},
        {"CritRateOverride", &E::CreateCritRateOverrideBuffConfig, BuffType::CritRateOverride, false},
        {"SkillCritRate", &E::CreateSkillCritRateBuffConfig, BuffType::SkillCritRate, false},
        {"Holy", &E::CreateHolyBuffConfig, BuffType::Holy, false},
        {"Warcry", &E::CreateWarcryBuffConfig, BuffType::Warcry, false},
        {"WarcryFx", &E::CreateWarcryFxBuffConfig, BuffType::WarcryFx, false},
        {"Bless", &E::CreateBlessBuffConfig, BuffType::Bless, false},
        {"WildHowl", &E::CreateWildHowBuffConfig, BuffType::WildHowl, false},
        {"Bleed", &E::CreateBleedBuffConfig, BuffType::Bleed, false},
        {"MaxHpOverride", &E::CreateMaxHpOverrideBuffConfig, BuffType::MaxHpOverride, false},
        {"DefOverride", &E::CreateDefOverrideBuffConfig, BuffType::DefOverride, false},
        {"MagicResistOverride", &E::CreateMagicResistOverrideBuffConfig, BuffType::MagicResistOverride, false},
        {"Vanish", &E::CreateVanishBuffConfig, BuffType::Vanish, false},
        {"DamageBlock", &E::CreateDamageBlockBuffConfig, BuffType::DamageBlock, false},
        {"KnockbackWeight", &E::CreateKnockbackWeightBuffConfig, BuffType::KnockbackWeight, false},
        {"KnockdownWeight", &E::CreateKnockdownWeightBuffConfig, BuffType::KnockdownWeight, false},
        {"DisableJump", &E::CreateDisableJumpBuffConfig, BuffType::DisableJump, true},
        {"DarkArcane", &E::CreateDarkArcaneBuffConfig, BuffType::DarkArcane, true},
        {"CcImmune", &E::CreateCcImmuneBuffConfig, BuffType::CcImmune, true},
        {"HardCcImmune", &E::CreateHardCcImmuneBuffConfig, BuffType::HardCcImmune, true},
        {"DamageImmune", &E::CreateDamageImmuneBuffConfig, BuffType::DamageImmune, true},
        {"BloodBond", &E::CreateBloodBondBuffConfig, BuffType::BloodBond, true},
        {"Poison", &E::CreatePosionBuffConfig, BuffType::Poison, false},
        {"Silent", &E::CreateSilentBuffConfig, BuffType::Silent, true},
        {"Devour", &E::CreateDevourBuffConfig, BuffType::Devour, false},
        {"SkillDamage", &E::CreateSkillDamageBuffConfig, BuffType::SkillDamage, false},
        {"MagicDamageBlock", &E::CreateMagicDamageBlockBuffConfig, BuffType::MagicDamageBlock, false},
        {"Dodge", &E::CreateDodgeBuffConfig, BuffType::Dodge, false},
        {"DamageReduction", &E::CreateDamageReductionBuffConfig, BuffType::DamageReduction, false},
        {"Cooldown", &E::CreateCooldownBuffConfig, BuffType::Cooldown, false},
    };
    // Index 2 is the middle buff of the timeline. Its text is kept to show after the loop that
    // none of the conversions wrote to the record.
    const std::string stored = records.SkillConfigs()[0].eventFrameConfigs[2].buffString;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<BuffConfig> made = (editor.*c.convert)(records, 0, 2);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->ShowBuffType(), c.type);
        // Looks the kind up by the object's actual class and compares its type with the reported
        // one, so a buff that merely claims the right type through another class would fail.
        const auto* kind = FindBuffConfigKindOfClass(*made);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->type, c.type) << "built through the kind's own class";
        // The target mode must survive as an area with all its values, not just as some target
        // mode, so the position and the radius are compared one by one.
        const auto* area = dynamic_cast<const AoeBuffTargetModeInfoConfig*>(made->buffTargetModeInfo.get());
        ASSERT_NE(area, nullptr);
        EXPECT_FLOAT_EQ(area->relativePositionToCaster.x, 1.0f);
        EXPECT_FLOAT_EQ(area->relativePositionToCaster.y, 2.0f);
        EXPECT_FLOAT_EQ(area->radius, 3.0f);
        EXPECT_FLOAT_EQ(made->duration, 4.0f);
        EXPECT_FLOAT_EQ(made->successRate, 0.25f);
        EXPECT_EQ(made->isLifeCycleDependOnParentSkill, c.keepsTie);
    }
    EXPECT_EQ(records.SkillConfigs()[0].eventFrameConfigs[2].buffString, stored) << "the frame keeps its text";
}

// Covers the values particular converters set on top of what they keep. The casts are to
// references, so a result of the wrong class throws and fails the test at once.
TEST_F(SkillRecordEditorTest, ConvertersSetTheirKindsListedValues) {
    // This converter is not in the table of the previous test because it does not keep the success
    // rate: the source has 0.25 and the result has 1.
    const auto reduce = editor.CreateReduceDamagePercentageByDistanceBuffConfig(records, 0, 0);
    EXPECT_EQ(reduce->ShowBuffType(), BuffType::ReduceDamagePercentage);
    EXPECT_FLOAT_EQ(reduce->duration, 4.0f);
    EXPECT_FLOAT_EQ(reduce->successRate, 1.0f) << "only the target mode and the duration are kept";
    EXPECT_NE(dynamic_cast<const AoeBuffTargetModeInfoConfig*>(reduce->buffTargetModeInfo.get()), nullptr);

    // The result is held in a variable because the reference taken from it is used in later
    // statements. The one-line checks below can use a temporary, which lives until the end of its
    // own statement.
    const auto immune = editor.ChangeBuffConfigToImmune(records, 0, 0);
    const auto& i = dynamic_cast<const ImmuneBuffConfig&>(*immune);
    EXPECT_TRUE(i.playLoopVfx && i.physical && i.magical && i.pure && i.playFlashVfx);
    EXPECT_TRUE(
        dynamic_cast<const MovementSpeedBuffConfig&>(*editor.ChangeBuffConfigToMovementSpeed(records, 0, 0)).playVfx);
    EXPECT_TRUE(dynamic_cast<const BurnBuffConfig&>(*editor.CreateBurnBuffConfig(records, 0, 0)).playVfx);
    const auto heal = editor.CreateInstantHpBuffConfig(records, 0, 0);
    EXPECT_TRUE(dynamic_cast<const InstantHpBuffConfig&>(*heal).isShowDamage);
    EXPECT_TRUE(dynamic_cast<const InstantHpBuffConfig&>(*heal).playVfx);
    // The bleed buff names its damage type as text, whereas the poison buff further down uses the
    // enum.
    EXPECT_EQ(dynamic_cast<const BleedBuffConfig&>(*editor.CreateBleedBuffConfig(records, 0, 0)).damageType, "Magical");
    // The three override buffs checked here start at a percentage of 1.
    EXPECT_FLOAT_EQ(
        dynamic_cast<const MaxHpOverrideBuffConfig&>(*editor.CreateMaxHpOverrideBuffConfig(records, 0, 0)).percentage,
        1.0f);
    EXPECT_FLOAT_EQ(
        dynamic_cast<const DefOverrideBuffConfig&>(*editor.CreateDefOverrideBuffConfig(records, 0, 0)).percentage,
        1.0f);
    EXPECT_FLOAT_EQ(
        dynamic_cast<const MagicResistOverrideBuffConfig&>(*editor.CreateMagicResistOverrideBuffConfig(records, 0, 0))
            .percentage,
        1.0f);
    EXPECT_EQ(dynamic_cast<const PoisonBuffConfig&>(*editor.CreatePosionBuffConfig(records, 0, 0)).damageType,
              config::DamageType::Magical);
    EXPECT_TRUE(dynamic_cast<const SilentBuffConfig&>(*editor.CreateSilentBuffConfig(records, 0, 0)).playVfx);
    EXPECT_EQ(dynamic_cast<const DevourBuffConfig&>(*editor.CreateDevourBuffConfig(records, 0, 0)).directionMode,
              DevourDirectionMode::Global);
    const auto cooldownConfig = editor.CreateCooldownBuffConfig(records, 0, 0);
    const auto& cooldown = dynamic_cast<const CooldownBuffConfig&>(*cooldownConfig);
    EXPECT_TRUE(cooldown.playVfx);
    EXPECT_EQ(cooldown.mode, CooldownModifierMode::Percentage);
}

// Changing the target mode returns a new buff with the same kind and another target. The source
// area has a radius of 3, and the new area starts again at position 0 and radius 0, so nothing of
// the old area is reused.
TEST_F(SkillRecordEditorTest, TargetModeChangesGiveADecodedCopy) {
    const std::string stored = records.SkillConfigs()[0].eventFrameConfigs[0].buffString;
    const auto self = editor.ChangeBuffTargetModeToSelf(records, 0, 0);
    EXPECT_EQ(self->buffTargetModeInfo->ShowTargetMode(), BuffTargetMode::Self);
    EXPECT_EQ(self->ShowBuffType(), BuffType::Attack);
    const auto aoe = editor.ChangeBuffTargetModeToAoe(records, 0, 0);
    const auto& area = dynamic_cast<const AoeBuffTargetModeInfoConfig&>(*aoe->buffTargetModeInfo);
    EXPECT_EQ(area.ShowTargetMode(), BuffTargetMode::Aoe);
    EXPECT_FLOAT_EQ(area.radius, 0.0f);
    EXPECT_FLOAT_EQ(area.relativePositionToCaster.x, 0.0f);
    EXPECT_EQ(records.SkillConfigs()[0].eventFrameConfigs[0].buffString, stored);
    // Index 1 is the effect frame, which has no buff to convert, so the call throws instead of
    // returning null.
    EXPECT_EQ(ThrownBy([&] { editor.ChangeBuffTargetModeToSelf(records, 0, 1); }).kind, "platform::Error")
        << "an effect frame holds no buff";
}

// The skill's class name selects the drawing. The test drawing returns a sphere whose radius is
// the number of event frames, so a radius of 5 proves that the skill itself was passed on to it.
TEST_F(SkillRecordEditorTest, SkillGizmosComeFromTheDrawingOfTheSkillsClass) {
    drawers.Register("DefaultMeleeSkill", [](const SkillEventFrameConfig&, const SkillConfig& skill) {
        return std::vector<std::shared_ptr<battle::IShape>>{std::make_shared<battle::SphereShape>(
            platform::engine::Vector3{}, static_cast<float>(skill.eventFrameConfigs.size()))};
    });
    const auto shapes = editor.DrawSkillSpecificGizmos(records, records.SkillConfigs()[0]);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_FLOAT_EQ(dynamic_cast<const battle::SphereShape&>(*shapes[0]).radius, 5.0f);
    // A class without a registered drawing gives an empty list and no error, so skills need not
    // have one.
    SkillConfig other;
    other.skillClassName = "NoSuchSkill";
    EXPECT_TRUE(editor.DrawSkillSpecificGizmos(records, other).empty());
    // A class name can be registered only once. The second attempt is refused even though it
    // brings an empty function.
    EXPECT_EQ(ThrownBy([&] { drawers.Register("DefaultMeleeSkill", {}); }),
              (Thrown{"ArgumentError", "Duplicated gizmo drawing of skill class 'DefaultMeleeSkill'"}));
}

}  // namespace
}  // namespace skills
