#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/purchase/PurchaseResults.h"
#include "platform/inject/Command.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace config {
class ConfigManager;
}
namespace dungeon {
class DailyQuestLogic;
}
namespace platform::inject {
class InjectionBinder;
}
namespace ui {
struct BuyFlashSaleOreRuneBundleSuccessSignal;
struct BuyUnlockAllCharactersPackageSuccessSignal;
struct ShowChangeDisplayNamePopupSignal;
}  // namespace ui
namespace services {
class Metric;
}
namespace userdata::cloud {
class FacebookSocial;
}
namespace userdata {
class SaveAndLoadDataController;
class UserData;
struct ItemInfo;
enum class RewardReason;
}  // namespace userdata

namespace features {

class PaymentService;
struct PurchaseMatch;
enum class PurchaseFamily;
struct BuyBundlePackageSuccessSignal;
struct BuyDoubleExpPackageSuccessSignal;
struct BuyFirstTopUpPackageSuccessSignal;
struct BuyFlashSaleItemSuccessSignal;
struct BuyLevelUpPackageSuccessSignal;
struct BuyPiggyBankSuccessSignal;
struct BuyShopBlackFridayItemSuccessSignal;
struct BuySubscriptionPackageSuccessSignal;
struct CreateCharacterSignal;
struct OnBuyCrystalSuccessSignal;
struct OnBuyEventTokenSuccessSignal;
struct UnlockDemonPassSuccessSignal;

// Turns a store result into game content. A failed or duplicate result
// grants nothing. A valid one counts as a cash purchase for the daily
// quests and is granted by the first family whose table knows its SKU:
// the hero's real-money total grows by the row's table price, and the
// family grants the product itself or hands its row to its success signal.
// Its transaction id is then recorded in the account, the account is saved
// at once, and only then is the purchase confirmed with the store: a run
// stopped before the save gets the purchase again at its next start, and
// a delivery whose transaction is already recorded is confirmed without a
// second grant. A package whose success signal is not bound yet is left
// pending with the store, untouched. Each grant is then reported (see
// PurchaseAnalytics).
class OnPurchaseResultCommand final
    : public platform::inject::Command<bool, platform::store::Product, std::string, PurchaseValidationResult> {
public:
    struct Services {
        std::shared_ptr<config::ConfigManager> configManager;
        std::shared_ptr<userdata::UserData> userData;
        std::shared_ptr<userdata::SaveAndLoadDataController> saves;
        std::shared_ptr<PaymentService> payments;
        std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
        std::shared_ptr<OnBuyCrystalSuccessSignal> onBuyCrystalSuccess;
        std::shared_ptr<dungeon::DailyQuestLogic> dailyQuestLogic;
        std::shared_ptr<UnlockDemonPassSuccessSignal> unlockDemonPassSuccess;
        std::shared_ptr<ui::BuyUnlockAllCharactersPackageSuccessSignal> buyUnlockAllCharactersPackageSuccess;
        std::shared_ptr<ui::BuyFlashSaleOreRuneBundleSuccessSignal> buyFlashSaleOreRuneBundleSuccess;
        std::shared_ptr<BuyBundlePackageSuccessSignal> buyBundlePackageSuccess;
        std::shared_ptr<BuyFirstTopUpPackageSuccessSignal> buyFirstTopUpPackageSuccess;
        std::shared_ptr<BuyLevelUpPackageSuccessSignal> buyLevelUpPackageSuccess;
        std::shared_ptr<BuySubscriptionPackageSuccessSignal> buySubscriptionPackageSuccess;
        std::shared_ptr<ui::ShowChangeDisplayNamePopupSignal> showChangeDisplayNamePopup;
        std::shared_ptr<CreateCharacterSignal> createCharacter;
        std::shared_ptr<BuyPiggyBankSuccessSignal> buyPiggyBankSuccess;
        std::shared_ptr<BuyDoubleExpPackageSuccessSignal> buyDoubleExpPackageSuccess;
        std::shared_ptr<BuyFlashSaleItemSuccessSignal> buyFlashSaleItemSuccess;
        std::shared_ptr<OnBuyEventTokenSuccessSignal> onBuyEventTokenSuccess;
        std::shared_ptr<BuyShopBlackFridayItemSuccessSignal> buyShopBlackFridayItemSuccess;
        std::shared_ptr<services::Metric> metric;
        // The social network, initialised when first asked for.
        std::function<std::shared_ptr<userdata::cloud::FacebookSocial>()> social;
    };

    explicit OnPurchaseResultCommand(Services services) : services_(std::move(services)) {}
    explicit OnPurchaseResultCommand(const platform::inject::InjectionBinder& binder);

    void Execute(bool success, platform::store::Product product, std::string error,
                 PurchaseValidationResult purchaseValidationResult) override;

private:
    // Whether the family's grant is here: the package families grant
    // through their success signal's command.
    bool CanGrant(PurchaseFamily family) const;
    void Grant(const PurchaseMatch& match);
    void Report(const PurchaseMatch& match, const std::string& sku);
    void ProcessDemonPass(double price);
    void ProcessUnlockAllCharacters();
    void ProcessFlashSaleOreRuneBundle();
    void ProcessCrystalProduct(const PurchaseMatch& match);
    void ProcessHero(const PurchaseMatch& match);
    void ProcessEventTokenProduct(const PurchaseMatch& match);
    void AddReward(std::vector<std::shared_ptr<const userdata::ItemInfo>> items, const char* source,
                   userdata::RewardReason reason);
    void AddRealMoneySpent(double realMoney);
    void ForceSave();

    Services services_;
};

}  // namespace features
