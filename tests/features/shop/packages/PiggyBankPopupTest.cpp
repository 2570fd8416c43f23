/*
 * Opens the piggy bank popup in a shell world by signal and reads its texts, stars, icons and
 * effects back from the scene by path. The hero's bank record is the input: a test writes the
 * purchase count and saved amount first, then opens the popup, which shows them. Taps and the back
 * key go through the same world, and a purchase ends in the fixture's list of broken banks, so the
 * tests themselves send the success signal that closes the popup.
 */
#include "features/shop/packages/PiggyBankPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "features/shop/packages/PackagePurchases.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/TestDriver.h"
#include "support/core/LogCapture.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using userdata::PiggyBankType;

constexpr const char* kBank = "UI_Camera2/PiggyBankPopup";

std::string BankPath(std::string_view below) { return std::string(kBank) + "/" + std::string(below); }

// The bank over the shipped template and piggy-bank table (two levels per
// bank); the break is heard instead of going to the store.
class PiggyBankPopupTest : public testing::Test {
protected:
    PiggyBankPopupTest() {
        // The bound command has to come off the signal first; otherwise a tap on the buy button
        // would run the purchase as well as reach this listener.
        world.Commands().Unbind<features::BuyPiggyBankSignal>();
        world.Get<features::BuyPiggyBankSignal>().AddListener([this](PiggyBankType type) { broken.push_back(type); });
    }

    // Change the hero's bank before calling this, as the popup reads it on opening. It may be
    // called while the popup is already up, which shows the new bank in place of the old.
    void Open(PiggyBankType type) {
        world.Get<ui::ShowPiggyBankPopupSignal>().Dispatch(type);
        world.Opened();
    }
    std::string Text(std::string_view below) { return world.Driver().Text(BankPath(below)); }
    // One flag per star from left to right by index. A bank at level 2 gives two true values
    // followed by three false ones.
    std::vector<bool> Stars() {
        std::vector<bool> lit;
        for (int i = 0; i < 5; ++i) lit.push_back(world.IsShown(BankPath("Panel/Stars/Star" + std::to_string(i))));
        return lit;
    }
    // Whether the effect under the container is on screen.
    bool EffectShown(std::string_view container, std::string_view effect) {
        // Looks at direct children only and matches part of the name, so extra text around the
        // effect's name does no harm. A child that is active itself but sits under a hidden parent
        // does not count as shown.
        platform::engine::SceneObject* holder = world.Driver().Find(BankPath(container));
        // A container that cannot be found reads as "not shown". A check for an absent effect
        // therefore means something only next to one that finds another effect in the same
        // container.
        if (holder == nullptr) return false;
        for (int i = 0; i < holder->ChildCount(); ++i) {
            const platform::engine::SceneObject* made = holder->GetChild(i);
            if (made->Name().find(effect) != std::string::npos && made->ActiveInHierarchy()) return true;
        }
        return false;
    }

    ui_test::ShellWorld world;
    std::vector<PiggyBankType> broken;
};

// Each bank: its saved amount, its level's stars and title, its icon and its
// own effects, the price of its current level.
TEST_F(PiggyBankPopupTest, ShowsTheBankAtTheLevelOfItsPurchaseCount) {
    struct Case {
        PiggyBankType type;
        int32_t purchased;
        int32_t saved;
        std::string title, itemType, quantity;
        std::vector<bool> stars;
        bool soulIcon;
        const char* effect;
        const char* otherEffect;
    };
    // The level is the purchase count plus one: the soul bank with 1 purchase shows LV2, two stars
    // and 4.99, and the crystal bank with 0 shows LV1, one star and 1.99. The crystal bank opens
    // over the soul bank without a close in between, so the second case also proves that the first
    // bank's icon and effect go away.
    const std::vector<Case> cases = {
        {PiggyBankType::SOUL, 1, 12345, "Tap to break the soul bank LV2", "Soul", "12,345",
         {true, true, false, false, false}, true, "SoulPiggyBgFx", "CrystalPiggyBgFx"},
        {PiggyBankType::CRYSTAL, 0, 80, "Tap to break the crystal bank LV1", "Crystal", "80",
         {true, false, false, false, false}, false, "CrystalPiggyBgFx", "SoulPiggyBgFx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A reference into the hero's own data; writing through a copy would leave the popup
        // unchanged.
        userdata::PiggyBankData& bank = world.Hero().GetPiggyBankData(c.type);
        bank.purchasedCount = c.purchased;
        bank.mValue = c.saved;
        Open(c.type);
        ASSERT_TRUE(world.IsShown(kBank));
        EXPECT_EQ(Text("Panel/Title"), c.title);
        EXPECT_EQ(Text("Panel/Saved/ItemType"), c.itemType);
        EXPECT_EQ(Text("Panel/Saved/Quantity"), c.quantity);
        // Only the amount is matched, so a currency sign or other text around it is accepted.
        EXPECT_NE(Text("Panel/Buy/Label").find(c.purchased == 0 ? "1.99" : "4.99"), std::string::npos)
            << Text("Panel/Buy/Label");
        EXPECT_EQ(Stars(), c.stars);
        EXPECT_EQ(world.IsShown(BankPath("Panel/Saved/Soul")), c.soulIcon);
        EXPECT_EQ(world.IsShown(BankPath("Panel/Saved/Crystal")), !c.soulIcon);
        EXPECT_TRUE(EffectShown("Panel/BgFx", c.effect));
        EXPECT_FALSE(EffectShown("Panel/BgFx", c.otherEffect));
    }
}

// A bank bought past its last level has no product: no stars, no level in
// the title, and the price line keeps what it showed.
TEST_F(PiggyBankPopupTest, ABankPastItsLastLevelShowsNoLevel) {
    // This first opening, at a valid level, puts a price on the button, which gives the later
    // comparison something to keep.
    Open(PiggyBankType::SOUL);
    const std::string price = Text("Panel/Buy/Label");
    world.Hero().GetPiggyBankData(PiggyBankType::SOUL).purchasedCount = 2;
    // Capturing starts after the valid opening, so the error found below comes from the second
    // one.
    test_support::LogCapture log;
    Open(PiggyBankType::SOUL);
    EXPECT_TRUE(log.HasError("has no level for its purchase count"));
    EXPECT_EQ(Text("Panel/Title"), "Tap to break the soul bank");
    EXPECT_EQ(Stars(), std::vector<bool>(5, false));
    EXPECT_EQ(Text("Panel/Buy/Label"), price);
}

// The purchase asks to break the bank shown; it stays open until the break
// succeeds. The close button and the back key close it too.
TEST_F(PiggyBankPopupTest, BreaksTheBankShownAndClosesOnSuccessButtonOrBack) {
    Open(PiggyBankType::CRYSTAL);
    ASSERT_TRUE(world.Driver().Tap(BankPath("Panel/Buy")));
    world.Frames();
    EXPECT_EQ(broken, std::vector<PiggyBankType>{PiggyBankType::CRYSTAL});
    EXPECT_TRUE(world.IsShown(kBank));
    // Nothing else reports a result here, because the purchase command is unbound; the popup
    // closes on this signal and not on the tap.
    world.Get<ui::OnBuyPiggyBankSuccessSignal>().Dispatch();
    world.Frames();
    EXPECT_FALSE(world.IsShown(kBank));

    // The popup is opened again before each way of closing, so the button and the back key are
    // each tried on a visible popup.
    Open(PiggyBankType::SOUL);
    ASSERT_TRUE(world.Driver().Tap(BankPath("Panel/Close")));
    world.Frames();
    EXPECT_FALSE(world.IsShown(kBank));
    Open(PiggyBankType::SOUL);
    world.PressBack();
    world.Opened();
    EXPECT_FALSE(world.IsShown(kBank));
}

TEST_F(PiggyBankPopupTest, IsDrawnOverTheScreen) {
    Open(PiggyBankType::SOUL);
    EXPECT_FALSE(world.DrawsMissingSprite(320, 130, 960, 590));
    // The folder must outlive the reading of the picture below, so it is a local of the whole test
    // and not a temporary.
    test_support::TempFolder folder;
    const auto file = folder.Path() / "piggy.png";
    world.SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    // Stops the test before the picture is dereferenced, and prints why it could not be read.
    ASSERT_TRUE(picture) << error;
    EXPECT_TRUE(picture->Shows(0x1F, 0x29, 0x37, 0, test_support::PngPicture::Box{330, 140, 950, 580}));
}

}  // namespace GAME_FILE_LOCAL
