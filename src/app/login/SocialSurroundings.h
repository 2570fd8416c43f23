#pragma once

#include "userdata/cloud/FacebookSocial.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// What the social service opens its links with (the application's opener,
// which refuses them unless the player allows outside links), whether the
// network's app is installed, the current hero's name and the test
// account's (userdata/cloud/TestAccount.h), from the context; without a
// binder it opens nothing.
userdata::cloud::FacebookSocial::Surroundings SocialSurroundings(const platform::inject::InjectionBinder* binder);

}  // namespace app
