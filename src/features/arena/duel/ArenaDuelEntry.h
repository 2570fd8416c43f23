#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/arena/ArenaSignals.h"
#include "features/arena/api/ArenaCloudRecords.h"
#include "platform/inject/Command.h"

namespace battle {
struct ArenaModeParameter;
}
namespace dungeon {
struct SelectArenaRuneParameter;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class DuelArenaStaticData;
struct ArenaOnlineServices;

// The duel the entry found: the opponent's prepared snapshot, its tier and
// division from its stars, its MMR rank (champions only, else 0) and its
// character id.
struct EnterDuelArenaParameter {
    EnterDuelArenaParameter(std::shared_ptr<userdata::MainCharacterData> opponentData, userdata::ArenaTier tier,
                            userdata::ArenaDivision division, int32_t rank, std::string opponentId)
        : OpponentData(std::move(opponentData)), Tier(tier), Division(division), rank(rank), OpponentId(std::move(opponentId)) {}

    std::shared_ptr<userdata::MainCharacterData> OpponentData;
    userdata::ArenaTier Tier;
    userdata::ArenaDivision Division;
    int32_t rank;
    std::string OpponentId;
};

// What the duel's entry works with beside the arena's online services.
struct ArenaDuelServices {
    std::shared_ptr<const ArenaOnlineServices> online;
    // The stamina one duel costs.
    std::function<int32_t()> staminaRequire;
    // The debounced save of the account.
    std::function<void()> requestSave;
    // Makes another player's snapshot safe to fight, on the copy: equipment
    // stats and relics checked against the tables, levels clamped to them,
    // unknown pets and items dropped.
    std::function<void(userdata::MainCharacterData&)> guardSnapshot;
    // The arena tutorial's flag: read, then cleared.
    std::function<bool()> inTutorialArena;
    std::function<void()> clearTutorialArena;
    // The total experience of the hero's level; the hero's PVP loadout's empty
    // slots filled for its level.
    std::function<int32_t(const userdata::MainCharacterData&, int32_t level)> experienceOfLevel;
    std::function<void(userdata::MainCharacterData&)> generatePvpSkills;
    // A stand-in MMR rank for a champion whose rank query failed, drawn
    // from the menu generator.
    std::function<int32_t()> randomChampionRank;
    std::function<DuelArenaStaticData*()> duel;
    // Loads the battle scene with a duel of that parameter; a replay's
    // parameter carries its record, and its recorded runes come with it.
    std::function<void(std::shared_ptr<battle::ArenaModeParameter>, std::shared_ptr<const dungeon::SelectArenaRuneParameter>)>
        loadDuel;
    // The live duel's battle seed; none lets the load take one.
    std::function<std::optional<int32_t>()> battleSeed;
    // The daily quests' arena entry.
    std::function<void()> countDailyQuest;
    // The Christmas war's report of a won duel: 1 when the result shows a
    // win streak, else 0.
    std::function<void(int32_t bonusValue)> countWarWin;
    // The arena check of the season entry, which joins the season
    // when needed and opens the arena's screen.
    std::function<void()> openArena;
    // The error popup of a failed result: its one button, "BTN_ARENA", runs
    // the action.
    std::function<void(const std::string& text, std::function<void()> onClick)> showResultError;
    std::function<void(const std::string& text, float seconds)> showTimedTooltip;
};

// The duel button's entry: the stamina check, the opponent search, the
// snapshot read and its preparation, the champion's rank; then the duel is
// entered and its opponent written down (for the result, and for an
// interrupted duel the next arena check sends as lost).
class CheckEnterDuelArenaCmd final : public platform::inject::Command<> {
public:
    static constexpr int32_t kTutorialOpponentLevel = 10;

    CheckEnterDuelArenaCmd(std::shared_ptr<const ArenaDuelServices> services, std::shared_ptr<EnterDuelArenaSignal> enter);
    explicit CheckEnterDuelArenaCmd(const platform::inject::InjectionBinder& binder);
    void Execute() override;

    // The search's opponent: its snapshot read and prepared, then entered.
    void Enter(const FindOpponentResult& findOpponentResult);
    // In the arena tutorial the opponent fights at level 10 with a fresh PVP
    // loadout and no pet; the tutorial flag is cleared either way.
    void ModifyOpponentByTut(userdata::MainCharacterData& mainCharacterData);
    // Fills a never initialised adventure preset from the live skills, then
    // the guard, then the tutorial change.
    void PrepareOpponent(userdata::MainCharacterData& opponent);

private:
    void WithRank(const FindOpponentResult& found, std::shared_ptr<userdata::MainCharacterData> opponent, int32_t rank);
    void Fail(StatusCode status, const std::string& message);

    std::shared_ptr<const ArenaDuelServices> services_;
    std::shared_ptr<EnterDuelArenaSignal> enter_;
};

// Pays the duel's stamina (a hero short of it is refused with the tooltip),
// saves, uploads the hero's snapshot and loads the duel; then counts the
// daily quest, each step of its own.
class EnterDuelArenaCmd final : public platform::inject::Command<std::shared_ptr<const EnterDuelArenaParameter>> {
public:
    explicit EnterDuelArenaCmd(std::shared_ptr<const ArenaDuelServices> services) : services_(std::move(services)) {}
    explicit EnterDuelArenaCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const EnterDuelArenaParameter> parameter) override;

private:
    std::shared_ptr<const ArenaDuelServices> services_;
};

struct ArenaLeaderboardRowData;

// Plays a duel record again: the recorded heroes, the opponent's tier and
// division from the row's stars, its rank and id, the recorded seed, inputs,
// runes and result, the opponent passing the snapshot guard. False (nothing
// loaded) for a row without a replay.
bool PlayArenaReplay(const ArenaDuelServices& services, const ArenaLeaderboardRowData& row);

// Another player's snapshot whose adventure preset was never initialised
// takes its live skills as that preset.
void FillNeverInitialisedAdventurePreset(userdata::MainCharacterData& snapshot);

// Whether the hero's whole stamina covers the cost.
bool HasArenaStamina(userdata::MainCharacterData& hero, int32_t cost);

// The arena label of a tier and division: "gold_3"; "champion" alone.
std::string ArenaLabel(userdata::ArenaTier tier, userdata::ArenaDivision division);

}  // namespace features
