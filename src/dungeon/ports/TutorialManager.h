#pragma once

#include <cstdint>

namespace dungeon {

// The moments a tutorial group can wait for. The values are the ones the
// tutorial groups' stage tables name, so none may change; a key raised
// nowhere is still a valid value to register a stage for or to ask about.
enum class TutorialKey : int32_t {
    DUNGEON_START = 0,
    ENEMY_APPEAR = 1,
    SHOW_MAIN = 2,
    SHOW_NODE_INFO = 3,
    SHOW_WORLD_MAP = 4,
    SHOW_INVENTORY = 5,
    SHOW_EQUIPMENT_INFO_POPUP = 6,
    UPGRADE_EQUIPMENT_SUCCESS = 7,
    SHOW_ACHIEVEMENT_POPUP = 8,
    INVEST_ACTIVE_SKILL = 9,
    SHOW_SKILL_POPUP = 10,
    ENTER_STAGE = 11,
    REQUIRE_JUMP = 12,
    REQUIRE_DASH = 13,
    REQUIRE_SKILL = 14,
    SHOW_DUNGEON_WIN_POPUP = 15,
    CLEAR_STAGE = 16,
    REQUIRE_JUMP_ATTACK = 17,
    EQUIP_EQUIPMENT_SUCCESS = 18,
    FINISH_CLAIM_REWARD = 19,
    FINISH_EFFECT_DUNGEON_WIN = 20,
    FINISH_CLIP = 21,
    FINISH_FADEOUT = 22,
    DUNGEON_WIN_ENABLE_BUTTON = 23,
    SPIDER_APPEAR_FINISH = 24,
    SPIDER_LOST_HP_1 = 25,
    SPIDER_FINISH_STEALTH = 26,
    CLEAR_ALL_ENEMY_AFTER_USE_SKILL = 27,
    SHOW_MASTERY = 28,
    TRAIN_MASTERY_SUCCESS = 29,
    SHOW_CHALLENGEMAP = 30,
    SHOW_ARENA_JOIN_SEASON_POPUP = 31,
    HIDE_JOIN_SEASON_POPUP = 32,
    SHOW_ARENA_SEASONAL_REWARD_POPUP = 33,
    HIDE_ARENA_SEASONAL_REWARD_POPUP = 34,
    SHOW_DUEL_ARENA = 35,
    SHOW_TRAIN_MASTERY_LAYOUT = 36,
    SHOW_BLOODY_TOWER = 37,
    SHOW_JOYSTICK = 38,
    MOVE_TO_POSITION = 39,
    COMPELTE_MOVE_TO_POSITION = 40,
    ENEMY_STAGE_1_WAVE_1_CLEAR = 41,
    ENEMY_STAGE_2_WAVE_1_CLEAR = 42,
    REACH_DASH_COMPLETE_POSITION = 43,
    ENEMY_STAGE_2_WAVE_2_CLEAR = 44,
    BOSS_CAST_SKILL_SPAWN_SPIDER = 45,
    FINISH_BOSS_BATTLE = 46,
    FINISH_FADEIN = 47,
    BOSS_STEALTH_ATTACK_FINISH = 48
};

// Routes tutorial keys to the tutorial groups.
class TutorialManager {
public:
    virtual ~TutorialManager() = default;

    // False when no tutorial group takes the key.
    virtual bool Dispatch(TutorialKey key) = 0;
    // Whether a tutorial group would run for the key, or a tutorial runs.
    virtual bool IsInTutorialWithKey(TutorialKey key) = 0;
    // Whether the current hero has completed the first dungeon's tutorial
    // group; a login sends a hero that has not into the tutorial battle.
    virtual bool IsCompleteFirstDungeon() { return false; }
    // Whether the current hero has completed the skill-learning group; the
    // skill screen holds its buttons back a moment while it has not.
    virtual bool IsCompleteLearnSkill() const { return true; }
    // Whether the current hero has completed the equipment-upgrade group;
    // the item panel holds its close back a moment while it has not.
    virtual bool IsCompleteUpgradeEquipment() const { return true; }
};

}  // namespace dungeon
