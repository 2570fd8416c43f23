/*
 * Checks that one battle input survives the trip through its JSON line. Of() builds a line from a
 * tick, an action and its parameter, Write() turns it into text, Read() takes the parsed JSON
 * back, and ParameterFor() rebuilds the parameter for a given entity. The entity id is not part of
 * the line, so the reader has to supply it.
 */
#include "battle/input/BattleInputLine.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <variant>
#include <vector>

#include "platform/json/Json.h"

namespace battle {
namespace GAME_FILE_LOCAL {

BattleInputLine ReadText(const char* text) { return BattleInputLine::Read(platform::json::Parse(text)); }

// What the hero's controls send comes back from its line as it was sent:
// floats bit for bit (a replay must not drift by a rounding), the dash's
// retries and the stick's facing flag.
TEST(BattleInputLine, ALineWrittenReadsBackAsTheActionSent) {
    struct Case {
        const char* label;
        ActionType action;
        InputParameter parameter;
    };
    // The floats are chosen to be hard to print: 0.1f has no exact binary form, 0x3F7FFFFF is the
    // largest float below 1, and 1e-38f lies under the smallest normal float. A writer that used
    // too few digits would change their bits.
    const Case cases[] = {
        {"a stick move off the axes", ActionType::JOYSTICK_MOVE,
         JoyStickMoveParameter(4, {0.1f, -std::bit_cast<float>(0x3F7FFFFFu)}, false)},
        {"a tiny lift", ActionType::JOYSTICK_MOVE, JoyStickMoveParameter(4, {-1.0f, 1e-38f}, true)},
        {"a buffered dash", ActionType::DASH, DashParameter(4, 9)},
        {"a jump", ActionType::JUMP, JumpParameter(4)},
        {"the stick let go", ActionType::JOYSTICK_END, JoyStickMoveEndParameter(4)},
        {"the second ancient slot", ActionType::CAST_SKILL_ANCIENT_2, EmptyParameter(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const BattleInputLine sent = BattleInputLine::Of(310, c.action, c.parameter);
        const BattleInputLine read = BattleInputLine::Read(platform::json::Parse(sent.Write()));
        EXPECT_EQ(read, sent) << sent.Write();
        // The parameters were sent with entity 4 and are rebuilt for 77, so an id that leaked
        // through the line would show.
        const InputParameter rebuilt = read.ParameterFor(77);
        EXPECT_EQ(rebuilt.index(), c.parameter.index()) << "the kind of parameter the controls send";
        EXPECT_EQ(Common(rebuilt).entityId, 77) << "the hero of this run";
        EXPECT_EQ(Common(rebuilt).bufferFrames, Common(c.parameter).bufferFrames);
        // get_if gives null for the other kinds, so only the stick cases enter here. The std::get
        // below throws if the rebuilt parameter is of another kind.
        if (const auto* stick = std::get_if<JoyStickMoveParameter>(&c.parameter)) {
            const auto& again = std::get<JoyStickMoveParameter>(rebuilt);
            // Comparing bits is stricter than comparing floats, where 0.0 equals -0.0.
            EXPECT_EQ(std::bit_cast<uint32_t>(again.dir.x), std::bit_cast<uint32_t>(stick->dir.x));
            EXPECT_EQ(std::bit_cast<uint32_t>(again.dir.y), std::bit_cast<uint32_t>(stick->dir.y));
            EXPECT_EQ(again.changeFaceDirection, stick->changeFaceDirection);
        }
    }
}

// The entity id 3 appears in none of the lines. An attack leaves out bufferFrames altogether,
// while the stick move, built without a facing flag, still writes it out as true.
TEST(BattleInputLine, WritesOnlyTheFieldsOfItsAction) {
    EXPECT_EQ(BattleInputLine::Of(12, ActionType::ATTACK, EmptyParameter(3)).Write(),
              R"({"tick":12,"role":"m","ActionType":7})");
    EXPECT_EQ(BattleInputLine::Of(12, ActionType::DASH, DashParameter(3, 9)).Write(),
              R"({"tick":12,"role":"m","ActionType":5,"bufferFrames":9})");
    EXPECT_EQ(BattleInputLine::Of(12, ActionType::JOYSTICK_MOVE, JoyStickMoveParameter(3, {1.0f, 0.5f})).Write(),
              R"({"tick":12,"role":"m","ActionType":1,"vectorX":1.0,"vectorY":0.5,"changeFaceDirection":true})");
}

// A missing changeFaceDirection reads as true and a missing bufferFrames as 0. The vector may also
// be written with a JSON integer: 1 becomes 1.0f.
TEST(BattleInputLine, OptionalFieldsTakeTheControlsDefaults) {
    const BattleInputLine move = ReadText(R"({"tick": 0, "role": "m", "ActionType": 1, "vectorX": 1, "vectorY": 0.01})");
    EXPECT_TRUE(move.changeFaceDirection);
    EXPECT_EQ(move.vector, (platform::engine::Vector2{1.0f, 0.01f}));
    EXPECT_EQ(ReadText(R"({"tick": 3, "role": "m", "ActionType": 5})").bufferFrames, 0);
    EXPECT_EQ(ReadText(R"({"tick": 3, "role": "m", "ActionType": 38})").actionType,
              ActionType::CAST_SKILL_ANCIENT_2_RELEASE);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
