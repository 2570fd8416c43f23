#include <cstdio>
#include <string>
#include <vector>

#include "core/DLog.h"
#include "main/game/GameOptions.h"

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "game";
    const auto parsed = app_main::ParseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), app_main::GameUsage(program).c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app_main::GameUsage(program).c_str(), stdout);
        return 0;
    }
    core::DLog::Log("Game started");
    core::DLog::Log("Game stopped");
    return 0;
}
