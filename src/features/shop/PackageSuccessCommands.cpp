/*
 * Carries out what follows a paid package: each command finds the current hero, updates the hero's
 * purchase record, dispatches the reward and then signals that it is done. They share
 * PackageGrantServices for the hero lookup and the reward signal, and two local helpers for the
 * common steps. A missing hero or product ends a command before anything changes. Each command can
 * be built from explicit services or from the binder, the latter delegating to the former.
 */
#include "features/shop/PackageSuccessCommands.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "config/registry/ConfigManager.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/UserData.h"

namespace features {
namespace {

using Items = std::vector<std::shared_ptr<const userdata::ItemInfo>>;

// Without a reward signal this does nothing, and the calling command still updates its records and
// dispatches its done signal.
void Grant(const PackageGrantServices& services, Items items, std::string source, userdata::RewardReason reason) {
    if (services.addReward)
        services.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(items, [] {}, true, std::move(source), reason));
}

// The command name only prefixes the log line; callers must still test the result for null.
userdata::MainCharacterData* HeroOf(const PackageGrantServices& services, const char* command) {
    userdata::MainCharacterData* hero = services.currentHero ? services.currentHero() : nullptr;
    if (hero == nullptr) core::DLog::LogError(std::string(command) + ": there is no current hero to grant to");
    return hero;
}

}  // namespace

PackageGrantServices PackageGrantServices::From(const platform::inject::InjectionBinder& binder) {
    return PackageGrantServices{
        .currentHero = []() -> userdata::MainCharacterData* {
            // Looked up on every call instead of captured once, so a command built before the user
            // data is set can still find the hero later, and a change of current character is
            // followed.
            if (!core::Service::IsSet<userdata::UserData>()) return nullptr;
            const auto userData = core::Service::Get<userdata::UserData>();
            return userData ? userData->GetCurrentCharacterData() : nullptr;
        },
        .addReward = binder.TryGet<app::AddRewardFromItemInfoSignal>(),
    };
}

BuyDoubleExpPackageSuccessCmd::BuyDoubleExpPackageSuccessCmd(PackageGrantServices services,
                                                             std::shared_ptr<ui::OnBuyDoubleExppackageSuccessSignal> done)
    : services_(std::move(services)), done_(std::move(done)) {}

BuyDoubleExpPackageSuccessCmd::BuyDoubleExpPackageSuccessCmd(const platform::inject::InjectionBinder& binder)
    : BuyDoubleExpPackageSuccessCmd(PackageGrantServices::From(binder),
                                    binder.TryGet<ui::OnBuyDoubleExppackageSuccessSignal>()) {}

void BuyDoubleExpPackageSuccessCmd::Execute(std::shared_ptr<const config::DoubleExpPackageProductInfo> product) {
    userdata::MainCharacterData* hero = HeroOf(services_, "BuyDoubleExpPackageSuccessCmd");
    if (hero == nullptr || !product) return;
    // The buff is recorded before the rewards go out, counted from the present time in seconds.
    hero->GetDoubleExpBoughtData().Purchase(helpers::TimeUtils::CurrentTimeInSecond(), product->duration);
    Items items;
    for (userdata::ItemInfo& item : product->GetReward()) items.push_back(std::make_shared<userdata::ItemInfo>(std::move(item)));
    Grant(services_, std::move(items), "", userdata::RewardReason::DoubleExpPackage);
    if (done_) done_->Dispatch();
}

BuyFlashSaleItemSuccessCmd::BuyFlashSaleItemSuccessCmd(PackageGrantServices services,
                                                       std::shared_ptr<UpdateFlashSaleUISignal> done)
    : services_(std::move(services)), done_(std::move(done)) {}

BuyFlashSaleItemSuccessCmd::BuyFlashSaleItemSuccessCmd(const platform::inject::InjectionBinder& binder)
    : BuyFlashSaleItemSuccessCmd(PackageGrantServices::From(binder), binder.TryGet<UpdateFlashSaleUISignal>()) {}

void BuyFlashSaleItemSuccessCmd::Execute(std::shared_ptr<const config::FlashSaleItemInfo> item) {
    userdata::MainCharacterData* hero = HeroOf(services_, "BuyFlashSaleItemSuccessCmd");
    if (hero == nullptr || !item) return;
    // The purchase is recorded under the product id before the done signal, so a screen refreshed
    // by that signal finds the item already bought.
    hero->GetFlashSaleEventData().BoughtItem(item->productId);
    Grant(services_, {std::make_shared<userdata::ItemInfo>(item->GetItemInfo())}, "Vendor",
          userdata::RewardReason::FlashSaleEvent);
    if (done_) done_->Dispatch();
}

BuyPiggyBankSuccessCmd::BuyPiggyBankSuccessCmd(PackageGrantServices services,
                                               std::function<std::shared_ptr<const config::PiggyBankConfig>()> banks,
                                               std::shared_ptr<ui::OnBuyPiggyBankSuccessSignal> done)
    : services_(std::move(services)), banks_(std::move(banks)), done_(std::move(done)) {}

BuyPiggyBankSuccessCmd::BuyPiggyBankSuccessCmd(const platform::inject::InjectionBinder& binder)
    : BuyPiggyBankSuccessCmd(
          PackageGrantServices::From(binder),
          [configs = binder.TryGet<config::ConfigManager>()]() -> std::shared_ptr<const config::PiggyBankConfig> {
              return configs ? configs->GetConfig<config::PiggyBankConfig>() : nullptr;
          },
          binder.TryGet<ui::OnBuyPiggyBankSuccessSignal>()) {}

void BuyPiggyBankSuccessCmd::Execute(std::shared_ptr<const config::PiggyBankItem> item) {
    userdata::MainCharacterData* hero = HeroOf(services_, "BuyPiggyBankSuccessCmd");
    if (hero == nullptr || !item) return;
    // A placeholder only: the try block either overwrites it or leaves the method.
    userdata::PiggyBankType type = userdata::PiggyBankType::SOUL;
    try {
        type = item->GetPiggyBankType();
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        // Leaves before the bank is touched, so a row of unreadable type grants nothing, keeps the
        // saved amount and sends no done signal.
        return;
    }
    // Held by reference, so the writes below change the hero's own record.
    userdata::PiggyBankData& bank = hero->GetPiggyBankData(type);
    // Read before the count and value move on, because the payout belongs to the level being
    // broken.
    const int32_t amount = bank.GetSavedValue();
    // Every type other than CRYSTAL pays out souls.
    const userdata::ItemType currency =
        type == userdata::PiggyBankType::CRYSTAL ? userdata::ItemType::Crystal : userdata::ItemType::Soul;
    Grant(services_, {std::make_shared<userdata::ItemInfo>(currency, amount, 1)}, "", userdata::RewardReason::PiggyBank);
    const auto banks = banks_ ? banks_() : nullptr;
    // Looks up the level after this one while the count is still the old one: at count 2 it asks
    // for row 3, and the next line makes the count 3. Incrementing first would skip a level.
    const config::PiggyBankItem* next = banks ? banks->GetPiggyBankItem(type, bank.purchasedCount + 1) : nullptr;
    bank.purchasedCount += 1;
    // The fallback of 1 also applies when the bank table can't be obtained, not just past the last
    // level.
    bank.mValue = next != nullptr ? next->init : 1;
    // Sent last, so listeners that read the bank see its new level and starting value.
    if (done_) done_->Dispatch();
}

}  // namespace features
