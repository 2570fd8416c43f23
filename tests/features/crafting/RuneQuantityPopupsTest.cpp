/*
 * Puts a rune stack on the hero, opens the combine, sell or breakdown popup through its show
 * signal, and checks the amounts, labels and prices as the stepper is pressed. The popup is then
 * found by its path in the scene of the shared ShellWorld, so the stack must exist before the
 * signal goes out. Confirming is checked through a listener on the outgoing signal, which shows
 * what the popup asks for.
 */
#include "features/crafting/ui/RuneQuantityPopups.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "features/crafting/RuneSignals.h"
#include "features/crafting/ui/RuneSimpleInfoView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/ButtonSellView.h"
#include "ui/widgets/CurrencyModifierContainer.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using features::CombineRunePopup;
using features::DisassembleRunePopup;
using features::SellRunePopup;
using platform::ui::parts::TextOf;
using userdata::RuneRarity;
using userdata::RuneType;

// The shipped tables: a common offense rune is worth 150 + 10 × 2 = 170
// souls and sells for 85; three commons make a magic rune, and a common
// breaks into two damaged runes.
class RuneQuantityPopupsTest : public testing::Test {
protected:
    // Held and the popups work on this inventory, so it has to be in place before a test body
    // runs.
    void SetUp() override { world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>()); }

    // Adds to the hero's inventory first and then returns a copy of the stack found there, so the
    // count handed to a popup is the one the inventory holds.
    userdata::Rune Held(RuneType type, RuneRarity rarity, int32_t count) {
        world.Hero().GetInventoryData()->AddRune(type, rarity, count, userdata::RewardReason::GiftCode);
        return *world.Hero().GetInventoryData()->FindRune(type, rarity);
    }
    // Dispatches the show signal, lets the world finish opening, and only then looks the popup up.
    // The path must name the object that carries the Popup component. The reference points into
    // the scene.
    template <class Popup, class Signal>
    Popup& Open(userdata::Rune rune, const char* path) {
        world.Get<Signal>().Dispatch(rune);
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<Popup>();
    }
    // Cell 0 shows the stack being spent and cell 1 what comes out of it.
    static std::string Quantity(const features::RuneQuantityPopup& popup, std::size_t cell) {
        return TextOf(popup.Cell(cell)->lb_quantity);
    }

    ui_test::ShellWorld world;
};

TEST_F(RuneQuantityPopupsTest, TheCombinePopupAllowsWhatTheStackMakesAndSendsTheAmount) {
    CombineRunePopup& popup = Open<CombineRunePopup, features::ShowCombineRunePopupSignal>(
        Held(RuneType::OFFENSE, RuneRarity::COMMON, 10), "UI_Camera2/CombineRunePopup");
    // 10 commons at 3 per magic rune make 10 / 3 = 3, with one common left over.
    EXPECT_EQ(popup.Maximum(), 3);
    EXPECT_EQ(popup.currentValue, 1);
    // The label counts runes spent, not runes made: an amount of 1 spends 1 × 3 of the 10 held.
    EXPECT_EQ(Quantity(popup, 0), "[b](3/10)");
    popup.Stepper()->OnClickPlus();
    popup.Stepper()->OnClickPlus();
    popup.Stepper()->OnClickPlus();  // held at the maximum
    EXPECT_EQ(popup.currentValue, 3);
    EXPECT_EQ(Quantity(popup, 0), "[b](9/10)");
    EXPECT_EQ(popup.result.rarity, RuneRarity::MAGIC);
    EXPECT_EQ(popup.result.count(), 3);
    EXPECT_EQ(Quantity(popup, 1), "3");
    // The price goes by runes made: 3 × 170 = 510, although 9 commons are spent.
    EXPECT_EQ(TextOf(popup.PriceButton()->lb_value), "[b]510[/b]");

    // Stays empty until the signal arrives, which tells a missing dispatch from a wrong one.
    std::optional<std::tuple<RuneType, RuneRarity, int32_t>> sent;
    world.Get<features::CombineRuneSignal>().AddListener(
        [&sent](RuneType type, RuneRarity rarity, int32_t amount) { sent = {type, rarity, amount}; });
    popup.Combine();
    ASSERT_TRUE(sent.has_value());
    // The signal names the rune being spent, COMMON and not the MAGIC result, and the amount of
    // combinations, 3 and not 9.
    EXPECT_EQ(*sent, std::make_tuple(RuneType::OFFENSE, RuneRarity::COMMON, 3));
    // The test reports the success itself, then gives the popup half a second before it must be
    // gone.
    world.Get<features::OnCombineRuneSuccessSignal>().Dispatch();
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown("UI_Camera2/CombineRunePopup"));
}

TEST_F(RuneQuantityPopupsTest, TheSellPopupPricesEachAmountAndSendsTheStack) {
    SellRunePopup& popup = Open<SellRunePopup, features::ShowSellRunePopupSignal>(
        Held(RuneType::OFFENSE, RuneRarity::COMMON, 4), "UI_Camera2/SellRunePopup");
    // Selling has no ratio, so the whole stack of 4 can go.
    EXPECT_EQ(popup.Maximum(), 4);
    EXPECT_EQ(TextOf(popup.PriceButton()->lb_value), "[b]85[/b]");
    popup.Stepper()->OnClickPlus();
    EXPECT_EQ(Quantity(popup, 0), "[b](2/4)");
    // 2 × 85 = 170.
    EXPECT_EQ(TextOf(popup.PriceButton()->lb_value), "[b]170[/b]");
    std::optional<std::pair<userdata::Rune, int32_t>> sent;
    world.Get<features::SellRuneSignal>().AddListener(
        [&sent](userdata::Rune rune, int32_t amount) { sent = {rune, amount}; });
    popup.Sell();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->first.rarity, RuneRarity::COMMON);
    EXPECT_EQ(sent->second, 2);
}

TEST_F(RuneQuantityPopupsTest, TheBreakdownPopupShowsTheYieldAndADamagedRuneAllowsNothing) {
    DisassembleRunePopup& popup = Open<DisassembleRunePopup, features::ShowDisassembleRunePopupSignal>(
        Held(RuneType::OFFENSE, RuneRarity::COMMON, 4), "UI_Camera2/DisassembleRunePopup");
    EXPECT_EQ(popup.Maximum(), 4);
    popup.Stepper()->OnClickPlus();
    EXPECT_EQ(Quantity(popup, 0), "[b](2/4)");
    EXPECT_EQ(popup.result.rarity, RuneRarity::DAMAGED);
    // Each common breaks into two damaged runes, so 2 × 2 = 4.
    EXPECT_EQ(Quantity(popup, 1), "[b]4");

    // The signal goes out again while the popup is open, and the same popup object takes over the
    // new rune.
    world.Get<features::ShowDisassembleRunePopupSignal>().Dispatch(Held(RuneType::OFFENSE, RuneRarity::DAMAGED, 5));
    world.Frames();
    // Damaged runes break into nothing lower, so five of them still allow 0. The amount then
    // starts at 0 instead of 1, and the result cell is switched off.
    EXPECT_EQ(popup.Maximum(), 0);
    EXPECT_EQ(popup.currentValue, 0);
    EXPECT_FALSE(popup.Cell(1)->Owner().ActiveSelf());
}

}  // namespace GAME_FILE_LOCAL
