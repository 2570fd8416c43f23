#pragma once

#include <string>

namespace test_support {

struct ProcessRun {
    int status = -1;  // the exit status; -1 when the game did not exit by itself
    std::string output;
};

// Runs the built game, build/bin/game beside the test binaries' folder, as a
// player starts it: `arguments` follow it on a shell command line (quote
// paths; "2>&1" adds the log to the output). The output is what the command
// writes to standard output.
ProcessRun RunGameExecutable(const std::string& arguments);

}  // namespace test_support
