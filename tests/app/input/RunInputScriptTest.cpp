#include "app/input/RunInputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ScriptedInput.h"

namespace app {
namespace GAME_FILE_LOCAL {

using platform::engine::ScriptedInput;

// Reads the text as `game --script` does, the platform's lines and the
// game's together; the error of the reading, or empty.
std::string ReadingError(const std::string& text, RunInputScript& script) {
    return ScriptedInput::Parse(text, "run.jsonl", script.Reader()).ErrorMessage();
}

// Replayed input takes only the player's hero, actions 1 to 38 and finite
// vectors; every other line is refused with its number before anything
// runs.
TEST(RunInputScript, ABadLineIsRefusedNamingItsNumber) {
    struct Case {
        const char* label;
        std::string line;
        std::string message;  // after "Script 'run.jsonl' line 2 "
    };
    const Case cases[] = {
        {"another role", R"({"tick": 5, "role": "pet", "ActionType": 7})",
         R"(is for the role "pet": only the player's hero "m" takes scripted input)"},
        {"an entity id for a role", R"({"tick": 5, "role": 3, "ActionType": 7})", "needs a 'role'"},
        {"no role", R"({"tick": 5, "ActionType": 7})", "needs a 'role'"},
        {"an entity id as well", R"({"tick": 5, "role": "m", "ActionType": 7, "entityId": 3})",
         "has an unknown field 'entityId'"},
        {"action 0", R"({"tick": 5, "role": "m", "ActionType": 0})", "has the ActionType 0, which is no action (1 to 38)"},
        {"action 39", R"({"tick": 5, "role": "m", "ActionType": 39})", "has the ActionType 39, which is no action (1 to 38)"},
        {"a negative action", R"({"tick": 5, "role": "m", "ActionType": -1})",
         "has the ActionType -1, which is no action (1 to 38)"},
        {"an action by name", R"({"tick": 5, "role": "m", "ActionType": "ATTACK"})", "needs a whole 'ActionType' of 1 to 38"},
        {"no action", R"({"tick": 5, "role": "m"})", "needs a whole 'ActionType' of 1 to 38"},
        {"an infinite vector", R"({"tick": 5, "role": "m", "ActionType": 1, "vectorX": 1e999, "vectorY": 0})",
         "is not JSON"},
        {"a vector beyond a float", R"({"tick": 5, "role": "m", "ActionType": 1, "vectorX": 1, "vectorY": -1e39})",
         "has a 'vectorY' that is not a finite number"},
        {"NaN written as text", R"({"tick": 5, "role": "m", "ActionType": 1, "vectorX": "NaN", "vectorY": 0})",
         "needs the numbers 'vectorX' and 'vectorY' for a stick move"},
        {"NaN as a bare word", R"({"tick": 5, "role": "m", "ActionType": 1, "vectorX": NaN, "vectorY": 0})", "is not JSON"},
        {"a stick move without its vector", R"({"tick": 5, "role": "m", "ActionType": 1, "vectorX": 1})",
         "needs the numbers 'vectorX' and 'vectorY' for a stick move"},
        {"a vector on an attack", R"({"tick": 5, "role": "m", "ActionType": 7, "vectorX": 1, "vectorY": 0})",
         "has a stick vector, which only a stick move (ActionType 1) takes"},
        {"retries on a jump", R"({"tick": 5, "role": "m", "ActionType": 3, "bufferFrames": 9})",
         "has 'bufferFrames', which only a dash (ActionType 5) takes"},
        {"too many retries", R"({"tick": 5, "role": "m", "ActionType": 5, "bufferFrames": 1001})",
         "needs 'bufferFrames' of 0 to 1000"},
        {"a facing flag as text", R"({"tick": 5, "role": "m", "ActionType": 1, "vectorX": 1, "vectorY": 0, "changeFaceDirection": "no"})",
         "needs 'changeFaceDirection' true or false"},
        {"no tick", R"({"role": "m", "ActionType": 7})", "needs a whole 'tick' of 0 or more"},
        {"a negative tick", R"({"tick": -1, "role": "m", "ActionType": 7})", "needs a whole 'tick' of 0 or more"},
        {"a tick beyond counting", R"({"tick": 18446744073709551615, "role": "m", "ActionType": 7})",
         "needs a whole 'tick' of 0 or more"},
        {"bad JSON", R"({"tick": 5, "role": "m", "ActionType": 7)", "is not JSON"},
        {"no kind at all", R"({"tick": 5})", "needs exactly one of 'tap', 'key', 'drag' and 'ActionType'"},
        {"the run's seed after the first line", R"({"seed": 7, "node": 1})",
         "has the run's seed and node, which only the first line may have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunInputScript script;
        const std::string text = "{\"tick\": 1, \"tap\": \"UI/Pad/Attack\"}\n" + c.line + "\n" +
                                 R"({"tick": 9, "role": "m", "ActionType": 8})";
        EXPECT_EQ(ReadingError(text, script), "Script 'run.jsonl' line 2 " + c.message);
    }
}

// The opening line may come after blank lines, but before any other.
TEST(RunInputScript, TheOpeningLineNamesTheRunAndIsCheckedLikeAnyOther) {
    struct Case {
        const char* label;
        const char* line;
        std::string message;  // after "Script 'run.jsonl' line 2 "; empty: read
        RunIdentity identity;
    };
    const Case cases[] = {
        {"seed and node", R"({"seed": 7, "node": 2})", "", {7, 2}},
        {"a negative seed", R"({"seed": -5})", "", {-5, std::nullopt}},
        {"only the node", R"({"node": 3})", "", {std::nullopt, 3}},
        {"node 0", R"({"seed": 7, "node": 0})", "needs a whole 'node' of 1 to 2147483647", {}},
        {"a seed beyond 32 bits", R"({"seed": 4294967296})", "needs a whole 'seed' of -2147483648 to 2147483647", {}},
        {"a seed as text", R"({"seed": "7"})", "needs a whole 'seed' of -2147483648 to 2147483647", {}},
        {"something else as well", R"({"seed": 7, "hero": "1_1"})", "has an unknown field 'hero'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunInputScript script;
        const std::string error =
            ReadingError(std::string("\n") + c.line + "\n{\"tick\": 1, \"role\": \"m\", \"ActionType\": 7}", script);
        EXPECT_EQ(error, c.message.empty() ? "" : "Script 'run.jsonl' line 2 " + c.message);
        if (c.message.empty()) {
            EXPECT_EQ(script.Identity(), c.identity);
        }
    }
}

TEST(RunInputScript, BattleInputComesInTickOrderAndTheOtherLinesStayThePlatforms) {
    RunInputScript script;
    const auto steps = ScriptedInput::Parse(
        "{\"tick\": 20, \"role\": \"m\", \"ActionType\": 2}\n"
        "{\"tick\": 4, \"tap\": \"UI/Pad/Attack\"}\n"
        "{\"tick\": 10, \"role\": \"m\", \"ActionType\": 1, \"vectorX\": -1, \"vectorY\": 0.01}\n"
        "{\"tick\": 10, \"role\": \"m\", \"ActionType\": 3}\n"
        "{\"tick\": 6, \"key\": \"Escape\", \"down\": true}\n",
        "run.jsonl", script.Reader());
    ASSERT_TRUE(steps.Ok()) << steps.ErrorMessage();
    EXPECT_EQ(steps.Value().size(), 2u);
    std::vector<std::pair<int64_t, battle::ActionType>> read;
    for (const auto& line : script.BattleInput()) read.emplace_back(line.tick, line.actionType);
    EXPECT_EQ(read, (std::vector<std::pair<int64_t, battle::ActionType>>{{10, battle::ActionType::JOYSTICK_MOVE},
                                                                          {10, battle::ActionType::JUMP},
                                                                          {20, battle::ActionType::JOYSTICK_END}}));
    EXPECT_EQ(script.Identity(), RunIdentity{});
}

TEST(RunInputScript, TheRunTakesTheOptionsElseTheScriptsSeedAndNode) {
    struct Case {
        const char* label;
        RunIdentity options;
        RunIdentity script;
        std::string error;
        RunIdentity run;
    };
    const Case cases[] = {
        {"nothing given", {}, {}, "", {}},
        {"the script's", {}, {7, 2}, "", {7, 2}},
        {"the options'", {9, 1}, {}, "", {9, 1}},
        {"one from each", {9, std::nullopt}, {std::nullopt, 2}, "", {9, 2}},
        {"both agree", {7, 2}, {7, 2}, "", {7, 2}},
        {"the seeds differ", {8, std::nullopt}, {7, 1}, "the script is of seed 7, but --seed 8 was given", {}},
        {"the nodes differ", {std::nullopt, 2}, {7, 1}, "the script is of node 1, but --node 2 was given", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto run = ResolveRunIdentity(c.options, c.script);
        EXPECT_EQ(run.ErrorMessage(), c.error);
        if (run.Ok()) {
            EXPECT_EQ(run.Value(), c.run);
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace app
