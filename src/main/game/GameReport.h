#pragma once

#include <cstdint>
#include <ostream>

namespace app_main {

struct GameContent;
class GameApplication;
class GameEngine;
class GamePlay;
struct GamePlatform;

// What one run of the game ended with: the simulation's steps and each
// failure that makes the exit status 1.
struct RunReport {
    int64_t steps = 0;
    bool scriptFailed = false;      // a line of the script failed
    bool runFailed = false;         // the world map's run ended on an error
    bool recordFailed = false;      // the run's input could not be recorded
    bool screenshotFailed = false;  // the screenshot asked for could not be written
    bool stateHashFailed = false;   // the battle's state hash could not be written
    bool replayFailed = false;      // a record's replay entered another battle than the record
    bool saveFailed = false;        // the account could not be saved at the end

    int ExitStatus() const;
};

// After the loop: throws why the game could not start, if it could not;
// else tells `out` where the script stopped, the world map's run's result
// (or that the game stopped before it), a record's replay that entered
// another battle than the record and the sound switches as the run left
// them, writes the record and the screenshot not taken during the run.
// The state hash is written at the shut-down.
RunReport ReportRun(std::ostream& out, GamePlatform& platform, GameEngine& engine, GameContent& content,
                    GameApplication& application, GamePlay& play);

}  // namespace app_main
