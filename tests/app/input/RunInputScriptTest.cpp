/*
 * Feeds short script texts through ScriptedInput::Parse with the reader of a RunInputScript, then
 * checks which lines are refused and what the script object holds afterwards: the run's identity,
 * its battle input, the heard touches and the end tick. The later tests take identities on:
 * ResolveRunIdentity joins the options with the script's opening line, and ReplayMismatch compares
 * the record with the battle its replay entered. Errors are compared as whole texts, so a change
 * to a message or a range has to be made in these tables as well.
 */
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
    // Parsing fills the script through its reader as a side effect; the platform's steps are
    // dropped here and only the message is kept. Each reading in these tests gets a new script, so
    // nothing from an earlier text can mix in.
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
    // Numbers can fail at different stages. 1e999 is too large even for a double and a bare NaN is
    // no JSON token, so both lines fail as JSON; -1e39 is a valid double but beyond a float's
    // largest value of about 3.4e38, so it reaches the check for finite vectors. For ticks,
    // 450359962738 is one past the last allowed, and 18446744073709551615 fits only an unsigned
    // 64-bit integer, so a conversion to a signed one before the range check could turn it into a
    // negative tick.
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
        {"no tick", R"({"role": "m", "ActionType": 7})", "needs a whole 'tick' of 0 to 450359962737"},
        {"a negative tick", R"({"tick": -1, "role": "m", "ActionType": 7})", "needs a whole 'tick' of 0 to 450359962737"},
        {"a tick beyond counting", R"({"tick": 18446744073709551615, "role": "m", "ActionType": 7})",
         "needs a whole 'tick' of 0 to 450359962737"},
        {"a tick past the loop's last", R"({"tick": 450359962738, "role": "m", "ActionType": 7})",
         "needs a whole 'tick' of 0 to 450359962737"},
        {"bad JSON", R"({"tick": 5, "role": "m", "ActionType": 7)", "is not JSON"},
        {"no kind at all", R"({"tick": 5})", "needs exactly one of 'tap', 'key', 'drag' and 'ActionType'"},
        {"the run's seed after the first line", R"({"seed": 7, "node": 1})",
         "has the run's seed and entry, which only the first line may have"},
        {"a record's mode after the first line", R"({"mode": "tower", "floor": 1, "from": "title"})",
         "has the run's seed and entry, which only the first line may have"},
        {"a heard touch of no kind", R"({"tick": 5, "heard": "hover", "path": "UI/Pad/Attack"})",
         R"(needs 'heard' of "press", "release", "click" or "drag")"},
        {"a heard touch without its path", R"({"tick": 5, "heard": "press"})", "needs the 'path' of the control heard"},
        {"a heard touch without its tick", R"({"heard": "click", "path": "UI/Pad/Attack"})",
         "needs a whole 'tick' of 0 to 450359962737"},
        {"a heard touch with more", R"({"tick": 5, "heard": "click", "path": "UI/Pad/Attack", "down": true})",
         "has an unknown field 'down'"},
        {"a negative end", R"({"ended": -4})", "needs a whole 'ended' tick of 0 to 450359962737"},
        {"an end as text", R"({"ended": "9856"})", "needs a whole 'ended' tick of 0 to 450359962737"},
        {"an end with more", R"({"ended": 90, "tick": 90})", "has more than the 'ended' tick of the recorded run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunInputScript script;
        // The tested line stands between two good ones. That shows that lines are counted from 1,
        // and that the case with the missing brace fails on its own line instead of running on
        // into the next. The tap ahead of it is also what makes the seed and mode cases too late
        // to be an opening line.
        const std::string text = "{\"tick\": 1, \"tap\": \"UI/Pad/Attack\"}\n" + c.line + "\n" +
                                 R"({"tick": 9, "role": "m", "ActionType": 8})";
        EXPECT_EQ(ReadingError(text, script), "Script 'run.jsonl' line 2 " + c.message);
    }
}

// The entries shared by the tests below. The number after the mode is that of the node, floor,
// challenge or raid room, and the list holds the rounds, which only the daily challenge fills.
// Changing a value here also changes the lines and messages expected in the tables.
const RunEntry kNode2{RunEntry::Mode::Node, 2, {}};
const RunEntry kFloor3{RunEntry::Mode::TowerFloor, 3, {}};
const RunEntry kChallenge1{RunEntry::Mode::DailyChallenge, 1, {11, 25, 31}};
// A duel has no number of its own, so it carries 0 there and is told by its opponent's file, tier,
// division and rank. The tier counts from BRONZE as 0, which makes 2 GOLD and 5 CHAMPION. GOLD,
// division 3 and rank 0 are also what a line with only the opponent's file reads as.
const RunEntry kGoldDuel{RunEntry::Mode::ArenaDuel, 0, {}, RunEntry::Duel{"rival.json", 2, 3, 0}};
const RunEntry kChampionDuel{RunEntry::Mode::ArenaDuel, 0, {}, RunEntry::Duel{"/x/champ.json", 5, 1, 12}};
const RunEntry kRaid601{RunEntry::Mode::RaidRoom, 601, {}};

// The opening line may come after blank lines, but before any other. It
// names the run's mode, what it entered and from where; the first records'
// line of a seed and a node is a node entered from the title.
TEST(RunInputScript, TheOpeningLineNamesTheRunAndIsCheckedLikeAnyOther) {
    struct Case {
        const char* label;
        const char* line;
        std::string message;  // after "Script 'run.jsonl' line 2 "; empty: read
        RunIdentity identity;
    };
    // In the expected identities a missing seed or entry is nullopt, not 0, so that the options
    // can still supply it; the last flag is true for a run walked to from the hub. A line that
    // names its mode must also say where it came from, and daily challenges and raid rooms accept
    // only the hub. A duel takes neither a mode nor a start. A division is refused with one of two
    // ranges: 0 is told "1 to 2147483647", 6 is told "1 to 5".
    const Case cases[] = {
        {"a first record's seed and node", R"({"seed": 7, "node": 2})", "", {7, kNode2, false}},
        {"a negative seed", R"({"seed": -5})", "", {-5, std::nullopt, false}},
        {"only the node", R"({"node": 2})", "", {std::nullopt, kNode2, false}},
        {"a node from the title", R"({"seed": 7, "mode": "node", "node": 2, "from": "title"})", "", {7, kNode2, false}},
        {"a node walked to from the hub", R"({"seed": 7, "mode": "node", "node": 2, "from": "hub"})", "",
         {7, kNode2, true}},
        {"a tower floor", R"({"seed": 7, "mode": "tower", "floor": 3, "from": "title"})", "", {7, kFloor3, false}},
        {"a daily challenge", R"({"seed": 7, "mode": "daily", "challenge": 1, "rounds": [11, 25, 31], "from": "hub"})",
         "", {7, kChallenge1, true}},
        {"an arena duel of the default rank", R"({"seed": 7, "arena": "rival.json"})", "", {7, kGoldDuel, false}},
        {"an arena duel against a champion",
         R"({"seed": 7, "arena": "/x/champ.json", "tier": "CHAMPION", "division": 1, "rank": 12})", "",
         {7, kChampionDuel, false}},
        {"a duel's tier that names none", R"({"arena": "rival.json", "tier": "WOOD"})",
         R"(needs a 'tier' of "BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND" or "CHAMPION")", {}},
        {"a duel's undefined tier", R"({"arena": "rival.json", "tier": "UNDIFINED"})",
         R"(needs a 'tier' of "BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND" or "CHAMPION")", {}},
        {"division 6", R"({"arena": "rival.json", "division": 6})", "needs a whole 'division' of 1 to 5", {}},
        {"division 0", R"({"arena": "rival.json", "division": 0})", "needs a whole 'division' of 1 to 2147483647", {}},
        {"a negative rank", R"({"arena": "rival.json", "rank": -1})", "needs a whole 'rank' of 0 to 2147483647", {}},
        {"no opponent file", R"({"arena": ""})", "needs the 'arena' opponent's hero file as a text", {}},
        {"an opponent that is no file name", R"({"arena": 3})", "needs the 'arena' opponent's hero file as a text", {}},
        {"a duel with a node as well", R"({"arena": "rival.json", "node": 1})", "has 'node', which an arena duel does not have",
         {}},
        {"a duel walked to", R"({"arena": "rival.json", "from": "hub"})", "has 'from', which an arena duel does not have", {}},
        {"a duel's rank without the duel", R"({"seed": 7, "node": 2, "tier": "GOLD"})",
         "has 'tier', which only an arena duel's line has", {}},
        {"a raid room", R"({"seed": 7, "mode": "raid", "raid": 601, "from": "hub"})", "", {7, kRaid601, true}},
        {"node 0", R"({"seed": 7, "node": 0})", "needs a whole 'node' of 1 to 2147483647", {}},
        {"a seed beyond 32 bits", R"({"seed": 4294967296})", "needs a whole 'seed' of -2147483648 to 2147483647", {}},
        {"a seed as text", R"({"seed": "7"})", "needs a whole 'seed' of -2147483648 to 2147483647", {}},
        {"something else as well", R"({"seed": 7, "hero": "1_1"})", "has an unknown field 'hero'", {}},
        {"a floor without its mode", R"({"seed": 7, "floor": 3})", "has 'floor', which only a record that names its 'mode' has",
         {}},
        {"an unknown mode", R"({"seed": 7, "mode": "arena", "node": 1, "from": "title"})",
         R"(needs a 'mode' of "node", "tower", "daily" or "raid")", {}},
        {"a raid room without its mode", R"({"seed": 7, "raid": 601})",
         "has 'raid', which only a record that names its 'mode' has", {}},
        {"a raid room with rounds", R"({"seed": 7, "mode": "raid", "raid": 601, "rounds": [1], "from": "hub"})",
         "has 'rounds', which only a daily challenge has", {}},
        {"a mode without what it entered", R"({"seed": 7, "mode": "tower", "from": "title"})",
         "needs a whole 'floor' of 1 to 2147483647", {}},
        {"another mode's entry", R"({"seed": 7, "mode": "tower", "floor": 3, "node": 1, "from": "title"})",
         R"(has 'node', which a record of mode "tower" does not have)", {}},
        {"rounds of a tower floor", R"({"seed": 7, "mode": "tower", "floor": 3, "rounds": [1], "from": "title"})",
         "has 'rounds', which only a daily challenge has", {}},
        {"a daily challenge without its rounds", R"({"seed": 7, "mode": "daily", "challenge": 1, "from": "hub"})",
         "needs the daily challenge's 'rounds', a list of at most 1000 ids", {}},
        {"a round that is no id", R"({"seed": 7, "mode": "daily", "challenge": 1, "rounds": [11, 0], "from": "hub"})",
         "needs a whole 'rounds' of 1 to 2147483647", {}},
        {"no start", R"({"seed": 7, "mode": "node", "node": 2})", R"(needs 'from' of "title" or "hub")", {}},
        {"another start", R"({"seed": 7, "mode": "node", "node": 2, "from": "map"})", R"(needs 'from' of "title" or "hub")",
         {}},
        {"a daily challenge from the title",
         R"({"seed": 7, "mode": "daily", "challenge": 1, "rounds": [11], "from": "title"})",
         "has a daily challenge 1 entered from the title, which only the hub's screens enter", {}},
        {"a raid room from the title", R"({"seed": 7, "mode": "raid", "raid": 601, "from": "title"})",
         "has a raid room 601 entered from the title, which only the hub's screens enter", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunInputScript script;
        // The blank line in front makes the opening line number 2, so blank lines count in the
        // numbering although they do not use up the opening line's place. The battle line behind
        // it shows that reading goes on normally after an opening line.
        const std::string error =
            ReadingError(std::string("\n") + c.line + "\n{\"tick\": 1, \"role\": \"m\", \"ActionType\": 7}", script);
        EXPECT_EQ(error, c.message.empty() ? "" : "Script 'run.jsonl' line 2 " + c.message);
        // A refused case leaves its identity empty in the table, and what the script holds after
        // an error is not compared.
        if (c.message.empty()) {
            EXPECT_EQ(script.Identity(), c.identity);
        }
    }
}

// What a record opens with reads back as the run it was written for.
TEST(RunInputScript, TheOpeningLineOfARecordReadsBackAsItsRun) {
    // The list has an entry of each mode, a negative seed, node 2 both from the title and from the
    // hub, and a run with a seed but no entry, which must read back without one.
    const RunIdentity runs[] = {
        {7, kNode2, false}, {7, kNode2, true}, {-3, kFloor3, false}, {7, kChallenge1, true}, {7, kRaid601, true},
        {7, std::nullopt, false}, {7, kGoldDuel, false}, {7, kChampionDuel, false},
    };
    for (const RunIdentity& run : runs) {
        const std::string line = RunInputScript::OpeningLine(run);
        SCOPED_TRACE(line);
        RunInputScript script;
        ASSERT_EQ(ReadingError(line, script), "");
        EXPECT_EQ(script.Identity(), run);
    }
    // The round trip alone would still pass if writer and reader changed together. These literal
    // lines pin the field names, their order and the spacing, and show that a duel's default tier,
    // division and rank are written out in full.
    EXPECT_EQ(RunInputScript::OpeningLine({7, kFloor3, false}), R"({"seed":7,"mode":"tower","floor":3,"from":"title"})");
    EXPECT_EQ(RunInputScript::OpeningLine({7, kGoldDuel, false}),
              R"({"seed":7,"arena":"rival.json","tier":"GOLD","division":3,"rank":0})");
    EXPECT_EQ(RunInputScript::OpeningLine({7, kRaid601, true}), R"({"seed":7,"mode":"raid","raid":601,"from":"hub"})");
}

// The ticks stand in the file as 20, 4, 10, 10, 6. The three battle lines must come out as 10, 10,
// 20, and the two at tick 10 must keep the file's order, the move before the jump, so the ordering
// has to be stable.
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
    // Of the five lines only the tap and the key remain as platform steps; the three with an
    // ActionType go to the script.
    EXPECT_EQ(steps.Value().size(), 2u);
    std::vector<std::pair<int64_t, battle::ActionType>> read;
    // Only the tick and the action are compared; the stick's vector is not.
    for (const auto& line : script.BattleInput()) read.emplace_back(line.tick, line.actionType);
    EXPECT_EQ(read, (std::vector<std::pair<int64_t, battle::ActionType>>{{10, battle::ActionType::JOYSTICK_MOVE},
                                                                          {10, battle::ActionType::JUMP},
                                                                          {20, battle::ActionType::JOYSTICK_END}}));
    // Without an opening line the identity stays at its default, which ResolveRunIdentity takes as
    // asking for nothing.
    EXPECT_EQ(script.Identity(), RunIdentity{});
}

// A record's heard touches come in tick order and write back as they read;
// its last line gives the tick its run ended at.
TEST(RunInputScript, ARecordsHeardTouchesAndItsEndReadBack) {
    // The touches are written out of order on purpose: ticks 240, 12, 240, 13 must read back as
    // items 1, 3, 0, 2. The release and the click share tick 240 and keep the order in which they
    // were written.
    const HeardTouch touches[] = {
        {240, HeardTouch::Kind::Release, "UI/Pad/Stick"},
        {12, HeardTouch::Kind::Press, "UI/Pad/Stick"},
        {240, HeardTouch::Kind::Click, "UI/Pad/Attack"},
        {13, HeardTouch::Kind::Drag, "UI/Pad/Stick"},
    };
    std::string text;
    for (const HeardTouch& touch : touches) text += touch.Write() + "\n";
    // The end is a line of its own, not taken from the last touch: the touches stop at 240 while
    // the run ended at 9856.
    text += RunInputScript::EndedLine(9856);
    RunInputScript script;
    ASSERT_EQ(ReadingError(text, script), "");
    EXPECT_EQ(script.HeardTouches(), (std::vector<HeardTouch>{touches[1], touches[3], touches[0], touches[2]}));
    EXPECT_EQ(script.EndedAt(), std::optional<int64_t>(9856));
    // The exact text pins the written form, which reading back what was just written would not.
    EXPECT_EQ(touches[0].Write(), R"({"tick":240,"heard":"release","path":"UI/Pad/Stick"})");

    RunInputScript handWritten;
    ASSERT_EQ(ReadingError(R"({"tick": 4, "tap": "UI/Pad/Attack"})", handWritten), "");
    EXPECT_EQ(handWritten.EndedAt(), std::nullopt) << "a script not recorded has no end of its own";
}

// A record plays the run it names; an option may repeat what it names but
// not ask for another seed, another mode, another entry, or a direct entry
// where the record walked from the hub.
TEST(RunInputScript, TheRunTakesTheOptionsElseTheScriptsSeedAndEntry) {
    // These differ from kNode2 and kFloor3 only in their number, so the table can set a clash of
    // numbers within one mode apart from a clash of modes.
    const RunEntry node1{RunEntry::Mode::Node, 1, {}};
    const RunEntry floor1{RunEntry::Mode::TowerFloor, 1, {}};
    // Either the error is empty and the run is what both sides together give, or the error is set
    // and the run is left unused.
    struct Case {
        const char* label;
        RunIdentity options;
        RunIdentity script;
        std::string error;
        RunIdentity run;
    };
    // Seed and entry are settled separately: options with only seed 9 and a script with only floor
    // 3 give seed 9 on floor 3. The wording depends on the clash: within one mode it is "is of
    // floor 3, but --floor 1", across modes "is a record of tower floor 3, but --node 1". In the
    // last case the node numbers agree, yet the line is refused, because --node enters directly
    // while the record walked from the hub.
    const Case cases[] = {
        {"nothing given", {}, {}, "", {}},
        {"the script's", {}, {7, kNode2, false}, "", {7, kNode2, false}},
        {"the script's walk from the hub", {}, {7, kChallenge1, true}, "", {7, kChallenge1, true}},
        {"the options'", {9, node1, false}, {}, "", {9, node1, false}},
        {"one from each", {9, std::nullopt, false}, {std::nullopt, kFloor3, false}, "", {9, kFloor3, false}},
        {"both agree", {7, kFloor3, false}, {7, kFloor3, false}, "", {7, kFloor3, false}},
        {"the seeds differ", {8, std::nullopt, false}, {7, node1, false}, "the script is of seed 7, but --seed 8 was given",
         {}},
        {"the nodes differ", {std::nullopt, kNode2, false}, {7, node1, false},
         "the script is of node 1, but --node 2 was given", {}},
        {"the floors differ", {std::nullopt, floor1, false}, {7, kFloor3, false},
         "the script is of floor 3, but --floor 1 was given", {}},
        {"a floor's record with a node", {std::nullopt, node1, false}, {7, kFloor3, false},
         "the script is a record of tower floor 3, but --node 1 was given", {}},
        {"a node's record with a floor", {std::nullopt, floor1, false}, {7, kNode2, false},
         "the script is a record of node 2, but --floor 1 was given", {}},
        {"a duel's record with a node", {std::nullopt, node1, false}, {7, kGoldDuel, false},
         "the script is a record of arena duel with rival.json, but --node 1 was given", {}},
        {"a duel's record with its seed", {7, std::nullopt, false}, {7, kGoldDuel, false}, "", {7, kGoldDuel, false}},
        {"a daily challenge's record with a node", {std::nullopt, node1, false}, {7, kChallenge1, true},
         "the script is a record of daily challenge 1, but --node 1 was given", {}},
        {"a walk from the hub entered from the title", {std::nullopt, kNode2, false}, {7, kNode2, true},
         "the script is a record of node 2 walked to from the hub, but --node 2 was given", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto run = ResolveRunIdentity(c.options, c.script);
        // The message is checked in every case, so an unexpected refusal or an unexpected success
        // fails here; the value is read only from a successful result.
        EXPECT_EQ(run.ErrorMessage(), c.error);
        if (run.Ok()) {
            EXPECT_EQ(run.Value(), c.run);
        }
    }
}

// The replay of a walk from the hub must enter what its record did; a
// direct entry is the record's by the start, and a run that entered
// nothing stopped before (its state hash tells).
TEST(RunInputScript, AReplayThatEntersAnotherBattleIsNamedWithTheRecords) {
    const RunEntry node1{RunEntry::Mode::Node, 1, {}};
    // Only the last round differs from kChallenge1, 32 instead of 31, so a comparison that stopped
    // at the challenge's number would miss it.
    const RunEntry otherRounds{RunEntry::Mode::DailyChallenge, 1, {11, 25, 32}};
    // The first three cases report nothing: the same entry, a replay that entered no battle, and a
    // record that names no entry and so has nothing to compare.
    EXPECT_EQ(ReplayMismatch({7, kChallenge1, true}, kChallenge1), "");
    EXPECT_EQ(ReplayMismatch({7, kChallenge1, true}, std::nullopt), "");
    EXPECT_EQ(ReplayMismatch({7, std::nullopt, false}, node1), "");
    // Here a daily challenge is named with its rounds, as two runs of challenge 1 could not be
    // told apart otherwise; the refusals of ResolveRunIdentity name only its number.
    EXPECT_EQ(ReplayMismatch({7, kChallenge1, true}, node1),
              "The record is of daily challenge 1 of rounds 11, 25, 31, but its replay entered node 1");
    EXPECT_EQ(ReplayMismatch({7, kChallenge1, true}, otherRounds),
              "The record is of daily challenge 1 of rounds 11, 25, 31, but its replay entered daily challenge 1 of "
              "rounds 11, 25, 32");
    EXPECT_EQ(ReplayMismatch({7, kNode2, true}, node1), "The record is of node 2, but its replay entered node 1");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace app
