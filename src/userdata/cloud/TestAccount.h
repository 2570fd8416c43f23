#pragma once

#include <string>

namespace platform {
class Settings;
}

namespace userdata::cloud {

// The display name of the maker's test account, given by the setting
// "social.reservedDisplayName": its purchases are neither reported to
// analytics, nor counted, nor logged with the social network. Unset or
// empty (without settings too), no account is the test account.
inline constexpr const char* kTestAccountDisplayNameSetting = "social.reservedDisplayName";

std::string TestAccountDisplayName(const platform::Settings* settings);

// Whether displayName is the test account's, matched exactly; never with no
// test account named.
bool IsTestAccountDisplayName(const platform::Settings* settings, const std::string& displayName);

}  // namespace userdata::cloud
