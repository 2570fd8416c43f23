/*
 * Checks that the modifier info records give back what they were built with. One table-driven test
 * builds each record inside a lambda, turns its getters into text with the T and E helpers and
 * compares the list with the expected texts, so records with different getters fit one table. The
 * remaining tests cover what goes beyond storing: splitting joint names, owning and replacing a
 * knockback's dash, changing a silence's duration, and building a devour record from a buff.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "skills/assembly/records/buffs/AfflictionBuffConfigs.h"
#include "skills/kinds/ModifierInfos.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using config::DamageType;

// Every getter of a record in slot order, each value as text, so one row
// compares a record with its constructor arguments.
struct Row {
    // Names the row in a failure message, with a remark where the argument order is unusual.
    const char* record;
    // Builds its record locally and returns copied strings, so nothing refers to the record after
    // the call.
    std::function<std::vector<std::string>()> getters;
    // Follows the order in which the lambda calls the getters, which is not always the order of
    // the constructor arguments.
    std::vector<std::string> expected;
};

// Prints the shortest digits that read back as the same float, so 0.8f gives "0.8" and 2.0f gives
// "2" without a decimal point.
std::string T(float value) { return fmt::format("{}", value); }
// A character pointer would choose this overload over the std::string one, because pointer to bool
// is a built-in conversion. A getter returning const char* would thus print "true" and not its
// text.
std::string T(bool value) { return value ? "true" : "false"; }
std::string T(int32_t value) { return std::to_string(value); }
std::string T(const std::string& value) { return value; }
std::string T(Vector2 value) { return fmt::format("({}, {})", value.x, value.y); }
// Enums are compared by number: Magical shows as "1" and Pure as "2" in the rows below.
std::string T(DamageType value) { return std::to_string(static_cast<int>(value)); }
// Kept under a name of its own, since a template called T would match types that have no overload
// and compete with the functions above.
template <class Enum>
std::string E(Enum value) {
    return std::to_string(static_cast<int>(value));
}

TEST(ModifierInfos, EveryGetterAnswersItsConstructorArgumentUnchanged) {
    // Within a row the float arguments all differ, so a record that mixes up two of them changes
    // the text and fails. New rows should keep to that.
    const std::vector<Row> rows{
        {"DefaulSilentInfo",
         [] {
             const DefaulSilentInfo r(0.5f, 2.0f, true);
             return std::vector{T(r.SuccessRate()), T(r.Duration()), T(r.PlayVfx())};
         },
         {"0.5", "2", "true"}},
        {"DefaultActiveSkillCooldownModifierInfo",
         [] {
             // The ratio is the first argument here while the row reads the duration first, hence
             // "5" before "0.8".
             const DefaultActiveSkillCooldownModifierInfo r(0.8f, 5.0f);
             return std::vector{T(r.Duration()), T(r.Ratio())};
         },
         {"5", "0.8"}},
        {"DefaultAttackInfo",
         [] {
             const DefaultAttackInfo r(1.5f, -1.0f, 0.2f, false);
             return std::vector{T(r.SuccessRate()), T(r.Duration()), T(r.Bonus()), T(r.ShouldPlayVfx())};
         },
         // Out-of-range values are stored as given.
         {"1.5", "-1", "0.2", "false"}},
        {"DefaultBleedInfo",
         [] {
             const DefaultBleedInfo r(0.3f, 4.0f, 0.5f, 0.1f, DamageType::Pure);
             return std::vector{T(r.SuccessRate()), T(r.Duration()), T(r.Interval()), T(r.DamageScale()),
                                T(r.ShowDamageType())};
         },
         {"0.3", "4", "0.5", "0.1", "2"}},
        {"DefaultBloodBondInfo",
         [] {
             // The path holds one point, so its size is "1". The projectile handle is given empty,
             // so expired() is "true". The text "a,b" must arrive as two names, which the join
             // shows as "a|b"; unsplit text would still read "a,b".
             const DefaultBloodBondInfo r(0.9f, 3.0f, 0.05f, 0.25f, true, {{1, 2, 3}}, {}, "a,b", DamageType::Magical);
             return std::vector{T(r.SuccessRate()),
                                T(r.Duration()),
                                T(r.DamageScale()),
                                T(r.Interval()),
                                std::to_string(r.Path().size()),
                                T(r.CasterProjectile().expired()),
                                T(r.IsLifeCycleDependOnParentSkill()),
                                fmt::format("{}", fmt::join(r.JointNames(), "|")),
                                T(r.DamageType())};
         },
         {"0.9", "3", "0.05", "0.25", "1", "true", "true", "a|b", "1"}},
        {"DefaultBubbleInfo",
         [] {
             // The two-part float speed prints as "(0.5, 2)", and the direction mode passes
             // through E and shows as "4".
             const DefaultBubbleInfo r(0.4f, 6.0f, 1.0f, 0.3f, true, "fx/bubble", DamageType::Magical, {0.5f, 2.0f},
                                       BubbleModifier::DirectionMode::UseProjectileVelocity);
             return std::vector{T(r.SuccessRate()), T(r.Duration()),  T(r.DamageInterval()),
                                T(r.DamageScale()), T(r.ShouldPlayVfx()), T(r.FxPath()),
                                T(r.DamageType()),  T(r.FloatSpeed()),  E(r.DirectionMode())};
         },
         {"0.4", "6", "1", "0.3", "true", "fx/bubble", "1", "(0.5, 2)", "4"}},
        {"DefaultBurnInfo",
         [] {
             const DefaultBurnInfo r(0.7f, 3.0f, 0.5f, 0.2f, true);
             return std::vector{T(r.SuccessRate()), T(r.Duration()), T(r.Interval()), T(r.DamageScale()),
                                T(r.ShouldPlayVfx())};
         },
         {"0.7", "3", "0.5", "0.2", "true"}},
        {"DefaultColdBurnInfo",
         [] {
             // Two durations of different meaning sit in this record: 2.5 for the whole effect and
             // 0.4 between burns.
             const DefaultColdBurnInfo r(0.6f, 2.5f, -0.3f, 0.4f, 0.15f, false);
             return std::vector{T(r.SuccessRate()),  T(r.Duration()),        T(r.MovementSpeedBonus()),
                                T(r.BurnInterval()), T(r.BurnDamageScale()), T(r.ShouldPlayVfx())};
         },
         {"0.6", "2.5", "-0.3", "0.4", "0.15", "false"}},
        {"DefaultCursedInfo (duration first)",
         [] {
             const DefaultCursedInfo r(4.0f, 0.5f, -0.2f, -0.1f, true);
             return std::vector{T(r.Duration()), T(r.SuccessRate()), T(r.MovementSpeedBonus()), T(r.AttackBonus()),
                                T(r.ShouldPlayVfx())};
         },
         {"4", "0.5", "-0.2", "-0.1", "true"}},
        {"DefaultDamageReductionInfo",
         [] {
             const DefaultDamageReductionInfo r(1.0f, 8.0f, 0.25f, 30.0f, false);
             return std::vector{T(r.SuccessRate()), T(r.Duration()), T(r.Bonus()), T(r.RawBonus()),
                                T(r.ShouldPlayVfx())};
         },
         {"1", "8", "0.25", "30", "false"}},
        {"DefaultDashInfo",
         [] {
             const DefaultDashInfo r(3.0f, 0.4f);
             return std::vector{T(r.Distance()), T(r.Duration())};
         },
         {"3", "0.4"}},
        {"DefaultDefInfo",
         [] {
             const DefaultDefInfo r(-0.5f, 10.0f, 0.3f);
             return std::vector{T(r.SuccessRate()), T(r.Duration()), T(r.Bonus())};
         },
         {"-0.5", "10", "0.3"}},
        {"DefaultDevourInfo",
         [] {
             // Each pull has its own pair of numbers, so a run value handed out as a dash or jump
             // value would show.
             const DefaultDevourInfo r(2.0f, {1, -1}, {2, -2}, {3, -3}, DevourModifier::DirectionMode::UseCasterPosition);
             return std::vector{T(r.Duration()), T(r.RunValue()), T(r.DashValue()), T(r.JumpValue()),
                                E(r.DirectionMode())};
         },
         {"2", "(1, -1)", "(2, -2)", "(3, -3)", "1"}},
        {"DefaultFreezeInfo",
         [] {
             // The duration comes before the success rate here. The two flags differ, so handing
             // out one for the other fails the row.
             const DefaultFreezeInfo r(3.0f, 0.75f, true, false);
             return std::vector{T(r.Duration()), T(r.SuccessRate()), T(r.ShouldPlayMaterialVfx()),
                                T(r.ShouldPlayLockVfx())};
         },
         {"3", "0.75", "true", "false"}},
        {"DefaultFrostInfo",
         [] {
             // Both durations come first, 5 for the frost and 2 for the freeze, followed by the
             // rate. The stack count is an integer and uses the integer overload.
             const DefaultFrostInfo r(5.0f, 2.0f, 0.5f, -0.4f, 3);
             return std::vector{T(r.Duration()), T(r.FreezeDuration()), T(r.SuccessRate()),
                                T(r.MovementSpeedBonus()), T(r.FreezeStack())};
         },
         {"5", "2", "0.5", "-0.4", "3"}},
        {"DefaultHpInfo",
         [] {
             const DefaultHpInfo r(1.0f, 6.0f, 1.5f, 0.02f);
             return std::vector{T(r.SuccessRate()), T(r.Duration()), T(r.Interval()), T(r.Percent())};
         },
         {"1", "6", "1.5", "0.02"}},
        {"DefaultKnockBackInfo",
         [] {
             // The record takes over the dash through a unique_ptr, and the row reads the distance
             // 2 back through it. The four flags alternate, so swapping two neighbours changes the
             // result.
             const DefaultKnockBackInfo r(0.8f, std::make_unique<DefaultDashInfo>(2.0f, 0.3f), 4.0f, false, true,
                                          false, true);
             return std::vector{T(r.SuccessRate()),
                                T(r.DashInfo().Distance()),
                                T(r.Level()),
                                T(r.ShouldInterruptTargetSkill()),
                                T(r.ShouldKnockbackTowardProjectile()),
                                T(r.ShouldUseCasterPositionForKnockbackDirection()),
                                T(r.AlwaysKnockbackAccordingToCasterFacingDirection())};
         },
         {"0.8", "2", "4", "false", "true", "false", "true"}},
        {"DefaultKnockdownInfo (floating and bouncing passed last)",
         [] {
             // The constructor takes three direction flags (true, false, true), then the floating
             // time 0.25 and the bouncing flag false. The getters are read in another order, with
             // floating and bouncing between the first and second direction flags, which gives
             // "true", "0.25", "false", "false", "true".
             const DefaultKnockdownInfo r(0.9f, 2.0f, 3.0f, 0.4f, 0.6f, 1.5f, 1.2f, true, false, true, 0.25f, false);
             return std::vector{T(r.SuccessRate()),
                                T(r.Level()),
                                T(r.Height()),
                                T(r.DurationReachMaxHeight()),
                                T(r.DurationLandGround()),
                                T(r.Distance()),
                                T(r.Duration()),
                                T(r.ShouldUseCasterPositionForKnockdownDirection()),
                                T(r.FloatingDuration()),
                                T(r.ShouldPerformBouncing()),
                                T(r.ShouldUseCasterFacingDirectionForKnockdownDirection()),
                                T(r.ShouldUserProjectileVelocityForKnockdownDirection())};
         },
         {"0.9", "2", "3", "0.4", "0.6", "1.5", "1.2", "true", "0.25", "false", "false", "true"}},
        {"DefaultMovementSpeedInfo",
         [] {
             const DefaultMovementSpeedInfo r(1.0f, 3.0f, -0.5f, true, true);
             return std::vector{T(r.SuccessRate()), T(r.Duration()), T(r.Bonus()), T(r.ShouldPlayVfx()),
                                T(r.IsLifeCycleDependOnParentSkill())};
         },
         {"1", "3", "-0.5", "true", "true"}},
        {"DefaultPosionInfo",
         [] {
             // The damage interval 0.5 precedes the damage scale 0.2, as in the burn and bleed
             // records; the blood bond record takes them the other way round.
             const DefaultPosionInfo r(0.6f, 4.0f, -0.1f, 0.5f, 0.2f, true, "fx/poison", DamageType::Pure);
             return std::vector{T(r.SuccessRate()),    T(r.Duration()),    T(r.MovementSpeedBonus()),
                                T(r.DamageInterval()), T(r.DamageScale()), T(r.ShouldPlayVfx()),
                                T(r.FxPath()),         T(r.DamageType())};
         },
         {"0.6", "4", "-0.1", "0.5", "0.2", "true", "fx/poison", "2"}},
        {"DefaultPrayInfo",
         [] {
             const DefaultPrayInfo r(30.0f, 0.1f, 0.2f, 0.3f);
             return std::vector{T(r.Duration()), T(r.AttackBonus()), T(r.DefenseBonus()), T(r.HpBonus())};
         },
         {"30", "0.1", "0.2", "0.3"}},
        {"DefaultScreamInfo (duration first)",
         [] {
             // Five floats in a row give the compiler nothing to catch a wrong order with, so the
             // distinct numbers are what protects this record.
             const DefaultScreamInfo r(2.0f, 0.5f, -0.3f, -0.2f, 1.5f);
             return std::vector{T(r.Duration()), T(r.SuccessRate()), T(r.MovementSpeedBonus()), T(r.AttackBonus()),
                                T(r.DamageMultiplier())};
         },
         {"2", "0.5", "-0.3", "-0.2", "1.5"}},
        {"DefaultShackleInfo",
         [] {
             const DefaultShackleInfo r(0.5f, 2.0f, false, "fx/chain");
             return std::vector{T(r.SuccessRate()), T(r.Duration()), T(r.PlayVfx()), T(r.GetVfxPath())};
         },
         {"0.5", "2", "false", "fx/chain"}},
        {"DefaultShockInfo",
         [] {
             const DefaultShockInfo r(0.4f, 3.0f, -0.2f, 0.5f);
             return std::vector{T(r.SuccessRate()), T(r.Duration()), T(r.MovementSpeedBonus()),
                                T(r.AdditionalDamageAmplifier())};
         },
         {"0.4", "3", "-0.2", "0.5"}},
        {"DefaultStunInfo",
         [] {
             const DefaultStunInfo r(1.0f, 1.5f, true, 0.3f);
             return std::vector{T(r.SuccessRate()), T(r.Duration()), T(r.PlayVfx()), T(r.AnimTransitionTime())};
         },
         {"1", "1.5", "true", "0.3"}},
    };
    // A new record needs a row above and a higher number here. The count also shows when a row was
    // dropped by accident.
    EXPECT_EQ(rows.size(), 25u);
    // Vectors of different length are unequal too, so a getter missing from a row fails it. EXPECT
    // lets the remaining rows run after a mismatch.
    for (const auto& row : rows) EXPECT_EQ(row.getters(), row.expected) << row.record;
}

TEST(ModifierInfos, BloodBondJointTextSplitsOnEveryComma) {
    struct Case {
        std::optional<std::string> raw;
        std::vector<std::string> joints;
    };
    // Absent and empty text both give no names at all. Otherwise nothing is skipped or trimmed:
    // "Head,,Hand " gives an empty name in the middle and keeps the trailing space, and a lone
    // comma gives two empty names.
    const std::vector<Case> cases{
        {std::nullopt, {}},
        {"", {}},
        {"Spine", {"Spine"}},
        {"Head,,Hand ", {"Head", "", "Hand "}},
        {",", {"", ""}},
    };
    for (const auto& c : cases) {
        const DefaultBloodBondInfo record(1.0f, 1.0f, 0.1f, 0.5f, false, {}, {}, c.raw, DamageType::Physical);
        // value_or gives the failure message something to print for the case without text.
        EXPECT_EQ(record.JointNames(), c.joints) << c.raw.value_or("<none>");
    }
}

TEST(ModifierInfos, AKnockbackRecordHandsOutTheDashRecordItWasGiven) {
    auto dash = std::make_unique<DefaultDashInfo>(2.0f, 0.3f);
    // The address is noted before the move, since dash is null afterwards. Moving a unique_ptr
    // leaves the object where it is, so the address stays comparable.
    const KnockbackModifier::DashInfo* given = dash.get();
    DefaultKnockBackInfo knockback(1.0f, std::move(dash), 1.0f, true, false, true, false);
    // as_const makes the call as a const record would, whereas the adjustment below goes through
    // the record as a mutable one.
    EXPECT_EQ(&std::as_const(knockback).DashInfo(), given);

    knockback.DashInfo().AdjustDistance(7.5f);
    // Reads through the base interface, so a distance changed on the concrete record has to reach
    // code that knows the interface alone.
    const KnockbackModifier::KnockbackInfo& seenByTheModifier = knockback;
    EXPECT_EQ(seenByTheModifier.DashInfo().Distance(), 7.5f);
    EXPECT_EQ(seenByTheModifier.DashInfo().Duration(), 0.3f);
}

TEST(ModifierInfos, AKnockbackRecordPushingFartherIsACopyWithOnlyTheDistanceChanged) {
    // Declared const, so WithDashDistance cannot alter it by accident.
    const DefaultKnockBackInfo original(0.5f, std::make_unique<DefaultDashInfo>(2.0f, 0.3f), 3.0f, true, false, true,
                                        false);
    // The copy needs a dash of its own. If both records used one dash, setting 6.5 would also move
    // the original's 2, which the last check rules out.
    const auto pushed = original.WithDashDistance(6.5f);
    EXPECT_EQ(pushed->DashInfo().Distance(), 6.5f);
    EXPECT_EQ(pushed->DashInfo().Duration(), 0.3f);
    EXPECT_EQ(pushed->SuccessRate(), 0.5f);
    EXPECT_EQ(pushed->Level(), 3.0f);
    EXPECT_TRUE(pushed->ShouldInterruptTargetSkill());
    EXPECT_FALSE(pushed->ShouldKnockbackTowardProjectile());
    EXPECT_TRUE(pushed->ShouldUseCasterPositionForKnockbackDirection());
    EXPECT_FALSE(pushed->AlwaysKnockbackAccordingToCasterFacingDirection());
    EXPECT_EQ(original.DashInfo().Distance(), 2.0f) << "the original keeps its push";
}

TEST(ModifierInfos, SilenceDurationCanBeReplaced) {
    DefaulSilentInfo silent(1.0f, 2.0f, false);
    // The replaced value differs from the constructor's 2, so an ignored call would show.
    silent.SetDuration(4.5f);
    EXPECT_EQ(silent.Duration(), 4.5f);
}

TEST(ModifierInfos, DevourRecordFromABuffTakesItsDurationAndPulls) {
    // The three pulls use six different numbers, so a pull taken from the wrong field of the buff
    // would change one of the texts below.
    DevourBuffConfig buff(nullptr, 3.5f, 0.2f, {1, 2}, {3, 4}, {5, 6}, DevourDirectionMode::UseCasterDirection);
    const DefaultDevourInfo record(buff);
    EXPECT_EQ(record.Duration(), 3.5f);
    // Vectors are compared through their text form, as in the table above.
    EXPECT_EQ(T(record.RunValue()), "(1, 2)");
    EXPECT_EQ(T(record.DashValue()), "(3, 4)");
    EXPECT_EQ(T(record.JumpValue()), "(5, 6)");
    EXPECT_EQ(record.DirectionMode(), DevourDirectionMode::UseCasterDirection);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
