#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/json/OrderedMap.h"

namespace platform::cloud {

// One remote configuration value, held as text and read as the caller needs
// it: "true" or "1" (any case) is true and any other text false; an integer
// is the whole text in decimal, any other text 0.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : text_(std::move(text)) {}

    bool BooleanValue() const;
    int64_t LongValue() const;
    std::string StringValue() const { return text_; }

private:
    std::string text_;
};

// The game's switches that the operator may change without a release. Each
// key answers the value the game registered as its default, or, for a key
// without one, the empty text (false, 0).
class RemoteConfig {
public:
    using DefaultValue = std::variant<bool, int64_t, std::string>;

    // Replaces every default; a flag is kept as "true" or "false", an
    // integer in decimal.
    void SetDefaults(const json::OrderedMap<DefaultValue>& defaults);

    ConfigValue GetValue(std::string_view key) const;

private:
    json::OrderedMap<std::string> defaults_;
};

}  // namespace platform::cloud
