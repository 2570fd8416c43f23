#pragma once

#include <functional>
#include <memory>

namespace app {
class AnalyticsPort;
class FeatureUnlocksPort;
class LiveEventsPort;
class ShopPort;
}  // namespace app
namespace userdata {
class MainCharacterData;
}

namespace ui {

// What the main scene's screens read, one port per owner (the feature
// unlocks, the shop, the live events, analytics and the remote values), and
// the account's current hero (null without one).
struct MainSceneServices {
    std::shared_ptr<app::FeatureUnlocksPort> unlocks;
    std::shared_ptr<app::ShopPort> shop;
    std::shared_ptr<app::LiveEventsPort> events;
    std::shared_ptr<app::AnalyticsPort> analytics;
    std::function<userdata::MainCharacterData*()> currentHero;

    // Every owner's port is there.
    bool HasPorts() const { return unlocks && shop && events && analytics; }
};

}  // namespace ui
