#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/SecureStore.h"

namespace test_support {

// Credentials kept in memory. A test can make the next writes fail, to take
// the callers' failure paths.
class MemorySecureStore final : public ::platform::engine::SecureStore {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    ::platform::engine::Result<void> Set(std::string_view key, std::string_view value) override;
    ::platform::engine::Result<void> Remove(std::string_view key) override;

    void SetFailWrites(bool fail) { failWrites_ = fail; }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
    bool failWrites_ = false;
};

}  // namespace test_support
