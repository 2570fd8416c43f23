/*
 * Starts the game through a shell with popen, reads its output to the end and then collects the
 * status.
 */
#include "support/main/GameExecutable.h"

#include <sys/wait.h>

#include <cstdio>

#include "platform/engine/resources/ContentFolder.h"

namespace test_support {

ProcessRun RunGameExecutable(const std::string& arguments) {
    const auto game = platform::engine::ThisExecutable().parent_path().parent_path() / "bin" / "game";
    const std::string command = "'" + game.string() + "' " + arguments;
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int wait = pclose(pipe);
    // This is the shell's status, so a game file that is not found gives 127, not -1.
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return run;
}

}  // namespace test_support
