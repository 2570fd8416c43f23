/*
 * Translates the remote number of a challenge mode into a lock type and remembers it per mode, so
 * a button's lock kind does not change while the game runs. A 0 becomes Level; 1, 5 or -1 would
 * all become Map.
 */
#include "app/hub/challengemap/ChallengeMapLockTypes.h"

#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "platform/inject/InjectionBinder.h"

namespace ui {

ChallengeMapButton::LockType ChallengeMapLockTypes::GetChallengeMapLockType(ChallengeMapButton::Mode mode) {
    if (const auto cached = cacheLockTypes.find(mode); cached != cacheLockTypes.end()) return cached->second;
    const auto value =
        config::FirebaseRemoteConfigUtils::GetChallengeMapLockTypeNumber(remoteConfig.get(), static_cast<int32_t>(mode));
    // Returns before the cache is written, so the next call reads the configuration again.
    if (!value) return ChallengeMapButton::LockType::Map;
    // Any value but the level lock names a map node.
    const ChallengeMapButton::LockType type =
        *value == 0 ? ChallengeMapButton::LockType::Level : ChallengeMapButton::LockType::Map;
    cacheLockTypes.emplace(mode, type);
    return type;
}

void BindChallengeMapLockTypes(platform::inject::InjectionBinder& binder) {
    // An existing binding is kept because its object holds the answers already given; a new one
    // would start with an empty cache.
    if (binder.HasBinding<ChallengeMapLockTypes>()) return;
    binder.Bind<ChallengeMapLockTypes>()
        .ToValue(std::make_shared<ChallengeMapLockTypes>(binder.TryGet<platform::cloud::RemoteConfig>()))
        .CrossContext();
}

}  // namespace ui
