/*
 * Lets a test open or close three shop offers through public flags and see how often the code
 * under test asked about them. The remaining overrides do nothing or give an empty, false or zero
 * answer.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/ports/ShopPort.h"

namespace test_support {

// The shop's offer windows as the test opens them; the rest is never asked.
class OfferWindows final : public ui::ShopPort {
public:
    bool allCharacters = false;
    bool oreRune = false;
    bool blackFriday = false;
    // One counter serves all three questions, so it tells how many were asked, not which. Nothing
    // here resets it.
    int asked = 0;

    // The comma operator counts first and then yields the flag, so closed offers count too: asking
    // all three once leaves asked at 3 whatever the flags say.
    bool IsAllCharactersPackageUnlocked() override { return ++asked, allCharacters; }
    bool IsFlashSaleOreRuneBundleUnlocked() override { return ++asked, oreRune; }
    bool IsShopBlackFridayUnlocked() override { return ++asked, blackFriday; }

    // The callback is dropped without being run, so code that continues from it goes no further.
    void ShowShopTreasureChestFx(std::vector<std::shared_ptr<userdata::ItemInfo>>, bool, std::function<void()>) override {}
    void SetReceivedUltimateItem(userdata::MainCharacterData&) override {}
    void ResetVendorRefresh(userdata::MainCharacterData&) override {}
    std::vector<int32_t> FirstTimePurchaseOfferLevels(int32_t) override { return {}; }
    void MarkFirstTopUpHasNewItem() override {}
    void ValidateVideoTicket(userdata::MainCharacterData&) override {}
    bool HasBoughtFirstTopUp(userdata::MainCharacterData&) override { return false; }
    // An empty optional is distinct from false: it gives no answer instead of saying the bundle
    // was not bought.
    std::optional<bool> IsBundleProductBought(userdata::MainCharacterData&, int32_t) override { return std::nullopt; }
    bool IsUseOldLevelUpPackage(userdata::MainCharacterData&) override { return false; }
    std::vector<ui::LevelUpPackageOffer> LevelUpPackagesAtLevel(int32_t) override { return {}; }
    std::optional<ui::BoughtLevelUpPackage> LastestLevelUpPackageBought(userdata::MainCharacterData&) override {
        return std::nullopt;
    }
    std::optional<int32_t> LevelUpPackageLevel(int32_t) override { return std::nullopt; }
    bool HasBoughtNewSubscription(userdata::MainCharacterData&) override { return false; }
    bool HasBoughtAnyPackage(userdata::MainCharacterData&, ui::PackageFamily) override { return false; }
    double DoubleExpBuffTimeRemaining(userdata::MainCharacterData&) override { return 0; }
    std::optional<ui::PiggyBankOffer> NextPiggyBankItem(userdata::MainCharacterData&, userdata::PiggyBankType) override {
        return std::nullopt;
    }
    int32_t PiggyBankSavedValue(userdata::MainCharacterData&, userdata::PiggyBankType) override { return 0; }
};

}  // namespace test_support
