#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace platform::engine {

// Credentials (sign-in tokens, the guest secret): text values by key, kept
// where only this user can read them. Values never appear in logs or
// messages; a failure names the key at most.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual Result<void> Set(std::string_view key, std::string_view value) = 0;
    virtual Result<void> Remove(std::string_view key) = 0;
};

}  // namespace platform::engine
