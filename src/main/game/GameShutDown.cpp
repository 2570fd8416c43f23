/*
 * Takes a session down and answers the exit status. After a clean run EndSession goes first and
 * StopCleanly follows, reading the report EndSession has added to. StopOnError is the way out for
 * an exception and does a shorter teardown of its own. Both ways close the log file last, so the
 * steps before it can still log.
 */
#include "main/game/GameShutDown.h"

#include <fmt/format.h>

#include "app/login/LocalCloudPlatform.h"
#include "app/store/LocalStorePlatform.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "main/game/GameApplication.h"
#include "main/game/GameEngine.h"
#include "main/game/GameHost.h"
#include "main/game/GamePlay.h"
#include "main/game/GameReport.h"
#include "platform/engine/scene/SceneObject.h"

namespace app_main {

void EndSession(std::ostream& out, GameEngine& engine, GameHost& host, GameApplication& application, GamePlay& play,
                RunReport& report) {
    platform::engine::Scene& scene = engine.scene;
    // The host's GameInit root is spared here; the other roots are flushed out before the run is
    // reset and the application quits.
    for (int i = 0; i < scene.RootCount(); ++i)
        if (platform::engine::SceneObject* root = scene.GetRoot(i); root != host.GameInit())
            platform::engine::SceneObject::Destroy(*root);
    scene.FlushDestroyed();
    play.run.reset();
    host.application.OnQuit();
    // Read only after OnQuit, so that the outcome told is the one that stands once the application
    // has quit.
    switch (play.quitSave) {
        case GamePlay::QuitSave::Saved:
            out << "Account saved\n";
            break;
        // Having no account is told but not noted in the report, unlike a save that failed.
        case GamePlay::QuitSave::NoAccount:
            out << "No account to save\n";
            break;
        case GamePlay::QuitSave::Failed:
            // The reason goes to standard error (and to the log file, when
            // it could be opened): a full or read-only folder may have
            // refused the log too.
            out << "The account could not be saved\n";
            core::DLog::LogError(fmt::format("The account could not be saved: {0}", play.quitSaveFailure));
            report.saveFailed = true;
            break;
    }
    // EndStateHash answers true on success, hence the negation. It has to be asked before the
    // application context ends.
    report.stateHashFailed = !application.EndStateHash();
    host.EndApplication();
}

int StopCleanly(std::ostream& out, const RunReport& report) {
    app::ReleaseCloudServices();
    app::ReleaseStoreServices();
    out << fmt::format("Simulation steps: {0}\n", report.steps);
    core::DLog::Log(fmt::format("Game stopped cleanly after {0} simulation steps", report.steps));
    core::DLog::CloseLogFile();
    // Whatever EndSession noted must be in the report by now, since the status is worked out from
    // it.
    return report.ExitStatus();
}

int StopOnError(std::ostream& out, const std::exception& error, GameHost& host) {
    // Logged before any teardown, while the log file is still open; the bare message also goes to
    // the player.
    core::DLog::LogException(error);
    out << error.what() << "\n";
    host.EndApplication();
    core::KRELCoroutiner::DestroyHost();
    app::ReleaseCloudServices();
    app::ReleaseStoreServices();
    core::DLog::LogError("The game stopped on an error");
    core::DLog::CloseLogFile();
    return 1;
}

}  // namespace app_main
