#pragma once

#include <cstdint>
#include <string>

#include "app/hub/challengemap/ChallengeMapButton.h"
#include "app/hub/challengemap/ChallengeMapSeasonButton.h"
#include "ui/badges/MainSceneBadges.h"

namespace ui {

// The tower's button: opens the tower once the tower feature is unlocked;
// a level lock names floor 1's level.
class ChallengeMapButtonBloodyTower final : public ChallengeMapButton {
public:
    void ShowPopup() override;
    int EffectIndex() override { return kEffectIndex; }
    bool IsUnlock() override;
    LockType GetLockType() override { return RemoteLockType(Mode::Tower); }
    int32_t LevelRequireUnlock() override;
    std::string MapRequireUnlock() override;
};

// The arena's button: opens the arena's entry once the arena is unlocked,
// and counts down to the start of an arena season not begun yet. Until the
// arena has its own unlock rule its level is the feature table's.
class ChallengeMapButtonArena final : public ChallengeMapSeasonButton {
public:
    void ShowPopup() override;
    int EffectIndex() override { return kEffectIndex; }
    bool IsUnlock() override;
    LockType GetLockType() override { return RemoteLockType(Mode::Arena); }
    int32_t LevelRequireUnlock() override;
    std::string MapRequireUnlock() override;

protected:
    bool HasLoadServerTime() const override;
    int64_t GetCurrentTime() const override;
    int64_t GetSeasonStartTime() const override;
};

// The daily challenge's button: shown only while the war event or the
// invasion event runs; it opens the daily challenge during the war event,
// else the invasion's main screen.
class ChallengeMapButtonDailyChallenge final : public ChallengeMapButton {
public:
    void Check() override;
    void ShowPopup() override;
    int EffectIndex() override { return kEffectIndex; }
    bool IsUnlock() override;
    LockType GetLockType() override { return RemoteLockType(Mode::DailyChallenge); }
    int32_t LevelRequireUnlock() override;
    std::string MapRequireUnlock() override;

private:
    bool IsWarEventRunning() const;
    bool IsInvasionRunning() const;
};

// The daily challenge button's badge: from the daily challenge's unlock
// until its screen is first opened.
class ChallengeMapButtonDailyChallengeNotify final : public MainSceneBadge {
public:
    bool IsNotify() override;
};

}  // namespace ui
