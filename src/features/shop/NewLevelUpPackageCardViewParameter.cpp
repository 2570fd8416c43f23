/*
 * Chooses which popup a tap on the level-up package card opens, by comparing the hero's last
 * purchase with the packages offered at the hero's level, and sends it as a signal through the
 * card's services.
 */
#include "features/shop/NewLevelUpPackageCardViewParameter.h"

#include <utility>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "features/shop/ShopUtils.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/screens/OpenScreen.h"
#include "userdata/MainCharacterData.h"

namespace features {

NewLevelUpPackageCardViewParameter::NewLevelUpPackageCardViewParameter(ui::ItemLocationId itemLocationId,
                                                                       ShopCardServices services)
    : itemLocationId(itemLocationId), services(std::move(services)) {}

std::string NewLevelUpPackageCardViewParameter::Title() const {
    return av::LocalizationText::GetString(kTitleKey, true);
}

void NewLevelUpPackageCardViewParameter::OnClick(platform::engine::SceneObject*) {
    userdata::MainCharacterData* hero = services.currentHero ? services.currentHero() : nullptr;
    const auto packages =
        services.configs ? services.configs->GetConfig<config::ShopNewLevelUpPackageConfig>() : nullptr;
    if (hero == nullptr || !packages) return;
    // Without a level callback the hero is treated as level 1, which decides the packages offered.
    const int32_t level = services.heroLevel ? services.heroLevel(*hero) : 1;
    const std::vector<const config::NewLevelUpPackageProductInfo*> offered = packages->GetProductInfosWithLevel(level);
    if (const userdata::NewLevelUpPackageBoughtData* bought = hero->GetLastestLevelUpPackageBought()) {
        const config::NewLevelUpPackageProductInfo* product =
            packages->FindPackageProductInfoByProductId(bought->GetProductId());
        if (product == nullptr) return;
        // Only the first offered package is compared. With a bought level of 10, a first offer at
        // level 20 is newer, while one at level 10 is not; an empty offer is never newer.
        const bool newerOffered = !offered.empty() && product->level < offered.front()->level;
        if (!ShopUtils::HasClaimedAllRewards(*bought, *packages) || !newerOffered) {
            ui::OpenScreen<ShowLevelUpPackageRewardPopupSignal>(
                services.signals, IShowLevelUpPackagePopupParameter{ShowNewLevelUpPackageParameter{product}});
            return;
        }
    }
    // Reached when nothing was bought yet, or when all rewards are claimed and a newer package
    // exists. In the first case the offered list may be empty.
    ui::OpenScreen<ShowNewLevelUpPackageCategoryPopupSignal>(services.signals, offered);
}

}  // namespace features
