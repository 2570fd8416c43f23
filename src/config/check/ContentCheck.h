#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/registry/TableTypes.h"

namespace platform::engine {
class AssetStore;
class MainThreadQueue;
}

namespace config {

// One problem the content check found: where (a table, an asset or a
// template) and what, naming the row. Warnings are problems too: content
// the game reads past (a key nothing reads, a lookup's logged fall-back).
struct ContentFinding {
    std::string source;
    std::string message;
    bool warning = false;
};

// Whether this build has the template's components: a release build leaves
// out the developer tools' panels ("DevTools/...", "GUIPrefabs/DevTools/...",
// the AI test's interface), which the checks of templates then pass over.
bool TemplateBuiltHere(std::string_view templatePath);

// A check of content that a higher layer owns (assets read into its own
// types): it reads what it needs from the content's asset store and adds a
// finding per fault. Lines logged while it runs are findings of `source`.
struct AssetCheck {
    std::string source;
    std::function<void(platform::engine::AssetStore& assets, std::vector<ContentFinding>& findings)> run;
};

struct ContentReport {
    int tables = 0;
    int templates = 0;
    std::vector<ContentFinding> findings;

    bool Clean() const { return findings.empty(); }
};

// Where a check reads the content: makes the asset store of it, answering
// later loads through the check's queue (the store is made while the check
// records, so what making it logs is a finding of the content folder).
using ContentSource =
    std::function<std::unique_ptr<platform::engine::AssetStore>(platform::engine::MainThreadQueue& queue)>;

// The content of a data folder.
ContentSource FolderContent(std::filesystem::path folder);

// Loads the game's content the way the game does: the layer table, every
// table the table path asset lists (its text, its post-load step, then the
// content rules of its class), the level templates the battle-mode tables
// name (built as their modes build them), the camera-shake presets, every
// template, the clip tables and skeletons, and then each of `assetChecks`.
// Every line logged at warning or error level meanwhile is a finding of the
// table or asset being loaded, and so is every key of a table's text that
// no member reads (a warning naming the file, the row and the key).
ContentReport CheckContent(const ContentSource& content, const TableTypes& types,
                           const std::vector<AssetCheck>& assetChecks = {});

// Writes the findings, one a line as "source: message" ("source: warning:
// message" for a warning), and a summary.
void PrintContentReport(const ContentReport& report, std::ostream& out);

// The whole check as a command: checks `dataFolder`, or when none is given
// the game's content folder found from the executable, with every table
// class of the game and `assetChecks`; prints the report to `out` (problems with the command
// itself to `err`) and answers the exit status: 0 clean, 1 findings, 2 no
// content folder.
int RunContentCheck(const std::optional<std::string>& dataFolder, const std::filesystem::path& executable,
                    std::ostream& out, std::ostream& err, const std::vector<AssetCheck>& assetChecks = {});

}  // namespace config
