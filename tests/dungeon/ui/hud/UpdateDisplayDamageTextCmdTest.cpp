/*
 * Runs the damage-text command on a board that holds a battle's entity world and on an empty
 * board, checking that Execute carries the stored setting into the battle's system and does not
 * throw without a battle.
 */
#include <gtest/gtest.h>

#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/hud/UpdateDisplayDamageTextCmd.h"
#include "helpers/PlayerPrefsX.h"
#include "support/battle/DamageTestWorld.h"

namespace GAME_FILE_LOCAL {

TEST(UpdateDisplayDamageTextCmdTest, TheRunningBattleReadsTheSettingAgain) {
    battle::testing::DamageTestWorld battle;
    dungeon::DungeonService board;
    board.SetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD, &battle.world);
    dungeon::UpdateDisplayDamageTextCmd command(board);
    // True comes before false, so the second pass shows that Execute also lifts the flag it set in
    // the first.
    for (const bool hidden : {true, false}) {
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::DISABLE_DAMAGE_TEXT, hidden);
        command.Execute();
        EXPECT_EQ(battle.system->IsDisableDamageText(), hidden);
    }
}

TEST(UpdateDisplayDamageTextCmdTest, OutsideABattleNothingHappens) {
    dungeon::DungeonService board;
    dungeon::UpdateDisplayDamageTextCmd command(board);
    EXPECT_NO_THROW(command.Execute());
}

}  // namespace GAME_FILE_LOCAL
