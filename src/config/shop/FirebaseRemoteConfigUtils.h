#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/cloud/RemoteConfig.h"
#include "platform/json/OrderedMap.h"

namespace config {

// The shop's values of the remote configuration.
struct FirebaseRemoteConfigUtils {
    // "start|end", two date-and-time texts.
    static constexpr std::string_view SHOP_BLACK_FRIDAY_TIME_KEY = "shop_black_friday_time";
    // The window the game ships with, until the operator sets another.
    static constexpr std::string_view SHOP_BLACK_FRIDAY_TIME_DEFAULT = "2025-01-01T00:00:00|2035-01-01T00:00:00";

    // The keys above with their defaults, to register with the game's others.
    static platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> Defaults();

    // The seasonal sale's window texts (start, end): the value with every
    // blank removed, split at "|"; none unless that gives exactly two parts.
    static std::optional<std::pair<std::string, std::string>> GetShopBlackFridayTime(
        const platform::cloud::RemoteConfig& remoteConfig);
};

}  // namespace config
