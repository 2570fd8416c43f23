#pragma once

#include <cstdint>
#include <optional>

namespace dungeon {

// Which tutorial group is running, as the popups' back key asks it.
class RunningTutorial {
public:
    virtual ~RunningTutorial() = default;

    // None while no tutorial runs.
    virtual std::optional<int32_t> RunningGroup() = 0;
};

}  // namespace dungeon
