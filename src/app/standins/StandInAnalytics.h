#pragma once

#include <memory>
#include <string>
#include "app/standins/StandIns.h"
#include "dungeon/ports/Metric.h"
#include "ui/ports/AnalyticsPort.h"

namespace platform::cloud {
class RemoteConfig;
}
namespace services {
class Metric;
}

namespace app {

// The remote configuration bound in the application, read through the
// game's typed remote readers (the shipped values without one).
// The name timing, the main-scene arrival, the hub's screen events, the
// rating prompt's events and the shop's clicks go to the game's analytics
// facade.
class StandInAnalytics final : public ui::AnalyticsPort {
public:
    StandInAnalytics(std::shared_ptr<platform::cloud::RemoteConfig> remote, std::shared_ptr<services::Metric> metric)
        : remote(std::move(remote)), metric(std::move(metric)) {}

    bool GetBool(const std::string& key) override;
    // A value that is not a whole number is logged and gives the default.
    int32_t GetInt(const std::string& key) override;
    std::string GetString(const std::string& key) override;
    // The level milestone of the marketing events; never reached without
    // their thresholds.
    int32_t GetMarketingLevelUpLevel() override;
    void SendMarketingLevelUp(userdata::MainCharacterData& hero) override;
    bool IsTrackingSetCharacterName() override;
    void EndTrackSetCharacterName(double now) override;
    void SendGeneralSetCharacterName(userdata::MainCharacterData& hero, const std::string& name) override;
    void StartTrackSetCharacterName(double now) override;
    void SendSocialAskForRateShow(const userdata::MainCharacterData& hero, int32_t dungeonId) override;
    void SendSocialAskForRateRate5Star(const userdata::MainCharacterData& hero, int32_t dungeonId) override;
    void SendSocialAskForRateRateComplete(const userdata::MainCharacterData& hero, int32_t result) override;

    bool IsTrackingOfEnterMainScene() override;
    void EndTrackEnterMainScene(double now) override;
    void SendEnterMainScene() override;
    void SendGeneralScene(dungeon::SceneLocation location, double now) override;
    void StartTrackGeneralScene(dungeon::SceneLocation location, double now) override;
    void SendShopClickIconInMainScene(userdata::MainCharacterData& hero, const std::string& name,
                                      int32_t count) override;
    void SendShopAndIapClickHotDeal(userdata::MainCharacterData& hero) override;
    void SendShopAndIapClickFirstTimePurchase(userdata::MainCharacterData& hero) override;

private:
    std::shared_ptr<platform::cloud::RemoteConfig> remote;
    std::shared_ptr<services::Metric> metric;
};

// Binds the battle's analytics (the events and the tower entry's) and the
// game layer's analytics and remote values where nothing serves them.
void BindStandInAnalytics(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
