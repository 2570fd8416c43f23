#include "config/shop/FirebaseRemoteConfigUtils.h"

#include <algorithm>
#include <cctype>

namespace config {

platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> FirebaseRemoteConfigUtils::Defaults() {
    platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> defaults;
    defaults.Set(SHOP_BLACK_FRIDAY_TIME_KEY, std::string(SHOP_BLACK_FRIDAY_TIME_DEFAULT));
    return defaults;
}

std::optional<std::pair<std::string, std::string>> FirebaseRemoteConfigUtils::GetShopBlackFridayTime(
    const platform::cloud::RemoteConfig& remoteConfig) {
    std::string text = remoteConfig.GetValue(SHOP_BLACK_FRIDAY_TIME_KEY).StringValue();
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
               text.end());
    const auto separator = text.find('|');
    if (separator == std::string::npos || text.find('|', separator + 1) != std::string::npos) return std::nullopt;
    return std::make_pair(text.substr(0, separator), text.substr(separator + 1));
}

}  // namespace config
