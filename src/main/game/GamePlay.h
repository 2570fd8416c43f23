#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "app/boot/StartUpWatchdog.h"
#include "app/run/WorldMapNodeRun.h"
#include "main/game/BattleStopwatch.h"
#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "main/game/GameScreenshot.h"
#include "main/game/ScreenTrail.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/ui/TestDriver.h"

namespace app {
class EntryContext;
}
namespace platform::engine {
class ScriptedInput;
}

namespace app_main {

class GameApplication;
struct GameContent;
class GameEngine;
class GameHost;
struct GamePlatform;

// The play of one run of the game: from the boot scene through the title
// (tapped by the game itself headless when no script walks the road) into
// the hub, where the world map's run starts (entering the node or floor
// asked for, or watching what the player enters), until a stop, the end of
// the run or a failure of the start-up. Every frame it tells the screens
// passed, feeds the record, takes the screenshot asked for when due and
// shows the frame to the test watching.
class GamePlay {
public:
    // Every phase before outlives it; `out` and `afterFrame` too.
    GamePlay(const GameOptions& options, std::ostream& out, const FrameWatch& afterFrame, GamePlatform& platform,
             GameEngine& engine, GameHost& host, GameContent& content, GameApplication& application);
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    // Loads the boot scene and runs the loop until it stops: real time
    // unless asked to run flat out.
    void Run();

    // The world map's run, made once the player is through the title into
    // the main scene; reset before the application ends.
    std::optional<app::WorldMapNodeRun> run;
    // Why the direct entry was refused; empty when it was not.
    std::string refusal;
    AskedScreenshot screenshot;
    // What the save when the application quit did, and why it failed.
    enum class QuitSave { NoAccount, Saved, Failed };
    QuitSave quitSave = QuitSave::NoAccount;
    std::string quitSaveFailure;

private:
    void AfterFrame();
    // The title's tap is told, once for each context, the run's seed (the
    // first battle's lesson draws from it, never from the clock) and
    // whether a battle is entered straight from the title, skipping the
    // lesson.
    void TellTheTitle(app::EntryContext& context);
    // The world map's run once the main scene shows.
    void StartRun();
    std::string HubNumbers() const;

    const GameOptions& options_;
    std::ostream& out_;
    const FrameWatch& afterFrame_;
    GamePlatform& platform_;
    GameEngine& engine_;
    GameContent& content_;
    GameApplication& application_;

    const bool headless_;
    // Without a stop the session ends with its play.
    const bool untilSettled_;
    // The script that walks the road from the hub; null without one or when
    // a node is entered directly.
    platform::engine::ScriptedInput* const road_;
    ScreenTrail screens_;
    // The machine's own clock: the game's may follow the ticks.
    const platform::engine::SystemMonotonicClock realTime_;
    BattleStopwatch battleTime_{realTime_};
    // Headless, nobody else taps the title unless a script walks the road:
    // the game does, once the title invites it.
    platform::ui::TestDriver titleTap_;
    bool tapped_ = false;
    // Until the title is ready, no start-up step holds the game for long.
    std::optional<app::StartUpWatchdog> watchdog_;
    // Nobody answers a dialog: no player, no script of theirs (the
    // demonstration's road answers none).
    const bool nobodyAnswers_;
    const bool tapsTitle_;
    bool firstFrameTold_ = false;
    const app::EntryContext* toldContext_ = nullptr;
};

}  // namespace app_main
