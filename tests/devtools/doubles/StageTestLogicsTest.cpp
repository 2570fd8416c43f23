#include "devtools/doubles/StageTestLogics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/core/LogCapture.h"
#include "support/devtools/BenchKeys.h"

namespace devtools {
namespace GAME_FILE_LOCAL {

using platform::engine::KeyCode;
using testing::KeyFrame;
using Strings = std::vector<std::string>;

constexpr float kFrame = 0.5f;

// Taps of the listed keys in one frame (down and up at once).
KeyFrame Taps(std::vector<KeyCode> keys) { return {.down = keys, .up = keys, .dt = kFrame}; }

bool StartsWithAny(const std::string& line, const Strings& prefixes) {
    for (const std::string& prefix : prefixes)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

struct StageWorld {
    // The log lines that start with one of the prefixes.
    Strings Lines(const Strings& prefixes) const {
        Strings lines;
        for (const auto& [level, line] : log.Lines())
            if (StartsWithAny(line, prefixes)) lines.push_back(line);
        return lines;
    }

    test_support::LogCapture log;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::Input keyboard;
};

const Strings kDungeonLines = {"DUNGEON RESULT", "Revive hero", "Monster type", "Open gate"};

// The keyboard dungeon from its key frames to its results: each new result
// once, the dungeon stopped until Space.
TEST(DungeonWithStagesTestLogic, KeyFramesTakeTheDungeonToItsResults) {
    struct Case {
        const char* name;
        std::vector<KeyFrame> frames;
        Strings lines;
    };
    const auto tenKills = [] {
        std::vector<KeyFrame> frames;
        // The first frame's kill comes before the goal starts counting.
        for (int i = 0; i < 11; ++i) frames.push_back(Taps({KeyCode::Delete}));
        frames.resize(16, KeyFrame{.down = {}, .up = {}, .dt = kFrame});
        // The second stage is the one the hero then falls in.
        frames[14] = Taps({KeyCode::End});
        return frames;
    };
    const std::vector<Case> cases = {
        {"End fails the dungeon once; Space revives and starts it again",
         {Taps({KeyCode::End}), {}, {}, Taps({KeyCode::Space}), {}, Taps({KeyCode::End}), {}},
         {"DUNGEON RESULT: Undefined", "DUNGEON RESULT: Failed", "Revive hero", "DUNGEON RESULT: Failed"}},
        {"Delete and End in one frame: the hero falls, then the death is recorded",
         {Taps({KeyCode::Delete, KeyCode::End}), {}},
         {"DUNGEON RESULT: Undefined", "Monster type 'Normal' die at '0'", "DUNGEON RESULT: Failed"}},
        {"ten counted kills open the gate onto the second stage", tenKills(), [] {
             Strings lines = {"DUNGEON RESULT: Undefined"};
             for (const char* at : {"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"})
                 lines.push_back(std::string("Monster type 'Normal' die at '") + at + "'");
             lines.insert(lines.end(), {"Open gate", "DUNGEON RESULT: Failed"});
             return lines;
         }()},
        {"without kills the first stage's 10 s run out", std::vector<KeyFrame>(24),
         {"DUNGEON RESULT: Undefined", "DUNGEON RESULT: Failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageWorld world;
        DungeonWithStagesTestLogic logic(world.keyboard, world.scene);
        logic.Start();
        for (const KeyFrame& frame : c.frames) {
            KeyFrame timed = frame;
            timed.dt = kFrame;
            testing::Press(world.keyboard, timed);
            logic.Update(timed.dt);
        }
        EXPECT_EQ(world.Lines(kDungeonLines), c.lines);
    }
}

// Every question the stage asks of a trigger is one log line: the wait is
// asked each frame, finished once more than its 5 s have passed in frame
// time; then the spawn trigger spawns a monster a second and, its monsters
// never built, is not asked yet.
TEST(ChallengeTestLogic, EachQuestionOfTheStageToATriggerIsLogged) {
    StageWorld world;
    ChallengeTestLogic logic(world.scene);
    logic.Start();
    for (int i = 0; i < 14; ++i) logic.Update(kFrame);
    Strings expected(11, "WaitForSecondsTrigger is finished: False");
    expected.insert(expected.end(),
                    {"WaitForSecondsTrigger is finished: True", "Spawn 1000001 at (0, 0)",
                     "WaitForSecondsTrigger is finished: True", "WaitForSecondsTrigger is finished: True",
                     "Spawn 1000001 at (0, 0)"});
    EXPECT_EQ(world.Lines({"WaitForSecondsTrigger", "SpawnOverTimeTrigger", "Spawn "}), expected);
}

}  // namespace
}  // namespace devtools
