#include <iostream>
#include <optional>
#include <string>

#include "config/check/ContentCheck.h"
#include "app/GameComponents.h"
#include "app/GameContentChecks.h"
#include "platform/engine/resources/ContentFolder.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "devtools/preview/SkillPreviewComponents.h"
#endif

// Checks the game's content: content-check [DATA_FOLDER]. Exits 0 when the
// content loads without a warning or an error, 1 when it does not, 2 when
// there is no content folder.
int main(int argc, char** argv) {
#ifdef GAME_DEVELOPER_TOOLS
    app::BindDeveloperToolComponents(&devtools::preview::RegisterSkillPreviewComponents);
#endif
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))) {
        std::cerr << "Usage: " << (argc > 0 ? argv[0] : "content-check") << " [DATA_FOLDER]\n";
        return argc > 2 ? 2 : 0;
    }
    const std::optional<std::string> folder = argc == 2 ? std::optional<std::string>(argv[1]) : std::nullopt;
    const std::filesystem::path executable = platform::engine::ThisExecutable();
    return config::RunContentCheck(folder, executable, std::cout, std::cerr,
                                   app::GameContentChecks(folder, executable));
}
