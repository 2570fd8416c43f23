/*
 * Runs RuneBindingConfig against an empty injection context and compares what it registered with
 * written-out lists. Three tests look at one part each: the shared singletons, the pairs of
 * request signal and command, and the pairs of popup and mediator. Rows are compared by type
 * identity, and no signal is dispatched, so no command runs here.
 */
#include "features/crafting/RuneBindingConfig.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <utility>
#include <vector>

#include "core/DLog.h"
#include "features/crafting/RuneCommands.h"
#include "features/crafting/ReforgeCommands.h"
#include "features/crafting/ui/ReforgeResultConfirmPopup.h"
#include "features/crafting/RuneSignalManager.h"
#include "features/crafting/ui/RuneInfoView.h"
#include "features/crafting/ui/RuneManagerPopup.h"
#include "features/crafting/ui/RuneQuantityPopups.h"
#include "platform/inject/Context.h"
#include "support/platform/inject/BindingCensus.h"

namespace GAME_FILE_LOCAL {

using namespace features;

// Each test gets a new fixture object and with it a new context, so bindings do not pile up
// between tests.
class RuneBindings : public testing::Test {
protected:
    // The context is a member, so it is complete before this body runs. The config object is a
    // temporary that is gone after the statement; the mappings have to stand without it.
    RuneBindings() { RuneBindingConfig().MapBindings(context.Injection(), context.Commands(), context.Mediation()); }
    platform::inject::Context context{&core::DLog::LogException};
};

// The order of the list counts here: the signal manager leads and the success signals follow. A
// new shared singleton in this group has to be entered at its matching place.
TEST_F(RuneBindings, TheRegistryComesFirstThenTheSuccessSignals) {
    test_support::ExpectSharedSingletonsFirst(
        context.Injection(),
        {typeid(RuneSignalManager), typeid(OnSellRuneSuccessSignal), typeid(OnCombineRuneSuccessSignal),
         typeid(OnDisassembleRuneSuccessSignal), typeid(OnEquipRuneSuccessSignal), typeid(OnUnEquipRuneSuccessSignal),
         typeid(OnReforgeEquipmentWithRuneSuccessSignal), typeid(OnReforgeResultConfirmedSignal)});
}

// The request table's order, the sale's popup before the sale itself; the
// rune manager's choice of a rune has no command.
TEST_F(RuneBindings, EveryRequestIsBoundPlainlyToItsCommandInOrder) {
    test_support::ExpectPlainCommandRows(
        context.Commands(),
        {
            {typeid(ShowRuneManagerPopupSignal), typeid(ShowRuneManagerPopupCmd)},
            {typeid(ShowSellRunePopupSignal), typeid(ShowSellRunePopupCmd)},
            {typeid(SellRuneSignal), typeid(SellRuneCmd)},
            {typeid(ShowCombineRunePopupSignal), typeid(ShowCombineRunePopupCmd)},
            {typeid(CombineRuneSignal), typeid(CombineRuneCmd)},
            {typeid(ShowViewRuneInfoPopupSignal), typeid(ShowViewRuneInfoPopupCmd)},
            {typeid(ShowViewRuneInfoPopupInShopSignal), typeid(ShowViewRuneInfoPopupInShopCmd)},
            {typeid(ShowDisassembleRunePopupSignal), typeid(ShowDisassembleRunePopupCmd)},
            {typeid(DisassembleRuneSignal), typeid(DisassembleRuneCommand)},
            {typeid(ShowChangeRunePopupSignal), typeid(ShowChangeRunePopupCmd)},
            {typeid(EquipRuneToSlotSignal), typeid(EquipRuneToSlotCmd)},
            {typeid(UnequipRuneSignal), typeid(UnEquipRuneCmd)},
            {typeid(ReforgeEquipmentWithRuneSignal), typeid(ReforgeEquipmentWithRuneCmd)},
            {typeid(ShowReforgeResultConfirmPopupSignal), typeid(ShowReforgeResultConfirmPopupCmd)},
            {typeid(ReforgeConfirmTakeNewEquipmentSignal), typeid(ReforgeConfirmTakeNewEquipmentCmd)},
        });
}

// These popups get their mediator by type. ReforgeResultConfirmPopup is opened by a command from
// the table above but has no mediator row here.
TEST_F(RuneBindings, TheFourRunePopupsHaveTheirMediators) {
    test_support::ExpectMediationRows(context.Mediation(),
                                      {
                                          {typeid(RuneManagerPopup), typeid(RuneManagerPopupMediator)},
                                          {typeid(SellRunePopup), typeid(SellRunePopupMediator)},
                                          {typeid(CombineRunePopup), typeid(CombineRunePopupMediator)},
                                          {typeid(DisassembleRunePopup), typeid(DisassembleRunePopupMediator)},
                                      });
}

}  // namespace GAME_FILE_LOCAL
