/*
 * Checks the title, icon and click of two shop cards: the seasonal sale's bundle card and the
 * double-experience card. The fixture writes a small language folder, loads it, and binds the
 * popup signals as singletons, so a listener added by a test hears what a card dispatches on
 * click. Titles come from the loaded texts, so the localization scope has to exist before a card
 * is asked for one.
 */
#include <gtest/gtest.h>

#include <variant>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "av/localization/LocalizationScope.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "features/shop/ui/BlackFridayPackCardViewParameter.h"
#include "features/shop/ui/DoubleExpPackageCardViewParameter.h"
#include "platform/inject/InjectionBinder.h"
#include "services/shop/ShopPopupSignals.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "support/platform/TempFolder.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace GAME_FILE_LOCAL {

// The cards of the seasonal sale's bundles and of the double-experience
// packages, over texts whose formats show whether they were filled in.
class SaleCardViewParameters : public testing::Test {
protected:
    SaleCardViewParameters() {
        std::filesystem::create_directories(content.Path() / "i18n");
        // The stream is a temporary, so the file is closed at the end of the statement. Both text
        // files must be complete before LocalizationScope reads the folder.
        std::ofstream(content.Path() / "i18n" / "languages.txt") << "English = en\n";
        std::ofstream(content.Path() / "i18n" / "English.txt")
            << "SHOP_PACK_CARD_TITLE_FORMAT = Pack: {0}\n"
               "SHOP_1_NAME = Dragon hoard\n"
               "DOUBLE_EXP_PACKAGE_TITLE = Double {{experience}}\n";
        texts = std::make_unique<av::LocalizationScope>(content.Path());
        product.name = "SHOP_1_NAME";
        product.icon = "icon_dragon_hoard";
        // The click reports the first of these as the offer's category.
        product.category = {"BlackFridayPacks", "Other"};
        services.signals = &signals;
        // As a singleton, the signal a test listens to is the same object the card gets from the
        // binder. With separate instances the click would go unheard.
        signals.Bind<features::ShowBundlePackageOneProductPopupSignal>().ToSingleton();
        signals.Bind<ui::ShowDoubleExpPackagePopupSignal>().ToSingleton();
    }

    // Declared before texts, so the folder is removed only after the scope reading from it is
    // gone.
    test_support::TempFolder content;
    std::unique_ptr<av::LocalizationScope> texts;
    config::BundlePackageProductInfo product;
    platform::inject::InjectionBinder signals;
    features::ShopCardServices services;
};

TEST_F(SaleCardViewParameters, TheSeasonalSaleCardOpensItsBundleAndMarksThePlayState) {
    features::BlackFridayPackCardViewParameter card(product, services);
    EXPECT_EQ(card.Title(), "Pack: Dragon hoard");
    EXPECT_EQ(card.Icon(), "icon_dragon_hoard");

    std::vector<features::ShowBundlePackageInfoParameter> opened;
    signals.Get<features::ShowBundlePackageOneProductPopupSignal>()->AddListener(
        [&opened](const features::OneProductOffer& offer) {
            // std::get throws if the offer holds another kind of product, so this line also checks
            // the kind.
            opened.push_back(std::get<features::ShowBundlePackageInfoParameter>(offer));
        });
    const auto playState = app::PlayState();
    ASSERT_TRUE(playState);
    // Cleared first, so the true value checked below can only come from the click.
    playState->isShopBlackFriday = false;
    card.OnClick(nullptr);
    EXPECT_TRUE(playState->isShopBlackFriday) << "the main scene reopens the sale after a try-out";
    ASSERT_EQ(opened.size(), 1u);
    // Compares addresses: the popup gets the very product the card was built on, not a copy.
    EXPECT_EQ(opened[0].product, &product);
    EXPECT_EQ(opened[0].category, "BlackFridayPacks");
    EXPECT_EQ(opened[0].shownFrom, "Shop.BlackFriday");
    EXPECT_EQ(opened[0].shopTabType, dungeon::ShopTabType::None);
    ASSERT_TRUE(opened[0].onContinueQueue && opened[0].onBreakQueue);
    opened[0].onContinueQueue();
    opened[0].onBreakQueue();

    // The card was built before this change, and its next click shows the empty category, so it
    // reads the product when clicked.
    product.category.clear();
    card.OnClick(nullptr);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].category, "") << "a bundle in no category still opens";
}

TEST_F(SaleCardViewParameters, TheDoubleExperienceCardOpensThePackages) {
    features::DoubleExpPackageCardViewParameter card(services);
    // The text file has doubled braces, which the formatter reduces to single ones. Unformatted
    // text would still show two.
    EXPECT_EQ(card.Title(), "Double {experience}") << "the title goes through the formatter";
    EXPECT_EQ(card.Icon(), "icon_doubleExpPackage3");
    int opened = 0;
    signals.Get<ui::ShowDoubleExpPackagePopupSignal>()->AddListener([&opened] { ++opened; });
    card.OnClick(nullptr);
    EXPECT_EQ(opened, 1);
}

}  // namespace GAME_FILE_LOCAL
