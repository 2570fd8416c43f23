/*
 * Builds the phases of one run in order, each on the ones before it, and turns the outcome into an
 * exit status. The two Start calls refuse with a null pointer; from the content onwards a failure
 * arrives as an exception.
 */
#include "main/game/GameRun.h"

#include <exception>
#include <memory>

#include "main/game/GameApplication.h"
#include "main/game/GameContent.h"
#include "main/game/GameEngine.h"
#include "main/game/GameHost.h"
#include "main/game/GamePlatform.h"
#include "main/game/GamePlay.h"
#include "main/game/GameReport.h"
#include "main/game/GameShutDown.h"

namespace app_main {

int RunGame(const GameOptions& options, const std::filesystem::path& contentFolder, std::ostream& out,
            const FrameWatch& afterFrame) {
    const std::unique_ptr<GamePlatform> platform = GamePlatform::Start(options, contentFolder);
    if (!platform) return 1;
    const std::unique_ptr<GameEngine> engine = GameEngine::Start(options, contentFolder, *platform);
    if (!engine) return 1;
    // The host and the report are declared outside the try: the handler needs the host, and the
    // report is read once play, application and content are gone, destroyed in that order.
    GameHost host(options, contentFolder, *platform, *engine);
    RunReport report;
    try {
        GameContent content(contentFolder, *platform, *engine, host);
        GameApplication application(options, contentFolder, out, *platform, *engine, host, content);
        GamePlay play(options, out, afterFrame, *platform, *engine, host, content, application);
        play.Run();
        report = ReportRun(out, *platform, *engine, content, application, play);
        EndSession(out, *engine, host, application, play, report);
    } catch (const std::exception& error) {
        return StopOnError(out, error, host);
    }
    return StopCleanly(out, report);
}

}  // namespace app_main
