/*
 * Connects the two subscription generations to their shop cards and popups. Each logic answers
 * from the hero's current record whether its generation is bought, and supplies a card and
 * purchase info built on the same services. A tap on a card goes the other way: it creates a fresh
 * logic and hands it to the popup signal, so the popup does not depend on the logic that made the
 * card.
 */
#include "features/shop/SubscribePackageLogic.h"

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "features/shop/packages/SubscribeBoughtInfos.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/screens/OpenScreen.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// Null when there is no accessor or no current hero; both IsBought methods then answer false.
userdata::MainCharacterData* HeroOf(const ShopCardServices& services) {
    return services.currentHero ? services.currentHero() : nullptr;
}

}  // namespace

bool NewSubscribePackageLogic::IsBought() {
    userdata::MainCharacterData* hero = HeroOf(services);
    return hero != nullptr && hero->GetNewSubscriptionPackageBoughtData().HasBought();
}

std::shared_ptr<AbsCardViewParameter> NewSubscribePackageLogic::CardViewParameter() {
    return std::make_shared<NewSubscribePackageCardViewParameter>(services);
}

std::shared_ptr<ISubscribeBoughtInfo> NewSubscribePackageLogic::BoughtInfo() {
    return std::make_shared<NewSubscribeBoughtInfo>(services);
}

// Members are initialised in their declared order, so the card copies the parameter before the
// info, declared last, moves from it. Reordering the members could hand the card emptied services.
OldSubscribePackageLogic::OldSubscribePackageLogic(ShopCardServices services)
    : services(services),
      p(std::make_shared<OldSubscribePackageCardViewParameter>(services)),
      _iSubscribeBoughtInfo(std::make_shared<OldSubscribeBoughtInfo>(std::move(services))) {}

bool OldSubscribePackageLogic::IsBought() {
    userdata::MainCharacterData* hero = HeroOf(services);
    return hero != nullptr && hero->GetOldSubscriptionPackageBoughtData().HasBought();
}

std::string NewSubscribePackageCardViewParameter::Title() const { return av::LocalizedFormat(kTitleKey); }

void NewSubscribePackageCardViewParameter::OnClick(platform::engine::SceneObject*) {
    userdata::MainCharacterData* hero = HeroOf(services);
    if (hero == nullptr) return;
    // A boughtTime below 1 means no purchase on record, so the tap leads to the choice of
    // products; from 1 upwards it opens the subscription.
    if (hero->GetNewSubscriptionPackageBoughtData().boughtTime < 1) {
        const auto products =
            services.configs ? services.configs->GetConfig<config::ShopNewSubscribePackageConfig>() : nullptr;
        // Without the product table there is nothing to choose from, and the tap does nothing.
        if (!products) return;
        ui::OpenScreen<ShowNewSubscribePackageCategoryPopupSignal>(services.signals, products->GetProductInfos());
        return;
    }
    ui::OpenScreen<ShowSubscribePackagePopupSignal>(
        services.signals, std::shared_ptr<ISubscribePackageLogic>(std::make_shared<NewSubscribePackageLogic>(services)),
        ShowSubscribePackageParameters{});
}

std::string OldSubscribePackageCardViewParameter::Title() const {
    // The title is built in two steps: the current subscription's title is translated first, then
    // put into this card's own format.
    return av::LocalizedFormat(kTitleFormatKey,
                               av::LocalizationText::GetString(NewSubscribePackageCardViewParameter::kTitleKey, true));
}

void OldSubscribePackageCardViewParameter::OnClick(platform::engine::SceneObject*) {
    // The popup opens without a look at the hero's record, unlike the new card's tap.
    ui::OpenScreen<ShowSubscribePackagePopupSignal>(
        services.signals, std::shared_ptr<ISubscribePackageLogic>(std::make_shared<OldSubscribePackageLogic>(services)),
        ShowSubscribePackageParameters{});
}

}  // namespace features
