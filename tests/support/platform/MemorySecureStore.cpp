/*
 * Holds credentials as a list of key and value pairs searched from the front, with a switch that
 * makes writes fail. Set and Remove test the switch before touching the list, so a failed write
 * leaves the entries as they were; Get ignores it.
 */
#include "support/platform/MemorySecureStore.h"

#include <algorithm>

namespace test_support {

using ::platform::engine::Failure;
using ::platform::engine::Result;

std::optional<std::string> MemorySecureStore::Get(std::string_view key) const {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

Result<void> MemorySecureStore::Set(std::string_view key, std::string_view value) {
    if (failWrites_) return Failure{"Credentials not saved: writes are failing in this test"};
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    if (found != entries_.end()) {
        // Overwriting in place keeps one entry per key.
        found->second = std::string(value);
    } else {
        entries_.emplace_back(std::string(key), std::string(value));
    }
    return {};
}

Result<void> MemorySecureStore::Remove(std::string_view key) {
    if (failWrites_) return Failure{"Credentials not saved: writes are failing in this test"};
    // Removing a key that is not there changes nothing and still succeeds.
    std::erase_if(entries_, [&](const auto& e) { return e.first == key; });
    return {};
}

}  // namespace test_support
