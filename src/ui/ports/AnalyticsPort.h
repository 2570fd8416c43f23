#pragma once

#include <cstdint>
#include <string>

#include "dungeon/ports/Metric.h"

namespace userdata {
class MainCharacterData;
}

namespace ui {

// What the game layer asks of analytics and the remote configuration: the
// shell's commands, the prompts and the main scene's hub.
class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;
    // The remote value of a key, else its built-in default.
    virtual bool GetBool(const std::string& key) = 0;
    virtual int32_t GetInt(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    // The level of the marketing level-up event; 0 when none.
    virtual int32_t GetMarketingLevelUpLevel() = 0;
    virtual void SendMarketingLevelUp(userdata::MainCharacterData& hero) = 0;
    // The set-name timing: whether it runs; its end and its event.
    virtual bool IsTrackingSetCharacterName() = 0;
    virtual void EndTrackSetCharacterName(double currentTime) = 0;
    virtual void SendGeneralSetCharacterName(userdata::MainCharacterData& hero, const std::string& name) = 0;
    // Starts the set-name timing, seconds of the engine's clock.
    virtual void StartTrackSetCharacterName(double currentTime) = 0;
    // The rating prompt's events, with the current hero and the adventure
    // node last entered; the vote's result is a VoteResult.
    virtual void SendSocialAskForRateShow(const userdata::MainCharacterData& hero, int32_t dungeonId) = 0;
    virtual void SendSocialAskForRateRate5Star(const userdata::MainCharacterData& hero, int32_t dungeonId) = 0;
    virtual void SendSocialAskForRateRateComplete(const userdata::MainCharacterData& hero, int32_t result) = 0;

    // The hub's screen events; times are the engine's seconds since start.
    virtual bool IsTrackingOfEnterMainScene() = 0;
    virtual void EndTrackEnterMainScene(double now) = 0;
    virtual void SendEnterMainScene() = 0;
    virtual void SendGeneralScene(dungeon::SceneLocation location, double now) = 0;
    virtual void StartTrackGeneralScene(dungeon::SceneLocation location, double now) = 0;
    virtual void SendShopClickIconInMainScene(userdata::MainCharacterData& hero, const std::string& name,
                                              int32_t count) = 0;
    virtual void SendShopAndIapClickHotDeal(userdata::MainCharacterData& hero) = 0;
    virtual void SendShopAndIapClickFirstTimePurchase(userdata::MainCharacterData& hero) = 0;
};

}  // namespace ui
