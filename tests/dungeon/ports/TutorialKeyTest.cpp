#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dungeon/ports/TutorialManager.h"

namespace GAME_FILE_LOCAL {

using dungeon::TutorialKey;

// The tutorial groups' stage tables name their keys by number: a key the
// game raises or asks under another number never reaches its stage (the
// hub's guide waited on 2 while the hub raised 1).
TEST(TutorialKeyTest, TheKeysTheGameRaisesOrAsksKeepTheNumbersTheStageTablesName) {
    struct Case {
        TutorialKey key;
        int32_t value;
    };
    const std::vector<Case> cases{
        {TutorialKey::DUNGEON_START, 0},
        {TutorialKey::ENEMY_APPEAR, 1},
        {TutorialKey::SHOW_MAIN, 2},
        {TutorialKey::SHOW_NODE_INFO, 3},
        {TutorialKey::SHOW_WORLD_MAP, 4},
        {TutorialKey::SHOW_INVENTORY, 5},
        {TutorialKey::ENTER_STAGE, 11},
        {TutorialKey::SHOW_DUNGEON_WIN_POPUP, 15},
        {TutorialKey::CLEAR_STAGE, 16},
        {TutorialKey::FINISH_EFFECT_DUNGEON_WIN, 20},
        {TutorialKey::DUNGEON_WIN_ENABLE_BUTTON, 23},
        {TutorialKey::SHOW_CHALLENGEMAP, 30},
        {TutorialKey::SHOW_BLOODY_TOWER, 37},
        {TutorialKey::BOSS_STEALTH_ATTACK_FINISH, 48},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<int32_t>(c.key), c.value);
}

}  // namespace GAME_FILE_LOCAL
