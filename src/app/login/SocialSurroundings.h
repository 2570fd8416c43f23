#pragma once

#include "userdata/cloud/FacebookSocial.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The test account's display name, whose purchases the social network is
// not told of; a deployment may name another.
inline constexpr const char* kReservedDisplayNameSetting = "social.reservedDisplayName";
inline constexpr const char* kDefaultReservedDisplayName = "Pemrix";

// What the social service opens its links with (the application's opener,
// which refuses them unless the player allows outside links), whether the
// network's app is installed, and the current hero's name, from the
// context; without a binder it opens nothing.
userdata::cloud::FacebookSocial::Surroundings SocialSurroundings(const platform::inject::InjectionBinder* binder);

}  // namespace app
