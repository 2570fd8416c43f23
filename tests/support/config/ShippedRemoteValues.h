#pragma once

#include "config/shop/FirebaseRemoteConfigUtils.h"

namespace test_support {

// The remote values the game ships with, for tests of every layer, changed
// by the test where it needs.
inline platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> ShippedRemoteValues() {
    return config::FirebaseRemoteConfigUtils::Defaults();
}

}  // namespace test_support
