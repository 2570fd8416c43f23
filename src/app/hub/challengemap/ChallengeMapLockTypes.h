#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "app/hub/challengemap/ChallengeMapButton.h"
#include "platform/cloud/RemoteConfig.h"

namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// Whether each challenge mode unlocks by hero level or by world-map
// progress, from the remote list "challenge_map_lock_type" (spaces removed,
// split at ","): the entry at the mode's number, entry 0 when the list is
// shorter. The first answer for a mode holds for the rest of the run.
class ChallengeMapLockTypes {
public:
    static constexpr std::string_view kRemoteKey = "challenge_map_lock_type";

    // Without a remote configuration the built-in default serves.
    explicit ChallengeMapLockTypes(std::shared_ptr<const platform::cloud::RemoteConfig> remoteConfig)
        : remoteConfig(std::move(remoteConfig)) {}

    // An entry that is not a whole number is logged, answers Map (what the
    // built-in list says) and is not kept, so a corrected value is read on
    // the next ask.
    ChallengeMapButton::LockType GetChallengeMapLockType(ChallengeMapButton::Mode mode);

private:
    std::shared_ptr<const platform::cloud::RemoteConfig> remoteConfig;
    std::map<ChallengeMapButton::Mode, ChallengeMapButton::LockType> cacheLockTypes;
};

// Binds, cross-context, the lock types over the remote configuration bound
// there (unless they are bound already).
void BindChallengeMapLockTypes(platform::inject::InjectionBinder& binder);

}  // namespace ui
