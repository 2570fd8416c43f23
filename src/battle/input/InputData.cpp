/*
 * Packs an executed action into a record with its parameter as JSON text, and unpacks it for a
 * replay. The constructor writes the role and, for a stick move, the vector and face flag;
 * GetInputParameter checks these and rebuilds the parameter with the current run's entity id. The
 * faults it checks for come back as a refusal in the Decoding, not as an exception, so the caller
 * can go on to the next record.
 */
#include "battle/input/InputData.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/Error.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"

namespace battle {
namespace {

constexpr std::string_view kParameterRoleKey = "role";
constexpr std::string_view kParameterVectorXKey = "vectorX";
constexpr std::string_view kParameterVectorYKey = "vectorY";
constexpr std::string_view kParameterChangeFaceKey = "changeFaceDirection";

// The stick component under the key as a float, when it is a finite number.
std::optional<float> ParameterStickComponent(const platform::json::Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number()) return std::nullopt;
    // Narrowed before the finite test, since a double such as 1e39 is finite but does not fit a
    // float.
    const auto value = static_cast<float>(found->get<double>());
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// The empty action is what marks a record as refused; the text only gives the reason.
InputData::Decoding InputDataRefused(std::string refusal) { return {std::nullopt, std::move(refusal)}; }

}  // namespace

InputData::InputData(int32_t frame, ActionType actionType, const InputParameter& parameter, std::string_view role)
    : frame(frame), actionType(static_cast<int32_t>(actionType)) {
    platform::json::Json text = platform::json::Json::object();
    text[kParameterRoleKey] = role;
    if (actionType == ActionType::JOYSTICK_MOVE) {
        // A stick move with another kind of parameter is recorded with its role alone, and
        // GetInputParameter later refuses it for lack of a vector.
        if (const auto* stick = std::get_if<JoyStickMoveParameter>(&parameter)) {
            text[kParameterVectorXKey] = static_cast<double>(stick->dir.x);
            text[kParameterVectorYKey] = static_cast<double>(stick->dir.y);
            text[kParameterChangeFaceKey] = stick->changeFaceDirection;
        }
    }
    this->parameter = platform::json::Dump(text);
}

InputData::Decoding InputData::GetInputParameter(std::string_view role, int32_t entityId) const {
    // The action is stored as a plain integer that may come from a file, so it is checked before
    // the cast to ActionType below.
    if (!ActionTypes::IsAction(actionType)) {
        return InputDataRefused(fmt::format("has action type {0}, which is no action", actionType));
    }
    platform::json::Json text;
    try {
        text = platform::json::Parse(parameter);
    } catch (const platform::Error&) {
        return InputDataRefused("has a parameter that is not JSON");
    }
    if (!text.is_object()) return InputDataRefused("has a parameter that is not a JSON object");
    const auto recordedRole = text.find(kParameterRoleKey);
    if (recordedRole == text.end() || !recordedRole->is_string() || recordedRole->get_ref<const std::string&>() != role) {
        return InputDataRefused("is for another fighter than the player's hero");
    }
    const auto action = static_cast<ActionType>(actionType);
    // For other actions the text serves only to check the role; stick fields in it are ignored.
    if (action != ActionType::JOYSTICK_MOVE) return {Replayed{action, EmptyParameter(entityId)}, {}};

    const auto x = ParameterStickComponent(text, kParameterVectorXKey);
    const auto y = ParameterStickComponent(text, kParameterVectorYKey);
    if (!x || !y) return InputDataRefused("has no finite stick vector");
    bool changeFaceDirection = true;
    if (const auto changeFace = text.find(kParameterChangeFaceKey); changeFace != text.end()) {
        if (!changeFace->is_boolean()) return InputDataRefused("has a changeFaceDirection that is not true or false");
        changeFaceDirection = changeFace->get<bool>();
    }
    return {Replayed{action, JoyStickMoveParameter(entityId, {*x, *y}, changeFaceDirection)}, {}};
}

const platform::json::FieldTable<InputData>& InputData::JsonFields() {
    // The quoted names are the keys of the stored records, and "ActionType" differs from its
    // member's name. Changing one would break the match with records already written.
    static const auto table = platform::json::FieldTable<InputData>("InputData")
                                  .Field("frame", &InputData::frame)
                                  .Field("ActionType", &InputData::actionType)
                                  .Field("parameter", &InputData::parameter);
    return table;
}

}  // namespace battle
