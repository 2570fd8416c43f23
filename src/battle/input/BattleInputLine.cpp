/*
 * Turns one JSON line of scripted input into a checked action and back again. Read throws at the
 * first fault and looks at the field names before the values; Write emits the fields that Read
 * accepts for the action at hand. Of builds a line from an action and its parameter, and
 * ParameterFor does the reverse for the entity id of the current run. The action type decides
 * which fields count: vector and face flag belong to the stick move, buffer frames to the dash,
 * and elsewhere Read and Of leave them at their defaults.
 */
#include "battle/input/BattleInputLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <variant>

#include "battle/BattleUtils.h"
#include "platform/Error.h"
#include "platform/engine/loop/MainLoop.h"
#include "platform/json/Json.h"

namespace battle {
namespace {

using platform::json::Json;

constexpr std::string_view kTick = "tick";
constexpr std::string_view kRole = "role";
constexpr std::string_view kActionType = "ActionType";
constexpr std::string_view kVectorX = "vectorX";
constexpr std::string_view kVectorY = "vectorY";
constexpr std::string_view kChangeFace = "changeFaceDirection";
constexpr std::string_view kBufferFrames = "bufferFrames";
// Read refuses every key outside this list, so a new field has to be added here as well as to Read
// and Write.
constexpr std::array kKnownKeys{kTick, kRole, kActionType, kVectorX, kVectorY, kChangeFace, kBufferFrames};
constexpr int64_t kMostBufferFrames = 1000;

// The texts start with a verb and do not say which line they are about, so a catcher has to add
// that. As this never returns, callers may use the value they have just checked without an else
// branch.
[[noreturn]] void Refuse(std::string_view what) { throw platform::Error(std::string(what)); }

// A whole number in [low, high] under the key, or the refusal.
int64_t WholeNumber(const Json& line, std::string_view key, int64_t low, int64_t high, std::string_view refusal) {
    const auto found = line.find(key);
    // A number that is not stored as an integer is refused, not rounded.
    if (found == line.end() || !found->is_number_integer()) Refuse(refusal);
    // Large unsigned values do not fit the signed reading.
    if (found->is_number_unsigned() && found->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) Refuse(refusal);
    const auto value = found->get<int64_t>();
    // Both ends are allowed: with 0 and 1000 as the bounds, 1000 passes and 1001 is refused.
    if (value < low || value > high) Refuse(refusal);
    return value;
}

float StickComponent(const Json& line, std::string_view key) {
    const auto found = line.find(key);
    if (found == line.end() || !found->is_number()) {
        Refuse(fmt::format("needs the numbers '{0}' and '{1}' for a stick move", kVectorX, kVectorY));
    }
    // The finite test has to follow the narrowing: 1e39 is a finite double, but too large for a
    // float, where IEEE arithmetic makes it infinity.
    const auto value = static_cast<float>(found->get<double>());
    if (!std::isfinite(value)) Refuse(fmt::format("has a '{0}' that is not a finite number", key));
    return value;
}

}  // namespace

// Either key is enough, so a line with a role but no action still counts as battle input and gets
// its precise refusal from Read.
bool BattleInputLine::IsBattleInputLine(const Json& line) {
    return line.is_object() && (line.contains(kActionType) || line.contains(kRole));
}

BattleInputLine BattleInputLine::Read(const Json& line) {
    if (!line.is_object()) Refuse("is not a JSON object");
    // Without this check a misspelt optional key, say "bufferFrame", would go unnoticed and the
    // dash would run with the default of 0.
    for (const auto& [key, value] : line.items()) {
        if (std::find(kKnownKeys.begin(), kKnownKeys.end(), key) == kKnownKeys.end()) {
            Refuse(fmt::format("has an unknown field '{0}'", key));
        }
    }
    BattleInputLine read;
    read.tick = WholeNumber(line, kTick, 0, platform::engine::MainLoop::kMaxTicks,
                            fmt::format("needs a whole 'tick' of 0 to {0}", platform::engine::MainLoop::kMaxTicks));
    const auto role = line.find(kRole);
    if (role == line.end() || !role->is_string()) Refuse("needs a 'role'");
    if (role->get_ref<const std::string&>() != BattleUtils::MAIN_CHARACTER_TAG) {
        Refuse(fmt::format("is for the role {0}: only the player's hero \"{1}\" takes scripted input", role->dump(),
                           BattleUtils::MAIN_CHARACTER_TAG));
    }
    const auto action = line.find(kActionType);
    // Gives an integer that is no action a message with its value. A missing or non-integer value
    // falls through to WholeNumber, which also guards the cast by comparing all 64 bits:
    // 4294967297 narrows to 1 here, but is still out of range there.
    if (action != line.end() && action->is_number_integer() && !ActionTypes::IsAction(action->get<int32_t>())) {
        Refuse(fmt::format("has the ActionType {0}, which is no action (1 to 38)", action->dump()));
    }
    read.actionType = static_cast<ActionType>(WholeNumber(line, kActionType, ActionTypes::kFirst, ActionTypes::kLast,
                                                          "needs a whole 'ActionType' of 1 to 38"));
    const bool stickMove = read.actionType == ActionType::JOYSTICK_MOVE;
    if (stickMove) {
        read.vector = {StickComponent(line, kVectorX), StickComponent(line, kVectorY)};
        // An absent key leaves the member's default of true.
        if (const auto changeFace = line.find(kChangeFace); changeFace != line.end()) {
            if (!changeFace->is_boolean()) Refuse(fmt::format("needs '{0}' true or false", kChangeFace));
            read.changeFaceDirection = changeFace->get<bool>();
        }
    } else if (line.contains(kVectorX) || line.contains(kVectorY) || line.contains(kChangeFace)) {
        Refuse("has a stick vector, which only a stick move (ActionType 1) takes");
    }
    if (line.contains(kBufferFrames)) {
        // Tested before the value, so a jump with 5000 buffer frames is told about the wrong
        // action, not about the range.
        if (read.actionType != ActionType::DASH) Refuse("has 'bufferFrames', which only a dash (ActionType 5) takes");
        read.bufferFrames = static_cast<int32_t>(
            WholeNumber(line, kBufferFrames, 0, kMostBufferFrames, "needs 'bufferFrames' of 0 to 1000"));
    }
    return read;
}

// Nothing is checked here: Read takes the written line back only if the tick, the vector and the
// buffer frames keep to its bounds.
BattleInputLine BattleInputLine::Of(int64_t tick, ActionType actionType, const InputParameter& parameter) {
    BattleInputLine line;
    line.tick = tick;
    line.actionType = actionType;
    // Both conditions are needed: a stick move that comes with another kind of parameter keeps the
    // default vector and face flag.
    if (const auto* stick = std::get_if<JoyStickMoveParameter>(&parameter); stick && actionType == ActionType::JOYSTICK_MOVE) {
        line.vector = stick->dir;
        line.changeFaceDirection = stick->changeFaceDirection;
    }
    if (actionType == ActionType::DASH) line.bufferFrames = Common(parameter).bufferFrames;
    return line;
}

std::string BattleInputLine::Write() const {
    Json line = Json::object();
    line[kTick] = tick;
    line[kRole] = BattleUtils::MAIN_CHARACTER_TAG;
    line[kActionType] = static_cast<int32_t>(actionType);
    if (actionType == ActionType::JOYSTICK_MOVE) {
        // A float's double is exact, and the double is written so that it
        // reads back the same.
        line[kVectorX] = static_cast<double>(vector.x);
        line[kVectorY] = static_cast<double>(vector.y);
        line[kChangeFace] = changeFaceDirection;
    }
    // Zero is left out because Read gives an absent key the same value; 9 is written and read back
    // as 9.
    if (actionType == ActionType::DASH && bufferFrames != 0) line[kBufferFrames] = bufferFrames;
    return platform::json::Dump(line);
}

// The result does not say which action it is for: a jump and its release give the same
// JumpParameter, so actionType has to travel beside it.
InputParameter BattleInputLine::ParameterFor(int32_t entityId) const {
    switch (actionType) {
        case ActionType::JOYSTICK_MOVE: return JoyStickMoveParameter(entityId, vector, changeFaceDirection);
        case ActionType::JOYSTICK_END: return JoyStickMoveEndParameter(entityId);
        case ActionType::JUMP:
        case ActionType::JUMP_RELEASE: return JumpParameter(entityId);
        case ActionType::DASH: return DashParameter(entityId, bufferFrames);
        default: return EmptyParameter(entityId);
    }
}

}  // namespace battle
