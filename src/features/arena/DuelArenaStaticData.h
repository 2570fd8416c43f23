#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "features/arena/api/ArenaCloudRecords.h"

namespace dungeon {
struct SelectArenaRuneParameter;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// An arena opponent: its character id, hero snapshot, season progress and
// MMR rank; empty until an opponent search found one.
struct ArenaOpponentInfo {
    std::string opponentId;
    std::shared_ptr<const userdata::MainCharacterData> MainCharacterData;
    features::UserSeasonProgress UserSeasonProgress;
    int32_t rank = 0;
};

// The coming arena duel, filled by the duel's entry and read by the duel:
// its battle seed, the opponent and the runes chosen for it.
class DuelArenaStaticData final {
public:
    void SetRandomSeed(int32_t randomSeed) { battleRandomSeed = randomSeed; }
    int32_t GetRandomSeed() const { return battleRandomSeed; }
    // A new opponent clears the rune choice.
    void SetOpponent(ArenaOpponentInfo opponent) {
        opponentInfo = std::move(opponent);
        selectArenaRuneParameter.reset();
    }
    const ArenaOpponentInfo& GetArenaOpponentInfo() const { return opponentInfo; }
    void SetArenaRune(std::shared_ptr<const dungeon::SelectArenaRuneParameter> parameter) {
        selectArenaRuneParameter = std::move(parameter);
    }
    // The player's hero as it entered the duel, for the duel's replay.
    void SetEnteredHero(std::shared_ptr<const userdata::MainCharacterData> hero) { enteredHero = std::move(hero); }
    const std::shared_ptr<const userdata::MainCharacterData>& GetEnteredHero() const { return enteredHero; }
    // The recorded result of the replay about to play or playing; none for
    // a live duel.
    void SetReplayResult(std::optional<dungeon::ArenaResultData> result) { replayResult = std::move(result); }
    const std::optional<dungeon::ArenaResultData>& GetReplayResult() const { return replayResult; }
    // Null until runes are chosen for the current opponent.
    const std::shared_ptr<const dungeon::SelectArenaRuneParameter>& GetRuneParameter() const {
        return selectArenaRuneParameter;
    }

private:
    int32_t battleRandomSeed = 0;
    ArenaOpponentInfo opponentInfo;
    std::shared_ptr<const dungeon::SelectArenaRuneParameter> selectArenaRuneParameter;
    std::optional<dungeon::ArenaResultData> replayResult;
    std::shared_ptr<const userdata::MainCharacterData> enteredHero;
};

}  // namespace features
