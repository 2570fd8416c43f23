#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace av {

// Reader of the game's term files: one "KEY = text" entry a line, '#'
// comments and blank lines skipped (data/i18n/README.md describes the
// format). A broken line is reported with its number and skipped; the lines
// around it still load.
class TermFile {
public:
    struct Entry {
        int line = 0;
        std::string key;
        std::string text;
    };
    struct BrokenLine {
        int line = 0;
        std::string reason;
    };

    using EntrySink = std::function<void(Entry)>;
    using BrokenLineSink = std::function<void(const BrokenLine&)>;

    // Calls `onEntry` for every good entry and `onBroken` for every broken
    // line, both in line order.
    static void Parse(std::string_view text, const EntrySink& onEntry, const BrokenLineSink& onBroken);
};

}  // namespace av
