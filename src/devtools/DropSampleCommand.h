#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace devtools {

// Rolls `count` pieces of hero group 1 from the content's tables and writes
// the sampling report's lines to `out`. `what` is "random:ID" (a
// random-equipment definition) or "dungeon:ID" (a dungeon's drop row). A
// bad kind, an unknown id or a failed roll is written to `errors`; answers
// the exit status (0, or 1 on failure).
int RunDropSample(const std::string& what, int32_t count, int32_t seed, const std::filesystem::path& contentFolder,
                  std::ostream& out, std::ostream& errors);

}  // namespace devtools
