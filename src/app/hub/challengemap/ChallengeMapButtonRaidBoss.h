#pragma once

#include <cstdint>
#include <string>

#include "app/hub/challengemap/ChallengeMapSeasonButton.h"
#include "ui/badges/MainSceneBadges.h"

namespace ui {

// The raid's button: opens the raid's entry once the raid feature is
// unlocked, and counts down to the start of a raid season not begun yet.
class ChallengeMapButtonRaidBoss final : public ChallengeMapSeasonButton {
public:
    void ShowPopup() override;
    int EffectIndex() override { return kEffectIndex; }
    bool IsUnlock() override;
    LockType GetLockType() override { return RemoteLockType(Mode::Raid); }
    int32_t LevelRequireUnlock() override;
    std::string MapRequireUnlock() override;

protected:
    bool HasLoadServerTime() const override;
    int64_t GetCurrentTime() const override;
    int64_t GetSeasonStartTime() const override;
};

// The raid button's badge: from the raid's unlock until the raid's screen
// is first opened.
class ChallengeMapButtonRaidBossNotify final : public MainSceneBadge {
public:
    bool IsNotify() override;
};

}  // namespace ui
