#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/input/BattleInputLine.h"
#include "platform/engine/Result.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/json/JsonFwd.h"

namespace app {

// The seed and the world-map node of a run; an input record opens with them.
struct RunIdentity {
    std::optional<int32_t> seed;
    std::optional<int32_t> node;

    friend bool operator==(const RunIdentity&, const RunIdentity&) = default;
};

// The game's own lines of an input script (`--script`), read beside the
// platform's taps, keys and drags:
//   {"seed": 7, "node": 1}   only as the first line: the run a record is of
//   {"tick": 310, "role": "m", "ActionType": 5, ...}   see battle::BattleInputLine
// A line of neither kind, or a bad one, fails the script's reading with
// the line's number.
class RunInputScript {
public:
    static constexpr const char* kSeed = "seed";
    static constexpr const char* kNode = "node";

    // For the platform's reading of the script, which fills this; this must
    // outlive the reading.
    platform::engine::ScriptedInput::OtherLineReader Reader();

    // The opening line's seed and node; none without one.
    const RunIdentity& Identity() const { return identity_; }
    // In tick order, the lines of a tick in their order in the script.
    const std::vector<battle::BattleInputLine>& BattleInput() const { return battleInput_; }

    // The opening line of a record of that run.
    static std::string OpeningLine(const RunIdentity& identity);

private:
    void Read(const platform::json::Json& line, bool first);

    RunIdentity identity_;
    std::vector<battle::BattleInputLine> battleInput_;
};

// The seed and node of the run: the options', else the script's. Fails
// naming both when an option and the script's opening line disagree.
platform::engine::Result<RunIdentity> ResolveRunIdentity(const RunIdentity& options, const RunIdentity& script);

}  // namespace app
