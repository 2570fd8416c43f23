#pragma once

#include <exception>
#include <ostream>

namespace app_main {

class GameApplication;
class GameEngine;
class GameHost;
class GamePlay;
struct RunReport;

// The end of the session after the report: the scenes' objects go before
// the application context they were bound through, the world map's run
// ends, the application quits (whether the account was saved is told to
// `out`, why it could not be on standard error, a failure noted in
// `report`), the battle's state hash is written (a failure noted in `report`)
// and the application context ends, shutting the sub-systems down.
void EndSession(std::ostream& out, GameEngine& engine, GameHost& host, GameApplication& application, GamePlay& play,
                RunReport& report);

// After a clean end of the session: the cloud's and the store's services
// released, the simulation's steps told, the log file closed. Answers the
// exit status.
int StopCleanly(std::ostream& out, const RunReport& report);

// After an error from the loading of the content on (the objects of the
// phases after the host already gone): the error logged and told, the
// application context ended, the routines' host and the cloud's and the
// store's services released, the log file closed. Answers the exit status, 1.
int StopOnError(std::ostream& out, const std::exception& error, GameHost& host);

}  // namespace app_main
