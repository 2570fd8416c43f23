#pragma once

#include <cstdint>

#include "userdata/RewardReason.h"

namespace userdata {
class MainCharacterData;
}

namespace app {

// What the shell's commands ask of the live events and the daily systems
// beyond the quest counters (dungeon/ports/QuestMetricsPort.h).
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
    // The Christmas online gift's time to claim, checked for the hero.
    virtual void ValidateXmasOnlineTime(userdata::MainCharacterData& hero) = 0;
    // The seven-day campaign: a check-in of the current hero, and its level.
    virtual void CampaignCheckIn() = 0;
    virtual void CampaignLevel(int32_t level) = 0;
    // Switches the local notifications off (true) or on.
    virtual void SetDisableNotification(bool isDisabled) = 0;
};

}  // namespace app
