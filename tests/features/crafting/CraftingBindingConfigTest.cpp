/*
 * Pins down the wiring of the crafting feature: which objects are shared singletons, which command
 * each signal runs and which mediator each view gets. The fixture applies the binding config to a
 * fresh context, and each test compares one part of that context with a written-out table. Order
 * counts as well as content, so adding, removing or moving a binding means changing the matching
 * table here.
 */
#include "features/crafting/CraftingBindingConfig.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <utility>
#include <vector>

#include "core/DLog.h"
#include "features/crafting/CraftingCommands.h"
#include "features/crafting/CraftingSignalManager.h"
#include "features/crafting/ui/CraftItemSuccessPopup.h"
#include "features/crafting/ui/CraftableItemInventoryView.h"
#include "features/crafting/ui/CraftableItemFilterPopup.h"
#include "features/crafting/ui/CraftingInventoryView.h"
#include "features/crafting/ui/CraftingMaterialInfoPopups.h"
#include "features/crafting/ui/CraftingMaterialManagerPopup.h"
#include "features/crafting/ui/CraftingPopup.h"
#include "features/crafting/ui/CraftingPopupCraftView.h"
#include "features/crafting/ui/CraftingPopupSalvageView.h"
#include "platform/inject/Context.h"
#include "support/platform/inject/BindingCensus.h"

namespace GAME_FILE_LOCAL {

using namespace features;

// A new context is made for each test, so bindings from one test cannot reach another.
class CraftingBindings : public testing::Test {
protected:
    // The context is declared below, but members are built before the constructor body runs, so it
    // is ready for mapping here.
    CraftingBindings() { CraftingBindingConfig().MapBindings(context.Injection(), context.Commands(), context.Mediation()); }
    platform::inject::Context context{&core::DLog::LogException};
};

TEST_F(CraftingBindings, TheRegistryAndTheNotificationsAreSharedSingletonsFirst) {
    // The signal manager and the three success notifications must be shared: a listener and a
    // sender that got separate instances would never meet.
    test_support::ExpectSharedSingletonsFirst(
        context.Injection(), {typeid(CraftingSignalManager), typeid(OnSalvageItemSuccessSignal),
                              typeid(OnCraftItemSuccessSignal), typeid(OnSellMaterialSuccessSignal)});
}

TEST_F(CraftingBindings, EverySignalRunsItsCommandInOrder) {
    // Pairs each signal with its command in the order of mapping. A command bound to the wrong
    // signal would still compile, so this table is what catches a swapped pair.
    test_support::ExpectPlainCommandRows(
        context.Commands(),
        {
            {typeid(ui::ShowCraftingPopupSignal), typeid(ShowCraftingPopupCmd)},
            {typeid(ShowCraftingMaterialManagerPopupSignal), typeid(ShowCraftingMaterialManagerPopupCmd)},
            {typeid(ShowSellMaterialPopupSignal), typeid(ShowSellMaterialPopupCmd)},
            {typeid(ShowCraftingMaterialInfoPopupSignal), typeid(ShowCraftingMaterialInfoPopupCmd)},
            {typeid(ShowCraftItemSuccessPopupSignal), typeid(ShowCraftItemSuccessPopupCmd)},
            {typeid(ShowCraftableItemFilterPopupSignal), typeid(ShowCraftableItemFilterPopupCmd)},
            {typeid(SelectItemToSalvageSignal), typeid(SelectItemToSalvageCmd)},
            {typeid(ExtractItemToMaterialSignal), typeid(ExtractItemToMaterialCmd)},
            {typeid(CraftItemSignal), typeid(CraftItemCmd)},
            {typeid(SellMaterialSignal), typeid(SellMaterialCmd)},
            {typeid(ReceiveCraftItemSignal), typeid(ReceiveCraftItemCmd)},
            {typeid(ClaimCraftInitRewardsSignal), typeid(ClaimCraftInitRewardsCmd)},
        });
}

TEST_F(CraftingBindings, EveryViewGetsItsMediatorInOrder) {
    // std::type_index is used because type_info objects cannot be copied into a vector. The names
    // do not always match: CraftingInventoryView goes with CraftingEquipmentInventoryMediator, so
    // do not derive a pair from the view's name.
    const std::vector<std::pair<std::type_index, std::type_index>> expected = {
        {typeid(CraftingPopup), typeid(CraftingPopupMediator)},
        {typeid(CraftingInventoryView), typeid(CraftingEquipmentInventoryMediator)},
        {typeid(CraftingPopupSalvageView), typeid(CraftingPopupSalvageMediator)},
        {typeid(CraftingPopupCraftView), typeid(CraftingPopupCraftMediator)},
        {typeid(CraftingInventoryItemView), typeid(CraftingInventoryItemMediator)},
        {typeid(CraftingMaterialManagerPopup), typeid(CraftingMaterialManagerPopupMediator)},
        {typeid(CraftableItemInventoryItemView), typeid(CraftableItemInventoryItemMediator)},
    };
    const auto& census = context.Mediation().Census();
    // Has to stop the test on a mismatch, because the loop indexes the census by the expected size
    // and would read past the end of a shorter one. It also catches an extra binding, which the
    // loop would not reach.
    ASSERT_EQ(census.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // View and mediator are checked apart, so a failure tells which side is wrong; row numbers
        // in the message count from 1.
        EXPECT_EQ(census[i].view, expected[i].first) << "row " << i + 1;
        EXPECT_EQ(census[i].mediator, expected[i].second) << "row " << i + 1;
    }
}

}  // namespace GAME_FILE_LOCAL
