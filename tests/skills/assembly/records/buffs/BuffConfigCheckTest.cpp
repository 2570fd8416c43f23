/*
 * Checks which faults CheckBuffConfig reports for a buff configuration, depending on whether it
 * serves an event frame or a modifier rule. Each test builds a configuration, spoils at most one
 * aspect of it and compares the full list of faults as prefixed lines, so an extra fault fails as
 * surely as a missing one. Kind, target mode and damage type mismatches count in both uses, while
 * the event frame use adds demands of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skills/assembly/records/buffs/BuffConfigCheck.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"

namespace skills {
namespace GAME_FILE_LOCAL {

std::unique_ptr<BuffTargetModeInfoConfig> SelfMode() { return std::make_unique<SelfBuffTargetModeInfoConfig>(); }

// The faults as "error: ..." and "warning: ..." lines.
std::vector<std::string> Faults(const BuffConfig& config, BuffConfigUse use) {
    std::vector<std::string> lines;
    for (const auto& fault : CheckBuffConfig(config, use)) {
        // The parentheses are needed because + binds tighter than the conditional operator;
        // without them the message would be joined to the second literal alone.
        lines.push_back((fault.warning ? "warning: " : "error: ") + fault.message);
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(BuffConfigCheck, ASoundConfigurationHasNoFault) {
    const AttackBuffConfig attack(SelfMode(), 3.0f, 1.0f, 0.2f);
    EXPECT_EQ(Faults(attack, BuffConfigUse::EventFrame), Lines{});
    EXPECT_EQ(Faults(attack, BuffConfigUse::ModifierRule), Lines{});
}

TEST(BuffConfigCheck, TheTypeMustNameTheKindOfTheClass) {
    AttackBuffConfig attack(SelfMode(), 3.0f, 1.0f, 0.2f);
    // The constructor has already set the type that fits the class, so the mismatch must be made
    // afterwards. "Def" is a valid kind held by the wrong class, "Atack" is no kind at all, and a
    // reset type is null: three separate messages.
    attack.type = "Def";
    EXPECT_EQ(Faults(attack, BuffConfigUse::ModifierRule),
              Lines{"error: type 'Def' is held by AttackBuffConfig; the kind needs DefBuffConfig"});
    attack.type = "Atack";
    EXPECT_EQ(Faults(attack, BuffConfigUse::EventFrame), Lines{"error: field 'type' names no BuffType: 'Atack'"});
    attack.type.reset();
    EXPECT_EQ(Faults(attack, BuffConfigUse::EventFrame), Lines{"error: type is null"});
}

TEST(BuffConfigCheck, TheTargetModeMustNameTheModeOfItsClass) {
    AttackBuffConfig attack(std::make_unique<EnemyBuffTargetModeInfoConfig>(0.0f, 0.0f, 2.0f), 3.0f, 1.0f, 0.2f);
    // The name is valid in itself but belongs to another class.
    attack.buffTargetModeInfo->targetMode = "EnemyBox";
    const Lines mismatch{"error: Target mode 'EnemyBox' needs the class EnemyBoxBuffTargetModeInfoConfig"};
    EXPECT_EQ(Faults(attack, BuffConfigUse::EventFrame), mismatch);
    EXPECT_EQ(Faults(attack, BuffConfigUse::ModifierRule), mismatch);
}

TEST(BuffConfigCheck, OnlyAnEventFrameNeedsATargetMode) {
    // A modifier rule accepts the missing target mode, an event frame does not.
    const AttackBuffConfig attack(nullptr, 3.0f, 1.0f, 0.2f);
    EXPECT_EQ(Faults(attack, BuffConfigUse::EventFrame), Lines{"error: buffTargetModeInfo is null"});
    EXPECT_EQ(Faults(attack, BuffConfigUse::ModifierRule), Lines{});
}

TEST(BuffConfigCheck, ABleedDamageTypeMustParse) {
    // "Magic" is not a name of the enum.
    const BleedBuffConfig bleed(SelfMode(), 3.0f, 1.0f, 0.5f, 0.2f, "Magic");
    EXPECT_EQ(Faults(bleed, BuffConfigUse::ModifierRule),
              Lines{"error: field 'damageType' names no DamageType: 'Magic'"});
    EXPECT_EQ(Faults(bleed, BuffConfigUse::EventFrame),
              Lines{"error: field 'damageType' names no DamageType: 'Magic'"});
}

TEST(BuffConfigCheck, AnEventFrameOfAModifierRuleKindFails) {
    const FrostBuffConfig frost(SelfMode(), 3.0f, 1.0f, 1.0f, -0.5f, 3);
    EXPECT_EQ(Faults(frost, BuffConfigUse::EventFrame),
              Lines{"error: Buff type 'Frost' has no runtime buff: it serves modifier rules only"});
    EXPECT_EQ(Faults(frost, BuffConfigUse::ModifierRule), Lines{});
}

TEST(BuffConfigCheck, KindsTheBuffFactoryNeverAppliesAreWarnedOfInEventFrames) {
    const CursedBuffConfig cursed(SelfMode(), 3.0f, 1.0f, -0.1f, -0.2f);
    EXPECT_EQ(Faults(cursed, BuffConfigUse::EventFrame),
              Lines{"warning: a buff of type 'Cursed' is built into the skill but never applied: the buff factory "
                    "creates no modifier of that kind"});
    EXPECT_EQ(Faults(cursed, BuffConfigUse::ModifierRule), Lines{});
}

TEST(BuffConfigCheck, AWarcryFxWithoutScaleIsWarnedOf) {
    // The parameterless constructor leaves type and target mode null and scale at zero. The first
    // two are filled in so that the zero scale remains the sole fault; the full constructor below
    // starts from a scale that raises no warning.
    WarcryFxBuffConfig warcry;
    warcry.type = "WarcryFx";
    warcry.buffTargetModeInfo = SelfMode();
    const Lines zeroScale{
        "warning: scale is (0, 0, 0): the warcry effect shows at zero size (a text without 'scale' "
        "reads so)"};
    EXPECT_EQ(Faults(warcry, BuffConfigUse::EventFrame), zeroScale);
    EXPECT_EQ(Faults(WarcryFxBuffConfig(SelfMode(), 3.0f, 1.0f), BuffConfigUse::EventFrame), Lines{});
}

}  // namespace
}  // namespace skills
