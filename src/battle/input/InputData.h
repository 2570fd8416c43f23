#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "battle/input/ActionType.h"
#include "battle/input/InputParameters.h"
#include "platform/json/FieldTable.h"

namespace battle {

// One executed input action of an arena duel, as the duel record keeps it:
// the frame, the action's value and its parameter as JSON text. The text
// names the fighter by its role (its tag, "m" for the player's hero), never
// by its entity id, which another run may number differently:
// {"role":"m","vectorX":0.5,"vectorY":0.0,"changeFaceDirection":true} for a
// stick move, {"role":"m"} for every other action.
struct InputData {
    // A replayed record: the action and its rebuilt parameter, or why the
    // record was refused.
    struct Replayed {
        ActionType actionType = ActionType::NONE;
        InputParameter parameter;
    };
    struct Decoding {
        std::optional<Replayed> action;
        std::string refusal;  // what is wrong with the record, when refused
    };

    InputData() = default;
    InputData(int32_t frame, ActionType actionType, const InputParameter& parameter, std::string_view role);

    // The record's action for the fighter of the given role, whose entity id
    // in this run is entityId. Refused: an action value outside 1..38, a
    // parameter that is not a JSON object, another role, a stick move
    // without a finite vector. The rebuilt parameter has no buffer frames:
    // every retry of a buffered action was recorded on its own.
    Decoding GetInputParameter(std::string_view role, int32_t entityId) const;

    static const platform::json::FieldTable<InputData>& JsonFields();

    int32_t frame = 0;
    int32_t actionType = 0;  // an ActionType value
    std::string parameter;
};

}  // namespace battle
