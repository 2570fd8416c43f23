#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "config/registry/TableTypes.h"

namespace config {

// One problem the content check found: where (a table, an asset or a
// template) and what, naming the row. Warnings are problems too: content
// the game reads past (a key nothing reads, a lookup's logged fall-back).
struct ContentFinding {
    std::string source;
    std::string message;
    bool warning = false;
};

struct ContentReport {
    int tables = 0;
    int templates = 0;
    std::vector<ContentFinding> findings;

    bool Clean() const { return findings.empty(); }
};

// Loads the game's content from a data folder the way the game does: every
// table the table path asset lists (its text, its post-load step, then the
// content rules of its class), the level templates the battle-mode tables
// name (built as their modes build them), the camera-shake presets and
// every template.
// Every line logged at warning or error level meanwhile is a finding of the
// table or asset being loaded, and so is every key of a table's text that
// no member reads (a warning naming the file, the row and the key).
ContentReport CheckContent(const std::filesystem::path& dataFolder, const TableTypes& types);

// Writes the findings, one a line as "source: message" ("source: warning:
// message" for a warning), and a summary.
void PrintContentReport(const ContentReport& report, std::ostream& out);

// The whole check as a command: checks `dataFolder`, or when none is given
// the game's content folder found from the executable, with every table
// class of the game; prints the report to `out` (problems with the command
// itself to `err`) and answers the exit status: 0 clean, 1 findings, 2 no
// content folder.
int RunContentCheck(const std::optional<std::string>& dataFolder, const std::filesystem::path& executable,
                    std::ostream& out, std::ostream& err);

}  // namespace config
