/*
 * Numbers the elements a tutorial pointer can address and gives each number a text name. The
 * numbers serve as slots in the anchor table, whose size is the count constant, while the names
 * let a template choose a kind as text. The enumerators, the count and the name list therefore
 * have to change together.
 */
#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace dungeon {

// The screen elements a tutorial pointer may point at. The battle's screens
// and the menus mark them alike, so the kinds live where both can name them.
enum class TutAnchorObject : int32_t {
    // The default of a TutAnchorView and the fallback given when its "kind" field is read. The
    // anchor table refuses it, so slot 0 stays empty and a view left at this kind registers
    // nothing.
    NONE = 0,
    BTN_ATTACK = 1,
    BTN_JOYSTICK = 2,
    BTN_OPEN_INVENTORY = 3,
    WEAPON_EQUIPPED = 4,
    BTN_UPGRADE_EQUIPMENT = 5,
    BTN_BACK = 6,
    BTN_ADVENTURE = 7,
    // The numbers do not follow the names: this node is 8, while BTN_NODE_1_2 and BTN_NODE_1_3 are
    // 32 and 33. Code must not reach one node's kind by adding to another's.
    BTN_NODE_1_1 = 8,
    BTN_NODE_START = 9,
    BTN_ACHIEVEMENT = 10,
    BTN_CLAIM_FRIST_ACHIEVEMENT = 11,
    BTN_SHOW_SKILL = 12,
    BTN_INVEST_POWER_RUNE = 13,
    BTN_RESET_SKILL = 14,
    BTN_DUNGEON_JUMP = 15,
    BTN_DUNGEON_DASH = 16,
    BTN_DUNGEON_SKILL = 17,
    BTN_LOBBY = 18,
    INVENTORY_HIGHEST_WEAPON = 19,
    BTN_EQUIP = 20,
    BTN_OPEN_MASTERY = 21,
    BTN_TRAIN_MASTERY = 22,
    BTN_CHALLENGEMAP = 23,
    BTN_DUEL_ARENA = 24,
    BTN_START_ARENA = 25,
    BTN_OPEN_SEASONAL_REWARD = 26,
    BTN_SELECT_MASTERY = 27,
    INVENTORY_RUNE = 28,
    BTN_SAVE_SKILL = 29,
    BTN_BLOODY_TOWER = 30,
    BTN_NEXT_DUNGEON = 31,
    BTN_NODE_1_2 = 32,
    BTN_NODE_1_3 = 33,
    BTN_BLOODYTOWER_START = 34,
    BTN_RAID_BOSS = 35,
    // The values run from 0 to 36 without gaps or repeats. A further kind would take 37 and raise
    // the count to 38; giving two kinds the same number would make them share one table slot,
    // where the later registration replaces the earlier.
    BTN_DUNGEON_SKILL_ULTIMATE = 36
};
// One more than the highest value, because NONE takes 0. TutAnchorTable uses it both as the
// array's size and as the exclusive upper bound of its range check, so a kind numbered 37 without
// raising this would be ignored by Set and read as null by Get, with no error to show why.
inline constexpr int32_t kTutAnchorObjectCount = 37;

// The parameter is unnamed because only its type matters: it selects the overload for this enum.
// Keeping the function in the enum's own namespace lets argument-dependent lookup find it from
// generic code elsewhere.
constexpr auto EnumNames(TutAnchorObject) {
    // Holds one pair for each enumerator, 37 in all, in ascending order. Each text repeats its
    // enumerator's spelling exactly, so renaming a kind means changing both here and in the
    // templates that name it.
    return helpers::MakeEnumNames<TutAnchorObject>("TutAnchorObject", {
                                                    {TutAnchorObject::NONE, "NONE"},
                                                    {TutAnchorObject::BTN_ATTACK, "BTN_ATTACK"},
                                                    {TutAnchorObject::BTN_JOYSTICK, "BTN_JOYSTICK"},
                                                    {TutAnchorObject::BTN_OPEN_INVENTORY, "BTN_OPEN_INVENTORY"},
                                                    {TutAnchorObject::WEAPON_EQUIPPED, "WEAPON_EQUIPPED"},
                                                    {TutAnchorObject::BTN_UPGRADE_EQUIPMENT, "BTN_UPGRADE_EQUIPMENT"},
                                                    {TutAnchorObject::BTN_BACK, "BTN_BACK"},
                                                    {TutAnchorObject::BTN_ADVENTURE, "BTN_ADVENTURE"},
                                                    {TutAnchorObject::BTN_NODE_1_1, "BTN_NODE_1_1"},
                                                    {TutAnchorObject::BTN_NODE_START, "BTN_NODE_START"},
                                                    {TutAnchorObject::BTN_ACHIEVEMENT, "BTN_ACHIEVEMENT"},
                                                    {TutAnchorObject::BTN_CLAIM_FRIST_ACHIEVEMENT, "BTN_CLAIM_FRIST_ACHIEVEMENT"},
                                                    {TutAnchorObject::BTN_SHOW_SKILL, "BTN_SHOW_SKILL"},
                                                    {TutAnchorObject::BTN_INVEST_POWER_RUNE, "BTN_INVEST_POWER_RUNE"},
                                                    {TutAnchorObject::BTN_RESET_SKILL, "BTN_RESET_SKILL"},
                                                    {TutAnchorObject::BTN_DUNGEON_JUMP, "BTN_DUNGEON_JUMP"},
                                                    {TutAnchorObject::BTN_DUNGEON_DASH, "BTN_DUNGEON_DASH"},
                                                    {TutAnchorObject::BTN_DUNGEON_SKILL, "BTN_DUNGEON_SKILL"},
                                                    {TutAnchorObject::BTN_LOBBY, "BTN_LOBBY"},
                                                    {TutAnchorObject::INVENTORY_HIGHEST_WEAPON, "INVENTORY_HIGHEST_WEAPON"},
                                                    {TutAnchorObject::BTN_EQUIP, "BTN_EQUIP"},
                                                    {TutAnchorObject::BTN_OPEN_MASTERY, "BTN_OPEN_MASTERY"},
                                                    {TutAnchorObject::BTN_TRAIN_MASTERY, "BTN_TRAIN_MASTERY"},
                                                    {TutAnchorObject::BTN_CHALLENGEMAP, "BTN_CHALLENGEMAP"},
                                                    {TutAnchorObject::BTN_DUEL_ARENA, "BTN_DUEL_ARENA"},
                                                    {TutAnchorObject::BTN_START_ARENA, "BTN_START_ARENA"},
                                                    {TutAnchorObject::BTN_OPEN_SEASONAL_REWARD, "BTN_OPEN_SEASONAL_REWARD"},
                                                    {TutAnchorObject::BTN_SELECT_MASTERY, "BTN_SELECT_MASTERY"},
                                                    {TutAnchorObject::INVENTORY_RUNE, "INVENTORY_RUNE"},
                                                    {TutAnchorObject::BTN_SAVE_SKILL, "BTN_SAVE_SKILL"},
                                                    {TutAnchorObject::BTN_BLOODY_TOWER, "BTN_BLOODY_TOWER"},
                                                    {TutAnchorObject::BTN_NEXT_DUNGEON, "BTN_NEXT_DUNGEON"},
                                                    {TutAnchorObject::BTN_NODE_1_2, "BTN_NODE_1_2"},
                                                    {TutAnchorObject::BTN_NODE_1_3, "BTN_NODE_1_3"},
                                                    {TutAnchorObject::BTN_BLOODYTOWER_START, "BTN_BLOODYTOWER_START"},
                                                    {TutAnchorObject::BTN_RAID_BOSS, "BTN_RAID_BOSS"},
                                                    {TutAnchorObject::BTN_DUNGEON_SKILL_ULTIMATE, "BTN_DUNGEON_SKILL_ULTIMATE"},
                                                });
}

// What a stage shows. Writes to type, RequireTouchToTarget and DisableMask
// are ignored by every kind; each answers them from its own fields.
}  // namespace dungeon
