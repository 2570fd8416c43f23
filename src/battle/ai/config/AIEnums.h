/*
 * Gives the AI's configuration records a fixed vocabulary: each enumeration pins its numbers by
 * hand and is followed by an EnumNames overload that pairs every enumerator with its text. The
 * overloads take a value only so that its type selects the table; the value itself is not read.
 * Every enumeration rests on int32_t, so a variable can hold a number that no enumerator has. A
 * new kind takes a number not in use and a row in the table below it, while existing numbers and
 * texts stay as they are.
 */
#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

// The enumerations of the AI records. Their numbers are what the AI asset
// stores; the misspelt names are the names the asset and its editor use.
namespace battle {

// The mode flag a fighter's AI runs under; an action is available under its own
// flag, and under every flag when it carries ALL.
enum class AIFlag : int32_t {
    // Each number is written out so that inserting or reordering lines cannot shift the others.
    // NORMAL is also what a value-initialised flag holds.
    NORMAL = 0,
    // RAGE to FORTIFY lie three below the actions of the same kind in ActionName (RAGE 1 against
    // 4, FORTIFY 4 against 7), but NORMAL is 0 here and 16 there, so a cast between the two
    // enumerations does not hold in general.
    RAGE = 1,
    BESERK = 2,
    FURY = 3,
    FORTIFY = 4,
    // A plain value after the others, not a bit mask. 5 is binary 101, so a bit test would match
    // RAGE (1) and FORTIFY (4) but miss BESERK (2); compare for equality instead.
    ALL = 5,
};

// The unnamed parameter exists for overload resolution alone. The function sits in the
// enumeration's own namespace, where argument-dependent lookup finds it from generic code in other
// namespaces.
constexpr auto EnumNames(AIFlag) {
    using E = AIFlag;
    // The rows are kept by hand next to the enumeration, and nothing in this header ties the two
    // together, so a new enumerator needs its row added here as well.
    return helpers::MakeEnumNames<E>("AIFlag", {
        {E::NORMAL, "NORMAL"},
        {E::RAGE, "RAGE"},
        {E::BESERK, "BESERK"},
        {E::FURY, "FURY"},
        {E::FORTIFY, "FORTIFY"},
        {E::ALL, "ALL"},
    });
}

// The priority class of an action.
enum class AIExcuteLevel : int32_t {
    // Zero is SUB_ACTION, so a value-initialised level is not DEFAULT.
    SUB_ACTION = 0,
    DEFAULT = 1,
    BYPASS_GLOBAL_COOLDOWN = 2,
    SUPER = 3,
};

constexpr auto EnumNames(AIExcuteLevel) {
    using E = AIExcuteLevel;
    return helpers::MakeEnumNames<E>("AIExcuteLevel", {
        {E::SUB_ACTION, "SUB_ACTION"},
        {E::DEFAULT, "DEFAULT"},
        {E::BYPASS_GLOBAL_COOLDOWN, "BYPASS_GLOBAL_COOLDOWN"},
        {E::SUPER, "SUPER"},
    });
}

// The priority class of a trigger: how far a fired trigger lets its action
// past the cooldowns.
enum class AITriggerLevel : int32_t {
    // The numbers agree with AIExcuteLevel only from 2 upward: 2 is BYPASS_GLOBAL_COOLDOWN and 3
    // is SUPER in both, but 0 is DEFAULT here and SUB_ACTION there, and 1 is BYPASS_LOCAL_COOLDOWN
    // here and DEFAULT there. Comparing the two through their numbers goes wrong below 2.
    DEFAULT = 0,
    BYPASS_LOCAL_COOLDOWN = 1,
    BYPASS_GLOBAL_COOLDOWN = 2,
    SUPER = 3,
};

constexpr auto EnumNames(AITriggerLevel) {
    using E = AITriggerLevel;
    return helpers::MakeEnumNames<E>("AITriggerLevel", {
        {E::DEFAULT, "DEFAULT"},
        {E::BYPASS_LOCAL_COOLDOWN, "BYPASS_LOCAL_COOLDOWN"},
        {E::BYPASS_GLOBAL_COOLDOWN, "BYPASS_GLOBAL_COOLDOWN"},
        {E::SUPER, "SUPER"},
    });
}

// Which side a target score addresses: a fixed side, or the fighter's
// other side (ARENA) or own side (TEAM).
enum class EntityGroupType : int32_t {
    ALLIANCE = 0,
    ENEMY = 1,
    // Relative to the fighter that asks: for a fighter on the ALLIANCE side, ARENA means ENEMY and
    // TEAM means ALLIANCE; for one on the ENEMY side the two swap.
    ARENA = 2,
    TEAM = 3,
};

constexpr auto EnumNames(EntityGroupType) {
    using E = EntityGroupType;
    return helpers::MakeEnumNames<E>("EntityGroupType", {
        {E::ALLIANCE, "ALLIANCE"},
        {E::ENEMY, "ENEMY"},
        {E::ARENA, "ARENA"},
        {E::TEAM, "TEAM"},
    });
}

// Which tag a target score addresses. NULL_TAG (stored name "NULL") matches
// no tag.
enum class EntityTagType : int32_t {
    PLAYER = 0,
    BOSS = 1,
    // NULL is a macro of the standard headers and cannot name an enumerator, hence the suffix. It
    // is 2, not 0: a value-initialised tag is PLAYER, so "no tag" has to be set explicitly.
    NULL_TAG = 2,
    MINIBOSS = 3,
    // The suffix is not the value: MINIBOSS_2 is 4 and MINIBOSS_4 is 6. The first of the row is
    // plain MINIBOSS, without a number.
    MINIBOSS_2 = 4,
    MINIBOSS_3 = 5,
    MINIBOSS_4 = 6,
};

constexpr auto EnumNames(EntityTagType) {
    using E = EntityTagType;
    // The one table here in which a text differs from its enumerator: NULL_TAG is paired with
    // "NULL". Code that derives the text from the enumerator's spelling would miss that row.
    return helpers::MakeEnumNames<E>("EntityTagType", {
        {E::PLAYER, "PLAYER"},
        {E::BOSS, "BOSS"},
        {E::NULL_TAG, "NULL"},
        {E::MINIBOSS, "MINIBOSS"},
        {E::MINIBOSS_2, "MINIBOSS_2"},
        {E::MINIBOSS_3, "MINIBOSS_3"},
        {E::MINIBOSS_4, "MINIBOSS_4"},
    });
}

// The kind of an AI buff.
enum class AIBuffName : int32_t {
    // The kind decides which fields AIBuffConfig::GetListPropertyAvailable adds to the common
    // ones, so a new kind needs a case in that switch too; without one the list holds no field
    // particular to it.
    DAMAGE = 0,
    POINT_REDUCE = 1,
    MOVEMENT_SPEED = 2,
    RESET_POINT = 3,
    INCREASE_COOLDOWN = 4,
};

constexpr auto EnumNames(AIBuffName) {
    using E = AIBuffName;
    return helpers::MakeEnumNames<E>("AIBuffName", {
        {E::DAMAGE, "DAMAGE"},
        {E::POINT_REDUCE, "POINT_REDUCE"},
        {E::MOVEMENT_SPEED, "MOVEMENT_SPEED"},
        {E::RESET_POINT, "RESET_POINT"},
        {E::INCREASE_COOLDOWN, "INCREASE_COOLDOWN"},
    });
}

// Whether a buff fires once in its action's life or every time its state is
// entered.
enum class AIBuffType : int32_t {
    // Zero is ONE_TIME, while a default AIBuffConfig starts as PER_ACTION. Only ONE_TIME brings
    // the duration field into the editor's list.
    ONE_TIME = 0,
    PER_ACTION = 1,
};

constexpr auto EnumNames(AIBuffType) {
    using E = AIBuffType;
    return helpers::MakeEnumNames<E>("AIBuffType", {
        {E::ONE_TIME, "ONE_TIME"},
        {E::PER_ACTION, "PER_ACTION"},
    });
}

// The action state whose entry sets a buff off.
enum class ActionStateExcuteBuff : int32_t {
    AWAKE = 0,
    // The state a default AIBuffConfig starts with, although AWAKE is the zero value.
    EXCUTE = 1,
    EXIT = 2,
};

constexpr auto EnumNames(ActionStateExcuteBuff) {
    using E = ActionStateExcuteBuff;
    return helpers::MakeEnumNames<E>("ActionStateExcuteBuff", {
        {E::AWAKE, "AWAKE"},
        {E::EXCUTE, "EXCUTE"},
        {E::EXIT, "EXIT"},
    });
}

// The kinds of action; the value picks the action's class through the
// asset's class-name table. There is no kind 0 or 2.
enum class ActionName : int32_t {
    // Counting starts at 1, which leaves 0 free to mean "no named kind", as the default of
    // AIBuffConfig::action does.
    FORWARD = 1,
    // The step from 1 to 3 is deliberate in the stored numbering. Code that walks the range by
    // number meets 2 as a value without an enumerator and without a name.
    VULNERABLE = 3,
    RAGE = 4,
    BERSERK = 5,
    FURY = 6,
    FORTIFY = 7,
    IMMUNITY = 8,
    // The CASTSKILL numbers come in three runs: 1 to 7 are 9 to 15, 8 to 10 are 23 to 25, and 11
    // and 12 are 61 and 62. An index cannot be turned into a kind by adding an offset: 8 + 8 gives
    // 16, which is NORMAL, whereas CASTSKILL_8 is 23.
    CASTSKILL_1 = 9,
    CASTSKILL_2 = 10,
    CASTSKILL_3 = 11,
    CASTSKILL_4 = 12,
    CASTSKILL_5 = 13,
    CASTSKILL_6 = 14,
    CASTSKILL_7 = 15,
    NORMAL = 16,
    ROTATE = 17,
    MOVE_BACKWARD = 18,
    FLY_IDLE = 19,
    BEE_FORWARD = 20,
    BEE_BACKWARD = 21,
    STUN = 22,
    CASTSKILL_8 = 23,
    CASTSKILL_9 = 24,
    CASTSKILL_10 = 25,
    ATTACK = 26,
    SEEK = 27,
    MELEE_ATTACK_ON_AIR = 28,
    DASH = 29,
    // Split in the same way: 1 to 8 are 30 to 37 and 9 to 13 are 52 to 56. 29 + 9 gives 38, which
    // is FOLLOW_TARGET, not MCCASTSKILL_9.
    MCCASTSKILL_1 = 30,
    MCCASTSKILL_2 = 31,
    MCCASTSKILL_3 = 32,
    MCCASTSKILL_4 = 33,
    MCCASTSKILL_5 = 34,
    MCCASTSKILL_6 = 35,
    MCCASTSKILL_7 = 36,
    MCCASTSKILL_8 = 37,
    FOLLOW_TARGET = 38,
    DASH_LEFT_TARGET = 39,
    EVADE_SKILL = 40,
    DASH_JUMP = 41,
    DASH_ATTACK = 42,
    MOVE_FORWARD2 = 43,
    RUN_AROUND = 44,
    DOUBLE_JUMP = 45,
    DOUBLE_JUMP_ATTACK = 46,
    FLY_ACTION = 47,
    MOVE_FORWARD_DOWN = 48,
    MOVE_FORWARD_UP = 49,
    CUSTOM_ACTION = 50,
    FLIER_BACKWARD = 51,
    MCCASTSKILL_9 = 52,
    MCCASTSKILL_10 = 53,
    MCCASTSKILL_11 = 54,
    MCCASTSKILL_12 = 55,
    MCCASTSKILL_13 = 56,
    FLIER_FORWARD = 57,
    MOVE = 58,
    TURN = 59,
    // A kind of its own beside MOVE_BACKWARD (18), not an alias; each can be given a different
    // class.
    MOVE_BACKWARD2 = 60,
    CASTSKILL_11 = 61,
    // The highest number in use; the next new kind takes 63 rather than the gap at 2, which is
    // kept empty.
    CASTSKILL_12 = 62,
};

constexpr auto EnumNames(ActionName) {
    using E = ActionName;
    // No row covers 0 or 2, so a lookup for AIBuffConfig's default action has no name to find.
    return helpers::MakeEnumNames<E>("ActionName", {
        {E::FORWARD, "FORWARD"},
        {E::VULNERABLE, "VULNERABLE"},
        {E::RAGE, "RAGE"},
        {E::BERSERK, "BERSERK"},
        {E::FURY, "FURY"},
        {E::FORTIFY, "FORTIFY"},
        {E::IMMUNITY, "IMMUNITY"},
        {E::CASTSKILL_1, "CASTSKILL_1"},
        {E::CASTSKILL_2, "CASTSKILL_2"},
        {E::CASTSKILL_3, "CASTSKILL_3"},
        {E::CASTSKILL_4, "CASTSKILL_4"},
        {E::CASTSKILL_5, "CASTSKILL_5"},
        {E::CASTSKILL_6, "CASTSKILL_6"},
        {E::CASTSKILL_7, "CASTSKILL_7"},
        {E::NORMAL, "NORMAL"},
        {E::ROTATE, "ROTATE"},
        {E::MOVE_BACKWARD, "MOVE_BACKWARD"},
        {E::FLY_IDLE, "FLY_IDLE"},
        {E::BEE_FORWARD, "BEE_FORWARD"},
        {E::BEE_BACKWARD, "BEE_BACKWARD"},
        {E::STUN, "STUN"},
        {E::CASTSKILL_8, "CASTSKILL_8"},
        {E::CASTSKILL_9, "CASTSKILL_9"},
        {E::CASTSKILL_10, "CASTSKILL_10"},
        {E::ATTACK, "ATTACK"},
        {E::SEEK, "SEEK"},
        {E::MELEE_ATTACK_ON_AIR, "MELEE_ATTACK_ON_AIR"},
        {E::DASH, "DASH"},
        {E::MCCASTSKILL_1, "MCCASTSKILL_1"},
        {E::MCCASTSKILL_2, "MCCASTSKILL_2"},
        {E::MCCASTSKILL_3, "MCCASTSKILL_3"},
        {E::MCCASTSKILL_4, "MCCASTSKILL_4"},
        {E::MCCASTSKILL_5, "MCCASTSKILL_5"},
        {E::MCCASTSKILL_6, "MCCASTSKILL_6"},
        {E::MCCASTSKILL_7, "MCCASTSKILL_7"},
        {E::MCCASTSKILL_8, "MCCASTSKILL_8"},
        {E::FOLLOW_TARGET, "FOLLOW_TARGET"},
        {E::DASH_LEFT_TARGET, "DASH_LEFT_TARGET"},
        {E::EVADE_SKILL, "EVADE_SKILL"},
        {E::DASH_JUMP, "DASH_JUMP"},
        {E::DASH_ATTACK, "DASH_ATTACK"},
        {E::MOVE_FORWARD2, "MOVE_FORWARD2"},
        {E::RUN_AROUND, "RUN_AROUND"},
        {E::DOUBLE_JUMP, "DOUBLE_JUMP"},
        {E::DOUBLE_JUMP_ATTACK, "DOUBLE_JUMP_ATTACK"},
        {E::FLY_ACTION, "FLY_ACTION"},
        {E::MOVE_FORWARD_DOWN, "MOVE_FORWARD_DOWN"},
        {E::MOVE_FORWARD_UP, "MOVE_FORWARD_UP"},
        {E::CUSTOM_ACTION, "CUSTOM_ACTION"},
        {E::FLIER_BACKWARD, "FLIER_BACKWARD"},
        {E::MCCASTSKILL_9, "MCCASTSKILL_9"},
        {E::MCCASTSKILL_10, "MCCASTSKILL_10"},
        {E::MCCASTSKILL_11, "MCCASTSKILL_11"},
        {E::MCCASTSKILL_12, "MCCASTSKILL_12"},
        {E::MCCASTSKILL_13, "MCCASTSKILL_13"},
        {E::FLIER_FORWARD, "FLIER_FORWARD"},
        {E::MOVE, "MOVE"},
        {E::TURN, "TURN"},
        {E::MOVE_BACKWARD2, "MOVE_BACKWARD2"},
        {E::CASTSKILL_11, "CASTSKILL_11"},
        {E::CASTSKILL_12, "CASTSKILL_12"},
    });
}

// The kinds of trigger that lower an action's points.
enum class ActionTriggerType : int32_t {
    // The spelling FUTHER is repeated in the text of the table below; correcting only the
    // enumerator leaves the text alone, while correcting the text changes the name the asset and
    // editor know.
    FUTHER_THAN_RANGE = 0,
    CLOSER_THAN_RANGE = 1,
    DEDUCT_OVER_TIME = 2,
    CLOSER_THAN_RANGE_X = 3,
    AFTER_ACTION = 4,
    CLOSER_THAN_RANGE_X_BUT_OUT_OF_RANGE = 5,
    // Some names recur in ConditionType under other numbers: HP_THRESHOLD is 6 here and 39 there,
    // TARGET_ON_AIR is 11 here and 3 there. A number means nothing without knowing which of the
    // two enumerations it belongs to.
    HP_THRESHOLD = 6,
    HP_LOST = 7,
    FUTHER_THAN_RANGE_X = 8,
    AFTER_TARGET_ACTION = 9,
    NO_TARGET = 10,
    TARGET_ON_AIR = 11,
    ON_EXCUTE_ACTION = 12,
    ON_RUN_ACTION = 13,
    ON_ATTACH_MODIFIER = 14,
    ON_TARGET_BEATTACH_MODIFIER = 15,
    TARGET_HOLD_ATTACK = 16,
    ALWAYS_TRUE = 17,
    AFTER_TARGET_CAST_SKILL = 18,
    IN_TARGET_SKILL_RANGE = 19,
    RESET_POINT_WHEN_ANOTHER_ACTION_AWAKE = 20,
    HP_LOST_IN_TIME = 21,
    ONE_TIME_TRIGGER = 22,
    IN_TARGET_SKILL_PROJECTILE_RANGE = 23,
    TARGET_APPROACHED = 24,
    ON_ENTITY_SPAWN = 25,
    ON_ENTITY_DEATH = 26,
    // The numbers run from 0 to 27 without a gap, so 28 is the next one free. This is a separate
    // kind from HP_THRESHOLD (6).
    BOSS_HP_THRESHOLD = 27,
};

constexpr auto EnumNames(ActionTriggerType) {
    using E = ActionTriggerType;
    return helpers::MakeEnumNames<E>("ActionTriggerType", {
        {E::FUTHER_THAN_RANGE, "FUTHER_THAN_RANGE"},
        {E::CLOSER_THAN_RANGE, "CLOSER_THAN_RANGE"},
        {E::DEDUCT_OVER_TIME, "DEDUCT_OVER_TIME"},
        {E::CLOSER_THAN_RANGE_X, "CLOSER_THAN_RANGE_X"},
        {E::AFTER_ACTION, "AFTER_ACTION"},
        {E::CLOSER_THAN_RANGE_X_BUT_OUT_OF_RANGE, "CLOSER_THAN_RANGE_X_BUT_OUT_OF_RANGE"},
        {E::HP_THRESHOLD, "HP_THRESHOLD"},
        {E::HP_LOST, "HP_LOST"},
        {E::FUTHER_THAN_RANGE_X, "FUTHER_THAN_RANGE_X"},
        {E::AFTER_TARGET_ACTION, "AFTER_TARGET_ACTION"},
        {E::NO_TARGET, "NO_TARGET"},
        {E::TARGET_ON_AIR, "TARGET_ON_AIR"},
        {E::ON_EXCUTE_ACTION, "ON_EXCUTE_ACTION"},
        {E::ON_RUN_ACTION, "ON_RUN_ACTION"},
        {E::ON_ATTACH_MODIFIER, "ON_ATTACH_MODIFIER"},
        {E::ON_TARGET_BEATTACH_MODIFIER, "ON_TARGET_BEATTACH_MODIFIER"},
        {E::TARGET_HOLD_ATTACK, "TARGET_HOLD_ATTACK"},
        {E::ALWAYS_TRUE, "ALWAYS_TRUE"},
        {E::AFTER_TARGET_CAST_SKILL, "AFTER_TARGET_CAST_SKILL"},
        {E::IN_TARGET_SKILL_RANGE, "IN_TARGET_SKILL_RANGE"},
        {E::RESET_POINT_WHEN_ANOTHER_ACTION_AWAKE, "RESET_POINT_WHEN_ANOTHER_ACTION_AWAKE"},
        {E::HP_LOST_IN_TIME, "HP_LOST_IN_TIME"},
        {E::ONE_TIME_TRIGGER, "ONE_TIME_TRIGGER"},
        {E::IN_TARGET_SKILL_PROJECTILE_RANGE, "IN_TARGET_SKILL_PROJECTILE_RANGE"},
        {E::TARGET_APPROACHED, "TARGET_APPROACHED"},
        {E::ON_ENTITY_SPAWN, "ON_ENTITY_SPAWN"},
        {E::ON_ENTITY_DEATH, "ON_ENTITY_DEATH"},
        {E::BOSS_HP_THRESHOLD, "BOSS_HP_THRESHOLD"},
    });
}

// The kinds of awake and exit condition.
enum class ConditionType : int32_t {
    // Zero is a real condition, so a value-initialised type reads as TARGET_IN_RANGE and not as
    // "none".
    TARGET_IN_RANGE = 0,
    // INRANGE is one word here, unlike in TARGET_IN_RANGE, and the text in the table follows the
    // same spelling.
    TARGET_NOT_INRANGE = 1,
    DURATION = 2,
    TARGET_ON_AIR = 3,
    TARGET_ON_GROUND = 4,
    OPPONENT_IN_THE_BACK = 5,
    HAS_SKILL_CAN_EXCUTE = 6,
    TARGET_NEAR_EDGE = 7,
    TARGET_RUN_AWAY = 8,
    DANGEROUS_AREA_BEFORE = 9,
    NEAR_EDGE = 10,
    TARGET_RUNNING = 11,
    IN_DANGEROUS_AREA = 12,
    FINISH_ALL_DANGEROUS_AREA = 13,
    TARGET_BEING_KNOCKDOWN = 14,
    USED_SKILL_IN_A_SHORT_TIME = 15,
    TARGET_IS_RANGER = 16,
    TARGET_IS_IMMUNE = 17,
    ON_AIR = 18,
    TARGET_CAN_CAST_SKILL = 19,
    RATE = 20,
    CAN_CAST_SKILL = 21,
    TARGET_EQUIP_SKILL = 22,
    COOLDOWN_SKILL_IS_SMALLER_THAN = 23,
    CAST_SKILL_SUCCESS = 24,
    TARGET_IS_INPUT_ATTACK = 25,
    IN_DASH_STATE = 26,
    REACT_TIME = 27,
    HAS_MODIFIER = 28,
    TARGET_HIT_BY_SKILL = 29,
    TARGET_RUN_TOWARD = 30,
    TARGET_HEAD_HIGHER_THAN = 31,
    ON_CHANGE_TO_ARCANE_FORM = 32,
    ON_BACK_FROM_ARCANE_FORM = 33,
    TARGET_IN_ARCANE_FORM = 34,
    EQUIP_SKILL = 35,
    HAS_TARGET = 36,
    ANY_TARGET_IN_RANGEX = 37,
    POINT_UNCHANGE = 38,
    HP_THRESHOLD = 39,
    // The numbers run from 0 to 40 without a gap, so the next new condition takes 41, a row below
    // and an entry in the asset's class-name table.
    BEHIT_BY_GROUP_ID = 40,
};

constexpr auto EnumNames(ConditionType) {
    using E = ConditionType;
    return helpers::MakeEnumNames<E>("ConditionType", {
        {E::TARGET_IN_RANGE, "TARGET_IN_RANGE"},
        {E::TARGET_NOT_INRANGE, "TARGET_NOT_INRANGE"},
        {E::DURATION, "DURATION"},
        {E::TARGET_ON_AIR, "TARGET_ON_AIR"},
        {E::TARGET_ON_GROUND, "TARGET_ON_GROUND"},
        {E::OPPONENT_IN_THE_BACK, "OPPONENT_IN_THE_BACK"},
        {E::HAS_SKILL_CAN_EXCUTE, "HAS_SKILL_CAN_EXCUTE"},
        {E::TARGET_NEAR_EDGE, "TARGET_NEAR_EDGE"},
        {E::TARGET_RUN_AWAY, "TARGET_RUN_AWAY"},
        {E::DANGEROUS_AREA_BEFORE, "DANGEROUS_AREA_BEFORE"},
        {E::NEAR_EDGE, "NEAR_EDGE"},
        {E::TARGET_RUNNING, "TARGET_RUNNING"},
        {E::IN_DANGEROUS_AREA, "IN_DANGEROUS_AREA"},
        {E::FINISH_ALL_DANGEROUS_AREA, "FINISH_ALL_DANGEROUS_AREA"},
        {E::TARGET_BEING_KNOCKDOWN, "TARGET_BEING_KNOCKDOWN"},
        {E::USED_SKILL_IN_A_SHORT_TIME, "USED_SKILL_IN_A_SHORT_TIME"},
        {E::TARGET_IS_RANGER, "TARGET_IS_RANGER"},
        {E::TARGET_IS_IMMUNE, "TARGET_IS_IMMUNE"},
        {E::ON_AIR, "ON_AIR"},
        {E::TARGET_CAN_CAST_SKILL, "TARGET_CAN_CAST_SKILL"},
        {E::RATE, "RATE"},
        {E::CAN_CAST_SKILL, "CAN_CAST_SKILL"},
        {E::TARGET_EQUIP_SKILL, "TARGET_EQUIP_SKILL"},
        {E::COOLDOWN_SKILL_IS_SMALLER_THAN, "COOLDOWN_SKILL_IS_SMALLER_THAN"},
        {E::CAST_SKILL_SUCCESS, "CAST_SKILL_SUCCESS"},
        {E::TARGET_IS_INPUT_ATTACK, "TARGET_IS_INPUT_ATTACK"},
        {E::IN_DASH_STATE, "IN_DASH_STATE"},
        {E::REACT_TIME, "REACT_TIME"},
        {E::HAS_MODIFIER, "HAS_MODIFIER"},
        {E::TARGET_HIT_BY_SKILL, "TARGET_HIT_BY_SKILL"},
        {E::TARGET_RUN_TOWARD, "TARGET_RUN_TOWARD"},
        {E::TARGET_HEAD_HIGHER_THAN, "TARGET_HEAD_HIGHER_THAN"},
        {E::ON_CHANGE_TO_ARCANE_FORM, "ON_CHANGE_TO_ARCANE_FORM"},
        {E::ON_BACK_FROM_ARCANE_FORM, "ON_BACK_FROM_ARCANE_FORM"},
        {E::TARGET_IN_ARCANE_FORM, "TARGET_IN_ARCANE_FORM"},
        {E::EQUIP_SKILL, "EQUIP_SKILL"},
        {E::HAS_TARGET, "HAS_TARGET"},
        {E::ANY_TARGET_IN_RANGEX, "ANY_TARGET_IN_RANGEX"},
        {E::POINT_UNCHANGE, "POINT_UNCHANGE"},
        {E::HP_THRESHOLD, "HP_THRESHOLD"},
        {E::BEHIT_BY_GROUP_ID, "BEHIT_BY_GROUP_ID"},
    });
}

}  // namespace battle
