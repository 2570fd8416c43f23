#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/standins/StandIns.h"
#include "dungeon/ports/DoubleExpBuffPort.h"
#include "dungeon/ports/PiggyBankPorts.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "ui/ports/ShopPort.h"

namespace services {
class AppsFlyerController;
class Metric;
}
namespace features {
class AdController;
}

namespace app {

// The shop's double-experience buff until the shop lands: the time left of
// the buff the hero's record holds.
class StandInDoubleExpBuff final : public dungeon::DoubleExpBuff {
public:
    int64_t GetDoubleExpBuffTimeRemaining(const userdata::MainCharacterData& mainCharacterData) override;
};

// The piggy-bank table until the shop's tables land: no level exists, so a
// win saves nothing into the banks.
class StandInPiggyBankConfig final : public dungeon::PiggyBankConfig {
public:
    std::optional<dungeon::PiggyBankItem> GetPiggyBankItem(userdata::PiggyBankType, int32_t) override {
        return std::nullopt;
    }
};

// Video-point payments until the shop lands: too few points shows
// "NOT_ENOUGH_VIDEO_POINT"; enough video tickets pay at once (with
// "VIDEO_TICKET_REMAINING" and the tickets left); otherwise a rewarded video
// of the game's ad controller pays, taking the price from the video points
// (any part they lack from the tickets) once it was watched. No video ready,
// or one that ends without its reward, shows "VIDEO_REWARD_UNAVAILABLE" and
// nothing is bought.
class StandInVideoPointPurchases final : public dungeon::VideoPointPurchases {
public:
    using ShowTooltip = std::function<void(std::string)>;
    // The rewarded-video controller bound now; null without one.
    using AdsSource = std::function<std::shared_ptr<features::AdController>()>;
    // The attribution hook told of every video's result; null without one.
    using AttributionSource = std::function<std::shared_ptr<services::AppsFlyerController>()>;
    // The analytics facade told of each video started and each purchase
    // rewarded; null without one.
    using MetricSource = std::function<std::shared_ptr<services::Metric>()>;

    StandInVideoPointPurchases(CurrentHeroSource hero, ShowTooltip showTooltip, AdsSource ads,
                               AttributionSource attribution = {}, MetricSource metric = {})
        : hero(std::move(hero)),
          showTooltip(std::move(showTooltip)),
          ads(std::move(ads)),
          attribution(std::move(attribution)),
          metric(std::move(metric)) {}

    int32_t GetCurrentVideoPoint() override;
    void PurchaseWithVideoPoints(int32_t price, helpers::Reason reason, std::function<void()> onPurchase) override;

private:
    void PayAfterVideo(int32_t price, helpers::Reason reason, const std::function<void()>& onPurchase);
    // The video-purchase events of the hero: a video started, or the
    // purchase rewarded.
    void ReportVideo(const userdata::MainCharacterData& payer, helpers::Reason reason, bool rewarded) const;

    CurrentHeroSource hero;
    ShowTooltip showTooltip;
    AdsSource ads;
    AttributionSource attribution;
    MetricSource metric;
};

// The chest effect is not in the game yet: it is logged and ends at once.
// The vendor's count and the ultimate item's mark are the hero's records;
// the first-time offers come from their table; the first top-up's mark is
// kept here. The hub's reads come from the hero's purchase records and the
// shop tables; the time-limited offers' windows from the shop's rules over
// the current hero, the account, this run's battles and the remote
// configuration.
class StandInShop final : public ui::ShopPort {
public:
    // The binder is the application's, which holds the stand-in.
    StandInShop(ConfigSource configs, CurrentHeroSource currentHero, const platform::inject::InjectionBinder& binder)
        : configs(std::move(configs)), currentHero(std::move(currentHero)), binder(binder) {}

    void ShowShopTreasureChestFx(std::vector<std::shared_ptr<userdata::ItemInfo>> items, bool disableWhenFinish,
                                 std::function<void()> finish) override;
    void SetReceivedUltimateItem(userdata::MainCharacterData& hero) override;
    void ResetVendorRefresh(userdata::MainCharacterData& hero) override;
    std::vector<int32_t> FirstTimePurchaseOfferLevels(int32_t level) override;
    void MarkFirstTopUpHasNewItem() override { firstTopUpHasNewItem = true; }
    void ValidateVideoTicket(userdata::MainCharacterData&) override {}

    bool HasBoughtFirstTopUp(userdata::MainCharacterData& hero) override;
    std::optional<bool> IsBundleProductBought(userdata::MainCharacterData& hero, int32_t productId) override;
    bool IsUseOldLevelUpPackage(userdata::MainCharacterData& hero) override;
    std::vector<ui::LevelUpPackageOffer> LevelUpPackagesAtLevel(int32_t level) override;
    std::optional<ui::BoughtLevelUpPackage> LastestLevelUpPackageBought(userdata::MainCharacterData& hero) override;
    std::optional<int32_t> LevelUpPackageLevel(int32_t productId) override;
    bool HasBoughtNewSubscription(userdata::MainCharacterData& hero) override;
    bool HasBoughtAnyPackage(userdata::MainCharacterData& hero, ui::PackageFamily family) override;
    double DoubleExpBuffTimeRemaining(userdata::MainCharacterData& hero) override;
    bool IsFlashSaleOreRuneBundleUnlocked() override;
    bool IsAllCharactersPackageUnlocked() override;
    bool IsShopBlackFridayUnlocked() override;
    std::optional<ui::PiggyBankOffer> NextPiggyBankItem(userdata::MainCharacterData& hero,
                                                    userdata::PiggyBankType type) override;
    int32_t PiggyBankSavedValue(userdata::MainCharacterData& hero, userdata::PiggyBankType type) override;

    bool firstTopUpHasNewItem = false;

private:
    ConfigSource configs;
    CurrentHeroSource currentHero;
    const platform::inject::InjectionBinder& binder;
};

// Binds the shop's stand-ins: the battle's double-experience buff, piggy
// banks, video-point payments and shop screens, and the game layer's shop.
void BindStandInShop(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
