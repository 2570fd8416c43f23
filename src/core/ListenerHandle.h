#pragma once

#include <cstdint>

namespace core {

// Names one lambda subscription of a listener list, so it can be removed
// again. The empty handle names nothing.
struct ListenerHandle {
    std::uint64_t value = 0;

    explicit operator bool() const noexcept { return value != 0; }
    friend bool operator==(ListenerHandle, ListenerHandle) = default;
};

}  // namespace core
