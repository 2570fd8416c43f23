/*
 * Checks a container of equipped skills that has two kinds of slot: single ones, which hold one
 * skill each, and lists, which are read by an order number. Tests fill their own container through
 * SlotOf, then compare the skill id read back or the text of the exception a bad call raises. The
 * numbering differs: combos, jump attacks and actives are read from one, ancients from a hundred,
 * while replacing an active counts from zero.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "skills/assembly/EquippedSkills.h"
#include "support/core/Thrown.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using test_support::Thrown;
using test_support::ThrownBy;

// Only the id varies between skills. The frame's third value, 0.3, and the window's second, 0.2,
// are read back below as recoveryDuration and end, so the two places must change together.
EquippedSkills::Slot SlotOf(const std::string& skillId) {
    return std::make_shared<EquippedSkill>(skillId, battle::ComboAttackState::IgnoreInputWindow{0.1f, 0.2f},
                                           battle::ComboAttackState::AnimationFrame{0.1f, 0.2f, 0.3f}, nullptr);
}

TEST(EquippedSkillsTest, EachSlotRefusesNoneWithItsOwnMessage) {
    EquippedSkills slots;
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { slots.AddCombo(nullptr); }, "Combo skill is null"},
        {[&] { slots.AddDash(nullptr); }, "Dash is null"},
        {[&] { slots.AddDashAtk(nullptr); }, "Dash atk is null"},
        {[&] { slots.AddJump(nullptr); }, "Jump is null"},
        {[&] { slots.Add2ndJump(nullptr); }, "secondJump is null"},
        {[&] { slots.AddJumpAtk(nullptr); }, "Jump is null"},
        {[&] { slots.AddActive(nullptr); }, "Equip skill is null"},
        {[&] { slots.AddAncient(nullptr); }, "Ancient skill is null"},
    };
    for (const auto& [add, message] : cases) EXPECT_EQ(ThrownBy(add).message, message);
    // The lambdas hold slots by reference, so the calls above all hit this one container. Counts
    // of zero show that a null is refused before anything is stored.
    EXPECT_EQ(slots.ComboCount(), 0);
    EXPECT_EQ(slots.GetActiveCount(), 0);
    EXPECT_EQ(slots.GetAncientCount(), 0);
}

TEST(EquippedSkillsTest, EmptySingleSlotsSayWhichIsMissing) {
    const EquippedSkills slots;
    EXPECT_EQ(ThrownBy([&] { slots.GetDash(); }).message, "Dash has not been set");
    EXPECT_EQ(ThrownBy([&] { slots.GetDashAtk(); }).message, "Dash atk has not been set");
    EXPECT_EQ(ThrownBy([&] { slots.GetJump(); }).message, "Jump has not been set");
    EXPECT_EQ(ThrownBy([&] { slots.Get2ndJump(); }).message, "secondJump has not been set");
}

TEST(EquippedSkillsTest, SingleSlotsKeepTheLatestSkill) {
    EquippedSkills slots;
    slots.AddDash(SlotOf("1_1_10"));
    // A second add replaces the first instead of failing, so 1_1_11 is the id read back.
    slots.AddDash(SlotOf("1_1_11"));
    slots.AddDashAtk(SlotOf("1_1_12"));
    slots.AddJump(SlotOf("1_1_13"));
    slots.Add2ndJump(SlotOf("1_1_14"));
    EXPECT_EQ(slots.GetDash().SkillId(), "1_1_11");
    EXPECT_EQ(slots.GetDashAtk().SkillId(), "1_1_12");
    EXPECT_EQ(slots.GetJump().SkillId(), "1_1_13");
    EXPECT_EQ(slots.Get2ndJump().SkillId(), "1_1_14");
    EXPECT_EQ(slots.GetDash().AnimationFrame().recoveryDuration, 0.3f);
    EXPECT_EQ(slots.GetDash().IgnoreInputWindow().end, 0.2f);
}

TEST(EquippedSkillsTest, ComboAndJumpAttackOrdersCountFromOne) {
    EquippedSkills slots;
    slots.AddCombo(SlotOf("1_1_1"));
    slots.AddCombo(SlotOf("1_1_2"));
    slots.AddJumpAtk(SlotOf("1_1_5"));
    EXPECT_EQ(slots.GetCombo(1).SkillId(), "1_1_1");
    EXPECT_EQ(slots.GetCombo(2).SkillId(), "1_1_2");
    EXPECT_EQ(slots.GetJumpAtk(1).SkillId(), "1_1_5");
    // Two combos make 1 and 2 the valid orders, so 0 and 3 are the nearest values on either side.
    EXPECT_EQ(ThrownBy([&] { slots.GetCombo(0); }).message, "Invalid order of 0");
    EXPECT_EQ(ThrownBy([&] { slots.GetCombo(3); }).message, "Invalid order of 3");
    EXPECT_EQ(ThrownBy([&] { slots.CheckValidComboOrder(-1); }).message, "Invalid order of -1");
    EXPECT_EQ(ThrownBy([&] { slots.GetJumpAtk(2); }).message, "Invalid order of 2");
    EXPECT_EQ(ThrownBy([&] { slots.CheckValidJumpOrder(0); }).message, "Invalid order of 0");
    EXPECT_NO_THROW(slots.CheckValidComboOrder(2));
}

TEST(EquippedSkillsTest, ActiveOrdersCountFromOneAndAncientOrdersFromAHundred) {
    EquippedSkills slots;
    slots.AddActive(SlotOf("1_1_1001"));
    slots.AddActive(SlotOf("1_1_1002"));
    slots.AddAncient(SlotOf("0_0_7000"));
    slots.AddAncient(SlotOf("0_0_7005"));
    EXPECT_EQ(slots.GetActive(1).SkillId(), "1_1_1001");
    EXPECT_EQ(slots.GetActive(2).SkillId(), "1_1_1002");
    EXPECT_EQ(slots.GetAncient(100).SkillId(), "0_0_7000");
    EXPECT_EQ(slots.GetAncient(101).SkillId(), "0_0_7005");
    // Orders 101 and 1 both leave 1 when divided by 100, so both read the second ancient skill.
    // Order 102 leaves 2, which is past the end of a list of two.
    EXPECT_EQ(slots.GetAncient(1).SkillId(), "0_0_7005") << "the list index is the order modulo 100";
    EXPECT_THROW(slots.GetActive(3), std::out_of_range);
    EXPECT_THROW(slots.GetActive(0), std::out_of_range);
    EXPECT_THROW(slots.GetAncient(102), std::out_of_range);
    EXPECT_EQ(slots.GetActiveCount(), 2);
    EXPECT_EQ(slots.GetAncientCount(), 2);
}

TEST(EquippedSkillsTest, AnActiveSlotCanBeReplacedInPlace) {
    EquippedSkills slots;
    slots.AddActive(SlotOf("1_1_1001"));
    slots.AddActive(SlotOf("1_1_1002"));
    // The position here is zero-based: 1 is the second active, which GetActive reads as order 2.
    // Position 2 is refused below, because replacing does not extend the list.
    slots.ChangeActiveSkill(SlotOf("1_1_1009"), 1);
    EXPECT_EQ(slots.GetActive(1).SkillId(), "1_1_1001");
    EXPECT_EQ(slots.GetActive(2).SkillId(), "1_1_1009");
    EXPECT_THROW(slots.ChangeActiveSkill(SlotOf("1_1_1010"), 2), std::out_of_range);
    // Position 0 is valid, so the null skill alone causes the refusal.
    EXPECT_EQ(ThrownBy([&] { slots.ChangeActiveSkill(nullptr, 0); }).message, "Equip skill is null");
}

TEST(EquippedSkillsTest, ASearchResultIsReadableOnlyWhenFound) {
    const EquippedSkills::FindResult found(true, SlotOf("1_1_1"));
    EXPECT_TRUE(found.Found());
    EXPECT_EQ(found.Eq().SkillId(), "1_1_1");
    const EquippedSkills::FindResult missing(false, nullptr);
    EXPECT_FALSE(missing.Found());
    // Compares the whole Thrown value, so the kind of exception is checked along with its text.
    EXPECT_EQ(ThrownBy([&] { missing.Eq(); }),
              (Thrown{"InvalidOperationError", "Not found, cannot return EquipSkill"}));
}

}  // namespace
}  // namespace skills
