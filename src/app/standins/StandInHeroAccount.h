#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"

namespace config {
class ConfigManager;
}
namespace platform::ads {
class AdsMediation;
}

namespace app {

// The current hero of the account; null without one.
using HeroSource = std::function<userdata::MainCharacterData*()>;

// The hero's equipment until the equipment feature lands, over the hero's
// saved inventory: the slots are the inventory table's default plus one
// expansion step per expansion level; the relics are the pieces worn in the
// "ANCIENT-<n>" slots, by slot number.
class StandInHeroInventory final : public dungeon::HeroInventory {
public:
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    StandInHeroInventory(HeroSource hero, ConfigSource configManager)
        : hero(std::move(hero)), configManager(std::move(configManager)) {}

    userdata::MainCharacterData* GetMainCharacterData() override { return hero ? hero() : nullptr; }
    int32_t GetCurrentInventorySlot() override;
    int32_t GetNumOfEquipmentInInventory() override;
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override;

private:
    HeroSource hero;
    ConfigSource configManager;
};

// Video-point payments until the shop lands: too few points shows
// "NOT_ENOUGH_VIDEO_POINT"; enough video tickets pay at once (with
// "VIDEO_TICKET_REMAINING" and the tickets left); otherwise a rewarded video
// of the advertising network pays, taking the price from the video points
// (any part they lack from the tickets) once it was watched. No video ready,
// or one that ends without its reward, shows "VIDEO_REWARD_UNAVAILABLE" and
// nothing is bought.
class StandInVideoPointPurchases final : public dungeon::VideoPointPurchases {
public:
    using ShowTooltip = std::function<void(std::string)>;
    // The advertising network bound now; null without one.
    using AdsSource = std::function<std::shared_ptr<platform::ads::AdsMediation>()>;

    StandInVideoPointPurchases(HeroSource hero, ShowTooltip showTooltip, AdsSource ads)
        : hero(std::move(hero)), showTooltip(std::move(showTooltip)), ads(std::move(ads)) {}

    int32_t GetCurrentVideoPoint() override;
    void PurchaseWithVideoPoints(int32_t price, helpers::Reason reason, std::function<void()> onPurchase) override;

private:
    void PayAfterVideo(int32_t price, helpers::Reason reason, const std::function<void()>& onPurchase);

    HeroSource hero;
    ShowTooltip showTooltip;
    AdsSource ads;
};

}  // namespace app
