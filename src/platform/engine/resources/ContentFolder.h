#pragma once

#include <filesystem>

#include "platform/engine/Result.h"

namespace platform::engine {

// Where the game's read-only content (the data/ folder) is: the first
// folder named data found next to the executable or next to one of its
// first four parent folders (a build puts the game in build/bin/, beside the
// repository's data/). Fails, naming the executable, when there is none.
Result<std::filesystem::path> FindContentFolder(const std::filesystem::path& executable);

// The running program's own file, or an empty path when the system does not say.
std::filesystem::path ThisExecutable();

}  // namespace platform::engine
