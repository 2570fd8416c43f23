#pragma once

#include <functional>
#include <memory>

namespace userdata {
class MainCharacterData;
}

namespace ui {

class AnalyticsPort;
class FeatureUnlocksPort;
class LiveEventsPort;
class ShopPort;

// What the main scene's screens read, one port per owner (the feature
// unlocks, the shop, the live events, analytics and the remote values), and
// the account's current hero (null without one).
struct MainSceneServices {
    std::shared_ptr<ui::FeatureUnlocksPort> unlocks;
    std::shared_ptr<ui::ShopPort> shop;
    std::shared_ptr<ui::LiveEventsPort> events;
    std::shared_ptr<ui::AnalyticsPort> analytics;
    std::function<userdata::MainCharacterData*()> currentHero;

    // Every owner's port is there.
    bool HasPorts() const { return unlocks && shop && events && analytics; }
};

}  // namespace ui
