/*
 * Forwards the dungeon code's reads and writes of mode marks straight to the game's play state.
 * One object stands behind two interfaces, so code holding either of them works on the same
 * GameStaticData. No mark is copied here: a value set through this adapter lands in the shared
 * state at once, and a getter asks that state anew on each call.
 */
#pragma once

#include <cstdint>

#include "dungeon/ports/AdventurePlayState.h"
#include "dungeon/ports/ModePlayState.h"
#include "services/state/GameStaticData.h"

namespace app {

// The marks of every mode the game plays kept in the game's play state,
// which outlives every battle of the session.
class GameModePlayState final : public dungeon::ModePlayState, public dungeon::AdventurePlayState {
public:
    explicit GameModePlayState(GameStaticData& playState) : playState(playState) {}
    void SetCurrentBloodyDungeon(int32_t floorId) override { playState.SetCurrentBloodyDungeon(floorId); }
    int32_t GetCurrentDailyChallengeDungeon() override { return playState.GetCurrentDailyChallengeDungeon(); }
    void SetCurrentDailyChallengeDungeon(int32_t dungeonId) override { playState.SetCurrentDailyChallengeDungeon(dungeonId); }
    int32_t GetCurrentRaidDungeon() override { return playState.GetCurrentRaidDungeon(); }
    void SetCurrentRaidDungeon(int32_t roomId) override { playState.SetCurrentRaidDungeon(roomId); }
    int32_t BattleCount() override { return playState.BattleCount(); }
    void SetBattleCount(int32_t count) override { playState.SetBattleCount(count); }
    void SetCurrentAdventureDungeon(int32_t dungeonId) override { playState.SetCurrentAdventureDungeon(dungeonId); }

private:
    // Held by reference and not owned, so the play state must outlive this adapter.
    GameStaticData& playState;
};

}  // namespace app
