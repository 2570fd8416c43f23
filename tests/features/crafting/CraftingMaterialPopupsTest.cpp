/*
 * Opens the material popups in a shell world and checks what they show, which buttons they offer
 * and what a sale does. The fixture registers the crafting services, gives the hero a new
 * inventory and removes the services afterwards. A test stocks powder, dispatches the signal that
 * shows a popup, lets it open and only then looks it up by its scene path. The manager and the
 * info popup use the same info view with different buttons, and the sale popup opens from the
 * manager or by its own signal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "services/rewards/AddRewardParameter.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "features/crafting/CraftUtils.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignalManager.h"
#include "features/crafting/CraftingSignals.h"
#include "features/crafting/ui/CraftingMaterialInfoPopups.h"
#include "features/crafting/ui/CraftingMaterialManagerPopup.h"
#include "features/crafting/ui/CraftingPopupCraftView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/state/PlayState.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/ButtonSellView.h"
#include "ui/widgets/CurrencyModifierContainer.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::Rarity;
using features::CraftingMaterialInfoPopup;
using features::CraftingMaterialManagerPopup;
using features::SellMaterialPopup;
using platform::ui::parts::TextOf;

// Scene paths of the three popups, also used as prefixes for the parts that are tapped or
// inspected.
constexpr const char* kManager = "UI_Camera2/CraftingMaterialManagerPopup";
constexpr const char* kInfoPopup = "UI_Camera2/CraftingMaterialInfoPopup";
constexpr const char* kSell = "UI_Camera2/SellMaterialPopup";

// The shipped material popups for the world's hero, with the crafting
// state in the services as logging in leaves it.
class CraftingMaterialPopupsTest : public testing::Test {
protected:
    // The services and the play state outlive the fixture, so TearDown has to undo what is set on
    // them here. The inventory belongs to this world's hero and needs no undoing.
    void SetUp() override {
        core::Service::Set(std::make_shared<features::CraftingDataManager>());
        core::Service::Set(world.Binder().Get<features::CraftingSignalManager>());
        world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
        app::PlayState()->SetCharacterEquipmentGenerateLogic(
            config::GenerateEquipmentLogic(*world.Binder().Get<config::ConfigManager>(), 1));
    }
    // Clears the registrations while the world that supplied the signal manager still exists.
    void TearDown() override {
        app::PlayState()->SetCharacterEquipmentGenerateLogic(nullptr);
        core::Service::Unset<features::CraftingDataManager>();
        core::Service::Unset<features::CraftingSignalManager>();
    }
    // Returns a copy of the stack as it stands after adding. The copy does not follow later sales,
    // so tests read the remaining count from the inventory.
    userdata::CraftingMaterial Stock(Rarity rarity, int32_t count) {
        userdata::InventoryData& inventory = *world.Hero().GetInventoryData();
        inventory.AddMaterial(userdata::CraftingMaterialType::POWDER, rarity, count, userdata::RewardReason::GiftCode);
        return *inventory.GetMaterial(rarity);
    }
    // `Popup` must be the component type attached to the object at `path`, since the result is
    // dereferenced. EXPECT_NE serves here because the function returns a reference, which the
    // ASSERT macros do not allow.
    template <class Popup>
    Popup& Find(const char* path) {
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<Popup>();
    }
    // The order matters: the signal asks for the popup, world.Opened() lets it come up, and only
    // then is it looked up.
    CraftingMaterialManagerPopup& OpenManager(const userdata::CraftingMaterial& material) {
        world.Get<features::ShowCraftingMaterialManagerPopupSignal>().Dispatch(material);
        world.Opened();
        return Find<CraftingMaterialManagerPopup>(kManager);
    }
    // Works the price out from this world's configuration, so the expected figures follow the
    // table.
    int64_t PriceOf(Rarity rarity, int32_t amount) {
        return features::CraftUtils::Of(*world.Binder().Get<config::ConfigManager>())->GetMaterialSellPrice(rarity, amount);
    }
    // Tells the state of one cell in the first row. The first cell's name has no number, so cell 0
    // is "BaseInventoryItem" and cell 1 is "BaseInventoryItem1". The mark is tested before the
    // cell itself, because a marked cell is shown as well and would otherwise be reported only as
    // "shown".
    std::string Listed(std::size_t cell) {
        const std::string path = std::string(kManager) + "/Inventory/Scroll/Content/Row0/BaseInventoryItem" +
                                 (cell == 0 ? "" : std::to_string(cell));
        return world.IsShown(path + "/Select") ? "marked" : (world.IsShown(path) ? "shown" : "hidden");
    }

    ui_test::ShellWorld world;
};

TEST_F(CraftingMaterialPopupsTest, TheManagerSelectsTheStackItWasOpenedOnAndOffersItsSale) {
    // The magic stack is added first but expected in the second cell, which shows that the list is
    // sorted by rarity and not by time of adding.
    Stock(Rarity::MAGIC, 4);
    const userdata::CraftingMaterial rare = Stock(Rarity::RARE, 10);
    CraftingMaterialManagerPopup& popup = OpenManager(rare);
    EXPECT_TRUE(world.IsShown(kManager));
    EXPECT_EQ(popup.CurTab(), userdata::CraftingMaterialType::POWDER);
    // Highest rarity first; the stack opened on is marked.
    ASSERT_EQ(popup.Inventory()->collectdata.size(), 2u);
    EXPECT_EQ(Listed(0), "marked");
    EXPECT_EQ(Listed(1), "shown");
    features::CraftingMaterialInfoView& info = *popup.Info();
    EXPECT_EQ(TextOf(info.lb_info), av::LocalizationText::GetString("POWDER_RARE_DESC", true));
    // Guards the comparison above: if a missing text came back as its key, both sides would be
    // equal and that check would pass with nothing written.
    EXPECT_NE(TextOf(info.lb_info), "POWDER_RARE_DESC") << "the description is written";
    // Opened from the manager, the view offers the sale and hides the button that only closes.
    EXPECT_TRUE(info.btn_sell.Get()->ActiveSelf());
    EXPECT_FALSE(info.btn_ok.Get()->ActiveSelf());
    // A tap on the other stack selects it.
    ASSERT_TRUE(world.Driver().Tap(std::string(kManager) + "/Inventory/Scroll/Content/Row0/BaseInventoryItem1"));
    world.Frames();
    // The info view found before the tap now holds the other stack: the manager updates the same
    // view, and the mark moves from cell 0 to cell 1.
    EXPECT_EQ(info.Material().rarity, Rarity::MAGIC);
    EXPECT_EQ(Listed(0), "shown");
    EXPECT_EQ(Listed(1), "marked");
}

TEST_F(CraftingMaterialPopupsTest, SellingPartOfAStackPaysForItAndStepsTheManagerBack) {
    const userdata::CraftingMaterial rare = Stock(Rarity::RARE, 10);
    CraftingMaterialManagerPopup& manager = OpenManager(rare);
    // The sale popup is reached through the manager's own button, so the stack it sells is the one
    // selected there.
    ASSERT_TRUE(world.Driver().Tap(std::string(kManager) + "/Info/CraftingMaterialInfo/Sell"));
    world.Opened();
    SellMaterialPopup& sell = Find<SellMaterialPopup>(kSell);
    // The selector starts at 1, not at 0 or at the whole stack.
    EXPECT_EQ(sell.currentValue, 1);
    EXPECT_EQ(TextOf(sell.Cell()->lb_quantity), "[b](1/10)");
    // Two steps up from the starting value: 1 + 1 + 1 = 3, and the cell and the price button
    // follow.
    sell.Stepper()->OnClickPlus();
    sell.Stepper()->OnClickPlus();
    EXPECT_EQ(sell.currentValue, 3);
    EXPECT_EQ(TextOf(sell.Cell()->lb_quantity), "[b](3/10)");
    // Makes sure that the price compared next is a real amount and not 0.
    ASSERT_GT(PriceOf(Rarity::RARE, 3), 0);
    EXPECT_EQ(TextOf(sell.PriceButton()->lb_value), fmt::format("[b]{0}[/b]", PriceOf(Rarity::RARE, 3)));
    std::vector<std::shared_ptr<app::AddRewardParameter>> grants;
    // Replaced before the sale is confirmed, so the payment is recorded and no reward popup comes
    // up over the ones checked below.
    world.Commands().Unbind<app::AddRewardFromItemInfoSignal>();
    world.Get<app::AddRewardFromItemInfoSignal>().AddListener(
        [&grants](const std::shared_ptr<app::AddRewardParameter>& grant) { grants.push_back(grant); });
    sell.Sell();
    world.Frames();
    // Only the chosen part is taken: 10 - 3 = 7.
    EXPECT_EQ(world.Hero().GetInventoryData()->GetMaterialCount(userdata::CraftingMaterialType::POWDER, Rarity::RARE), 7);
    ASSERT_EQ(grants.size(), 1u);
    ASSERT_EQ(grants[0]->ItemInfos.size(), 1u);
    EXPECT_EQ(grants[0]->ItemInfos[0]->type, userdata::ItemType::Soul);
    // For souls the item's `value` is the amount paid.
    EXPECT_EQ(grants[0]->ItemInfos[0]->value, PriceOf(Rarity::RARE, 3));
    // Closing deactivates the popup object without destroying it, so the references taken earlier
    // can still be read.
    EXPECT_FALSE(sell.Owner().ActiveSelf()) << "the sale popup closed";
    EXPECT_FALSE(manager.Owner().ActiveSelf()) << "the manager stepped back";
}

TEST_F(CraftingMaterialPopupsTest, AStackOfOneOpensTheSelectorAtItsOnlyAmount) {
    // Opens the sale popup by its own signal, without the manager behind it.
    world.Get<features::ShowSellMaterialPopupSignal>().Dispatch(Stock(Rarity::MAGIC, 1));
    world.Opened();
    SellMaterialPopup& sell = Find<SellMaterialPopup>(kSell);
    EXPECT_EQ(sell.currentValue, 1);
    // Lowest and highest amount are both 1 here, so the step has nowhere to go and the cell still
    // reads 1/1.
    sell.Stepper()->OnClickPlus();
    EXPECT_EQ(sell.currentValue, 1) << "the plus button stops at the stack";
    EXPECT_EQ(TextOf(sell.Cell()->lb_quantity), "[b](1/1)");
}

TEST_F(CraftingMaterialPopupsTest, TheInfoPopupShowsOnlyTheDescriptionAndClosesOnOk) {
    world.Get<features::ShowCraftingMaterialInfoPopupSignal>().Dispatch(Stock(Rarity::LEGENDARY, 3));
    world.Opened();
    CraftingMaterialInfoPopup& popup = Find<CraftingMaterialInfoPopup>(kInfoPopup);
    features::CraftingMaterialInfoView& info = *popup.InfoView();
    EXPECT_EQ(TextOf(info.lb_info), av::LocalizationText::GetString("POWDER_LEGENDARY_DESC", true));
    // The reverse of the manager's buttons: here the view can only be closed, not sell.
    EXPECT_TRUE(info.btn_ok.Get()->ActiveSelf());
    EXPECT_FALSE(info.btn_sell.Get()->ActiveSelf());
    EXPECT_FALSE(info.Cell()->lb_quantity.Get()->ActiveSelf()) << "no quantity when only reading";
    // The path differs from the manager's, because this popup keeps the view under its own
    // Container.
    ASSERT_TRUE(world.Driver().Tap(std::string(kInfoPopup) + "/Container/CraftingMaterialInfo/Ok"));
    world.Opened();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

// DescKey is called without an instance, so this test needs neither the fixture nor a world.
TEST(CraftingMaterialInfoViewTest, TheDescriptionKeyNamesTheKindAndTheRarity) {
    userdata::CraftingMaterial material;
    for (const auto& [rarity, key] : {std::pair{Rarity::DAMAGED, "POWDER_DAMAGED_DESC"},
                                      std::pair{Rarity::RARE, "POWDER_RARE_DESC"},
                                      std::pair{Rarity::ULTIMATE, "POWDER_ULTIMATE_DESC"}}) {
        // Only the rarity is set, so the POWDER in the expected keys comes from the kind a new
        // material starts with. RARE, for example, gives POWDER, then RARE, then DESC, joined by
        // underscores.
        material.rarity = rarity;
        EXPECT_EQ(features::CraftingMaterialInfoView::DescKey(material), key);
    }
}

}  // namespace GAME_FILE_LOCAL
