/*
 * Turns a finished run into its printed lines and a RunReport whose flags decide the exit status.
 * ReportRun has to be called while the run, the script and the input recorder still exist, since
 * it questions them all. A start-up failure is thrown before anything is printed, and RunGame's
 * handler deals with it.
 */
#include "main/game/GameReport.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/input/RunInput.h"
#include "core/DLog.h"
#include "main/game/GameApplication.h"
#include "main/game/GameContent.h"
#include "main/game/GameEngine.h"
#include "main/game/GamePlatform.h"
#include "main/game/GamePlay.h"
#include "platform/engine/Platform.h"
#include "platform/engine/ScriptedInput.h"

namespace app_main {

int RunReport::ExitStatus() const {
    // ReportRun sets neither stateHashFailed nor saveFailed; in the report it returns both are
    // still false.
    const bool failed = screenshotFailed || runFailed || recordFailed || stateHashFailed || scriptFailed ||
                        replayFailed || saveFailed;
    return failed ? 1 : 0;
}

RunReport ReportRun(std::ostream& out, GamePlatform& platform, GameEngine& engine, GameContent& content,
                    GameApplication& application, GamePlay& play) {
    if (!application.StartFailure().empty()) throw std::runtime_error(application.StartFailure());
    RunReport report;
    if (const platform::engine::ScriptedInput* scripted = platform.device->GetScript();
        scripted && !scripted->StopReason().empty()) {
        out << scripted->StopReason() << "\n";
        report.scriptFailed = true;
    }
    // What the run entered: the entry asked for, or the first the screens entered.
    app::RunIdentity entered = engine.played;
    // On the way through the screens, the entry is replaced by what was really entered. This is
    // done in a copy, because ReplayMismatch compares it with engine.played as it was.
    if (!engine.entersDirectly) {
        entered.entry = play.run ? play.run->FirstEntry() : std::nullopt;
        entered.fromHub = entered.entry.has_value();
    }
    if (play.run) {
        report.runFailed = !play.run->Error().empty();
        out << play.run->Summary();
    } else {
        out << "The game stopped before the world map\n";
    }
    if (const std::string mismatch = app::ReplayMismatch(engine.played, entered.entry); !mismatch.empty()) {
        out << mismatch << "\n";
        core::DLog::LogError(mismatch);
        report.replayFailed = true;
    }
    // The sound switches as the run left them applied.
    const av::SoundManager& sound = content.sound.Manager();
    out << fmt::format("Sound: music {0}, sound effects {1}\n", sound.IsMusicMuted() ? "off" : "on",
                       sound.IsSoundMuted() ? "off" : "on");
    // Finish is given the corrected identity, so this has to follow the block that fills it in.
    if (const auto recorded = platform.input->Finish(entered); !recorded.Ok()) {
        core::DLog::LogError(fmt::format("The run's input was not recorded: {0}", recorded.ErrorMessage()));
        report.recordFailed = true;
    }
    report.steps = application.StepCount();
    // AfterRun comes before Failed is read, as it may still have the picture to write.
    play.screenshot.AfterRun(!play.refusal.empty());
    report.screenshotFailed = play.screenshot.Failed();
    return report;
}

}  // namespace app_main
