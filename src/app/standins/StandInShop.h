#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/standins/StandIns.h"
#include "ui/ports/ShopPort.h"

namespace app {

// The chest effect is the shop's card-draw popup. The vendor's count and
// the ultimate item's mark are the hero's records;
// the first-time offers and the first top-up's mark are the shop's over the
// current hero. The hub's reads come from the hero's purchase records and the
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
    void MarkFirstTopUpHasNewItem() override;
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

private:
    ConfigSource configs;
    CurrentHeroSource currentHero;
    const platform::inject::InjectionBinder& binder;
};

// Binds the shop's stand-ins: the battle's shop screen and the game
// layer's shop.
void BindStandInShop(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
