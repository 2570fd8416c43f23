#pragma once

#include <cstdint>
#include <string>

#include "battle/input/ActionType.h"
#include "battle/input/InputParameters.h"
#include "platform/engine/Vector2.h"
#include "platform/json/JsonFwd.h"

namespace battle {

// One action of the player's hero in an input script or an input record, a
// JSON line beside the script's taps, keys and drags, with the names of the
// arena's replay record:
//   {"tick": 310, "role": "m", "ActionType": 1, "vectorX": 1, "vectorY": 0.01,
//    "changeFaceDirection": true}
//   {"tick": 320, "role": "m", "ActionType": 5, "bufferFrames": 9}
// "tick" is when it is sent (a loop tick in the game); "role" the fighter's
// role, and only the player's hero ("m") takes scripted input, for entity
// ids differ from run to run; "ActionType" an action value, 1 to 38. Only a
// stick move (1) has the finite "vectorX" and "vectorY" and may have
// "changeFaceDirection" (default true); only a dash (5) may have
// "bufferFrames" (0 to 1000, default 0).
struct BattleInputLine {
    // The keys that tell a battle-input line from the script's other lines.
    static bool IsBattleInputLine(const platform::json::Json& line);
    // The action of the line. Throws platform::Error saying what is wrong:
    // no object, another role, no action value, a vector that is missing,
    // not finite or given to another action, an unknown field.
    static BattleInputLine Read(const platform::json::Json& line);
    // An action the hero's controls sent, as a line at that tick.
    static BattleInputLine Of(int64_t tick, ActionType actionType, const InputParameter& parameter);

    // One JSON line, without its end; Read gives the same line back, floats
    // bit for bit.
    std::string Write() const;
    // The action's parameter for the hero, whose id is entityId in this run.
    InputParameter ParameterFor(int32_t entityId) const;

    friend bool operator==(const BattleInputLine&, const BattleInputLine&) = default;

    int64_t tick = 0;
    ActionType actionType = ActionType::NONE;
    platform::engine::Vector2 vector{};  // a stick move's direction
    bool changeFaceDirection = true;     // a stick move's
    int32_t bufferFrames = 0;            // a dash's retries
};

}  // namespace battle
