/*
 * Numbers the actions of a fighter's controls and derives their meaning by arithmetic on those
 * numbers. From JUMP on, a press is odd and its release is the even value after it, and
 * ActionTypes tests ranges and parity on that basis to tell casts from releases and to find skill
 * orders. The numbering, the bounds in ActionTypes and the name table must therefore change
 * together, and the static asserts at the end pin the points where ranges meet.
 */
#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace battle {

// The actions a fighter's controls send. The values are stored in replay
// logs. A cast action of skill order k (1..13) is 7 + 2k; the two ancient
// slots are orders 100 and 101; each release is its cast + 1.
enum class ActionType : int32_t {
    // Lies below kFirst, so IsAction rejects it.
    NONE = 0,
    JOYSTICK_MOVE = 1,
    // Even like a release, but it ends a movement and not a button press, which is why
    // IsButtonRelease starts at 4.
    JOYSTICK_END = 2,
    JUMP = 3,
    JUMP_RELEASE = 4,
    DASH = 5,
    DASH_RELEASE = 6,
    // The 7 that SkillOrder subtracts; an attack is not a cast, and IsCast starts at 9.
    ATTACK = 7,
    ATTACK_RELEASE = 8,
    CAST_SKILL1 = 9,
    CAST_SKILL1_RELEASE = 10,
    CAST_SKILL2 = 11,
    CAST_SKILL2_RELEASE = 12,
    CAST_SKILL3 = 13,
    // From here on the release names have an underscore before the number that the cast names
    // lack. The name table repeats this spelling, so a script must write CAST_SKILL3 but
    // CAST_SKILL_3_RELEASE.
    CAST_SKILL_3_RELEASE = 14,
    CAST_SKILL4 = 15,
    CAST_SKILL_4_RELEASE = 16,
    CAST_SKILL5 = 17,
    CAST_SKILL_5_RELEASE = 18,
    CAST_SKILL6 = 19,
    CAST_SKILL_6_RELEASE = 20,
    CAST_SKILL7 = 21,
    CAST_SKILL_7_RELEASE = 22,
    CAST_SKILL8 = 23,
    CAST_SKILL_8_RELEASE = 24,
    CAST_SKILL9 = 25,
    CAST_SKILL_9_RELEASE = 26,
    CAST_SKILL10 = 27,
    CAST_SKILL_10_RELEASE = 28,
    CAST_SKILL11 = 29,
    CAST_SKILL_11_RELEASE = 30,
    CAST_SKILL12 = 31,
    CAST_SKILL_12_RELEASE = 32,
    CAST_SKILL13 = 33,
    CAST_SKILL_13_RELEASE = 34,
    // Follows straight on from order 13 in value, though its skill order jumps to 100.
    CAST_SKILL_ANCIENT_1 = 35,
    CAST_SKILL_ANCIENT_1_RELEASE = 36,
    CAST_SKILL_ANCIENT_2 = 37,
    CAST_SKILL_ANCIENT_2_RELEASE = 38,
};

// The actions by name, for scripts and logs.
constexpr auto EnumNames(ActionType) {
    using E = ActionType;
    // The table is filled by hand, so a new action needs its own row here. The function's unnamed
    // parameter carries no value that is used; its type alone selects this overload.
    return helpers::MakeEnumNames<E>("ActionType", {
        {E::NONE, "NONE"},
        {E::JOYSTICK_MOVE, "JOYSTICK_MOVE"},
        {E::JOYSTICK_END, "JOYSTICK_END"},
        {E::JUMP, "JUMP"},
        {E::JUMP_RELEASE, "JUMP_RELEASE"},
        {E::DASH, "DASH"},
        {E::DASH_RELEASE, "DASH_RELEASE"},
        {E::ATTACK, "ATTACK"},
        {E::ATTACK_RELEASE, "ATTACK_RELEASE"},
        {E::CAST_SKILL1, "CAST_SKILL1"},
        {E::CAST_SKILL1_RELEASE, "CAST_SKILL1_RELEASE"},
        {E::CAST_SKILL2, "CAST_SKILL2"},
        {E::CAST_SKILL2_RELEASE, "CAST_SKILL2_RELEASE"},
        {E::CAST_SKILL3, "CAST_SKILL3"},
        {E::CAST_SKILL_3_RELEASE, "CAST_SKILL_3_RELEASE"},
        {E::CAST_SKILL4, "CAST_SKILL4"},
        {E::CAST_SKILL_4_RELEASE, "CAST_SKILL_4_RELEASE"},
        {E::CAST_SKILL5, "CAST_SKILL5"},
        {E::CAST_SKILL_5_RELEASE, "CAST_SKILL_5_RELEASE"},
        {E::CAST_SKILL6, "CAST_SKILL6"},
        {E::CAST_SKILL_6_RELEASE, "CAST_SKILL_6_RELEASE"},
        {E::CAST_SKILL7, "CAST_SKILL7"},
        {E::CAST_SKILL_7_RELEASE, "CAST_SKILL_7_RELEASE"},
        {E::CAST_SKILL8, "CAST_SKILL8"},
        {E::CAST_SKILL_8_RELEASE, "CAST_SKILL_8_RELEASE"},
        {E::CAST_SKILL9, "CAST_SKILL9"},
        {E::CAST_SKILL_9_RELEASE, "CAST_SKILL_9_RELEASE"},
        {E::CAST_SKILL10, "CAST_SKILL10"},
        {E::CAST_SKILL_10_RELEASE, "CAST_SKILL_10_RELEASE"},
        {E::CAST_SKILL11, "CAST_SKILL11"},
        {E::CAST_SKILL_11_RELEASE, "CAST_SKILL_11_RELEASE"},
        {E::CAST_SKILL12, "CAST_SKILL12"},
        {E::CAST_SKILL_12_RELEASE, "CAST_SKILL_12_RELEASE"},
        {E::CAST_SKILL13, "CAST_SKILL13"},
        {E::CAST_SKILL_13_RELEASE, "CAST_SKILL_13_RELEASE"},
        {E::CAST_SKILL_ANCIENT_1, "CAST_SKILL_ANCIENT_1"},
        {E::CAST_SKILL_ANCIENT_1_RELEASE, "CAST_SKILL_ANCIENT_1_RELEASE"},
        {E::CAST_SKILL_ANCIENT_2, "CAST_SKILL_ANCIENT_2"},
        {E::CAST_SKILL_ANCIENT_2_RELEASE, "CAST_SKILL_ANCIENT_2_RELEASE"},
    });
}

// The skill orders of the actions and the bounds of the values that mean an
// action.
struct ActionTypes {
    static constexpr int32_t kFirst = 1;
    // The value of CAST_SKILL_ANCIENT_2_RELEASE. Every range test below stops here, so an action
    // added after it is not recognised until this is raised.
    static constexpr int32_t kLast = 38;
    // The last order that stands for itself; SkillOrder maps what comes after it to the ancient
    // slots.
    static constexpr int32_t kSkillOrders = 13;
    static constexpr int32_t kFirstAncientOrder = 100;

    // 1..38.
    static constexpr bool IsAction(int32_t value) { return value >= kFirst && value <= kLast; }
    // Odd values from 9 up: 33 is a cast, 34 is its release, and ATTACK, though odd, is too low at
    // 7.
    static constexpr bool IsCast(ActionType action) {
        const auto value = static_cast<int32_t>(action);
        return value >= static_cast<int32_t>(ActionType::CAST_SKILL1) && value <= kLast && value % 2 == 1;
    }
    // Even values from 10 up, which leaves out ATTACK_RELEASE at 8.
    static constexpr bool IsCastRelease(ActionType action) {
        const auto value = static_cast<int32_t>(action);
        return value >= static_cast<int32_t>(ActionType::CAST_SKILL1_RELEASE) && value <= kLast && value % 2 == 0;
    }
    // The release of a button held down (jump, dash, attack and the casts),
    // whose press is the action before it.
    static constexpr bool IsButtonRelease(ActionType action) {
        const auto value = static_cast<int32_t>(action);
        return value >= static_cast<int32_t>(ActionType::JUMP_RELEASE) && value <= kLast && value % 2 == 0;
    }
    // Holds only for actions that pass IsButtonRelease, and the caller must see to that: JUMP, 3,
    // would give JOYSTICK_END, 2.
    static constexpr ActionType PressOf(ActionType release) {
        return static_cast<ActionType>(static_cast<int32_t>(release) - 1);
    }
    // The skill order of a cast or release action: 1..13, or 100 and 101 for
    // the ancient slots.
    static constexpr int32_t SkillOrder(ActionType action) {
        // A release is first taken back to its cast, so 34 becomes 33 and then (33 - 7) / 2 = 13.
        // The action is not checked: ATTACK would give 0 and DASH -1.
        const int32_t cast = static_cast<int32_t>(action) - (IsCastRelease(action) ? 1 : 0);
        const int32_t order = (cast - 7) / 2;
        // Orders past 13 are moved to start at 100: CAST_SKILL_ANCIENT_2 is 37, which gives 15,
        // and 100 + 15 - 13 - 1 = 101.
        return order <= kSkillOrders ? order : kFirstAncientOrder + order - kSkillOrders - 1;
    }
};

// Checked at compile time, so a renumbering that breaks one of these pairs or orders stops the
// build.
static_assert(ActionTypes::PressOf(ActionType::ATTACK_RELEASE) == ActionType::ATTACK);
static_assert(ActionTypes::PressOf(ActionType::CAST_SKILL_ANCIENT_2_RELEASE) == ActionType::CAST_SKILL_ANCIENT_2);
static_assert(!ActionTypes::IsButtonRelease(ActionType::JOYSTICK_END) && ActionTypes::IsButtonRelease(ActionType::JUMP_RELEASE));
static_assert(ActionTypes::SkillOrder(ActionType::CAST_SKILL1) == 1);
static_assert(ActionTypes::SkillOrder(ActionType::CAST_SKILL_13_RELEASE) == 13);
// The first value past the thirteen numbered orders, where an error of one in the shift would
// show.
static_assert(ActionTypes::SkillOrder(ActionType::CAST_SKILL_ANCIENT_1) == 100);
static_assert(ActionTypes::SkillOrder(ActionType::CAST_SKILL_ANCIENT_2_RELEASE) == 101);

}  // namespace battle
