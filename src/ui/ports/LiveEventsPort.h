#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "userdata/RewardReason.h"

namespace userdata {
class MainCharacterData;
struct DailyLoginData;
}  // namespace userdata

namespace ui {

// What the game layer asks of the live events and the daily systems beyond
// the quest counters (dungeon/ports/QuestMetricsPort.h): the shell's
// commands, the login's repairs, and which events the main scene's hub
// shows.
class LiveEventsPort {
public:
    virtual ~LiveEventsPort() = default;
    // Invasion-event tokens for the current hero.
    virtual void AddEventDemonToken(int32_t value, userdata::RewardReason reason) = 0;
    // Souls counted toward the soul event while its window is open.
    virtual void EarnSouls(userdata::MainCharacterData& hero, int32_t amount) = 0;
    // Crystals counted toward the crystal-spending event.
    virtual void AddCrystalSpent(userdata::MainCharacterData& hero, int32_t amount) = 0;
    // When the anniversary quest event is enabled, stores today's quests in
    // the hero's record and answers true; false otherwise.
    virtual bool StoreTodayAnniversaryQuests(userdata::MainCharacterData& hero) = 0;
    // The seven-day campaign: a check-in of the current hero, and its level.
    virtual void CampaignCheckIn() = 0;
    virtual void CampaignLevel(int32_t level) = 0;
    // Switches the local notifications off (true) or on.
    virtual void SetDisableNotification(bool isDisabled) = 0;

    virtual bool IsFlashSaleEventOn(userdata::MainCharacterData& hero) = 0;
    virtual bool IsDoublePackageValueEventOn() = 0;
    virtual bool IsAnniversaryLoginEventOn() = 0;
    virtual bool IsAnniversaryQuestEventOn() = 0;
    virtual bool IsDemonInvasionAvailable() = 0;
    virtual bool IsXmasOnlineOver() = 0;
    virtual bool IsXmasLoginOver() = 0;
    virtual bool IsXmasWarOver() = 0;
    virtual bool IsCampaignFeatureEnabled() = 0;
    virtual bool IsCampaignEventEnd() = 0;
    virtual bool IsEventWarAvailable() = 0;
    virtual bool IsEventLoginAvailable() = 0;
    // The event token shop sells (its tab is in the event hub).
    virtual bool IsEventShopAvailable() = 0;
    // The remote window "start|end" under the key holds now.
    virtual bool IsEventWindowOpen(const std::string& remoteKey) = 0;
    // The running war and invasion events; none when unavailable.
    virtual std::optional<std::string> CurrentWarEventId() = 0;
    virtual std::optional<std::string> CurrentInvasionEventId() = 0;
    // Today's daily-login reward can be claimed.
    virtual bool TodayCanClaimDailyLogin(userdata::MainCharacterData& hero) = 0;
};

}  // namespace ui
