#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/input/HeardTouch.h"
#include "app/run/RunEntry.h"
#include "battle/input/BattleInputLine.h"
#include "platform/engine/Result.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/json/JsonFwd.h"

namespace app {

// The seed of a run and what it entered; an input record opens with them.
struct RunIdentity {
    std::optional<int32_t> seed;
    // None: the player (or the script) walks from the hub and enters what
    // the screens offer.
    std::optional<RunEntry> entry;
    // The entry was walked to from the hub (a record's taps walk there
    // again), not entered straight from the title.
    bool fromHub = false;

    friend bool operator==(const RunIdentity&, const RunIdentity&) = default;
};

// The game's own lines of an input script (`--script`), read beside the
// platform's taps, keys and drags:
//   {"seed": 7, "mode": "tower", "floor": 2, "from": "title"}   only as the
//        first line: the run a record is of (see OpeningLine)
//   {"tick": 310, "role": "m", "ActionType": 5, ...}   see battle::BattleInputLine
//   {"tick": 237, "heard": "press", "path": "..."}   see HeardTouch
//   {"ended": 9856}   a record's last line: the recorded run ended at that
//        tick, and a run playing the record as a script goes on to it
// A line of neither kind, or a bad one, fails the script's reading with
// the line's number.
class RunInputScript {
public:
    static constexpr const char* kSeed = "seed";
    static constexpr const char* kMode = "mode";
    static constexpr const char* kNode = "node";
    static constexpr const char* kFloor = "floor";
    static constexpr const char* kChallenge = "challenge";
    static constexpr const char* kRaid = "raid";
    static constexpr const char* kRounds = "rounds";
    static constexpr const char* kFrom = "from";
    static constexpr const char* kArena = "arena";
    static constexpr const char* kTier = "tier";
    static constexpr const char* kDivision = "division";
    static constexpr const char* kRank = "rank";
    static constexpr const char* kEnded = "ended";

    // For the platform's reading of the script, which fills this; this must
    // outlive the reading.
    platform::engine::ScriptedInput::OtherLineReader Reader();

    // The opening line's seed and entry; none without one.
    const RunIdentity& Identity() const { return identity_; }
    // In tick order, the lines of a tick in their order in the script.
    const std::vector<battle::BattleInputLine>& BattleInput() const { return battleInput_; }
    // In tick order, likewise.
    const std::vector<HeardTouch>& HeardTouches() const { return heardTouches_; }
    // The tick the recorded run ended at; none in a script not recorded.
    std::optional<int64_t> EndedAt() const { return endedAt_; }
    // A record's last line, for a run that ended at the tick.
    static std::string EndedLine(int64_t tick);

    // The opening line of a record of that run: its seed, and what it
    // entered by mode, with where from:
    //   {"seed": 7, "mode": "node", "node": 3, "from": "title"}
    //   {"seed": 7, "mode": "tower", "floor": 2, "from": "title"}
    //   {"seed": 7, "mode": "daily", "challenge": 1, "rounds": [11, 25], "from": "hub"}
    //   {"seed": 7, "arena": "/x/rival.json", "tier": "GOLD", "division": 3, "rank": 0}
    //        an arena duel, entered from the title, against the opponent
    //        whose hero snapshot the file holds (a relative file is looked
    //        for in the current folder, then in the game's folder); the
    //        tier, division and rank are GOLD, 3 and 0 unless given
    //   {"seed": 7, "mode": "raid", "raid": 601, "from": "hub"}
    //   {"seed": 7}   a run that entered nothing
    // The first records' {"seed": 7, "node": 3} reads as node 3 entered
    // from the title.
    static std::string OpeningLine(const RunIdentity& identity);

private:
    void Read(const platform::json::Json& line, bool first);
    void ReadOpening(const platform::json::Json& line);

    RunIdentity identity_;
    std::vector<battle::BattleInputLine> battleInput_;
    std::vector<HeardTouch> heardTouches_;
    std::optional<int64_t> endedAt_;
};

// The seed and entry of the run: the options', else the script's. Fails
// naming both when an option and the script's opening line disagree: another
// seed, another mode or entry, or a direct entry for a record of a run that
// walked from the hub.
platform::engine::Result<RunIdentity> ResolveRunIdentity(const RunIdentity& options, const RunIdentity& script);

// Why the replay of a record that walked from the hub is not the run it
// recorded: it entered another battle (or the same daily challenge with
// other rounds). Empty when it is, or when nothing was entered (the run
// stopped before, or the record names no entry).
std::string ReplayMismatch(const RunIdentity& recorded, const std::optional<RunEntry>& entered);

}  // namespace app
