/*
 * Maps the equipment feature's bindings into a newly built context and compares the result with
 * three hand-written tables: signals that are shared singletons, requests tied to their commands,
 * and views tied to their mediators. The fixture does the mapping in its constructor, so a case
 * starts from finished bindings and reads one of the context's three registries. The rows stand in
 * mapping order, so a binding that is added, dropped or moved in the config has to be followed
 * here at the same position.
 */
#include "features/equipment/EquipmentBindingConfig.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <utility>
#include <vector>

#include "core/DLog.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/ui/inventory/ShowInventoryCmd.h"
#include "features/equipment/CharacterEquipmentView.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/InventoryExpandPopup.h"
#include "features/equipment/commands/AwakenCommands.h"
#include "features/equipment/commands/EnhanceEquipmentCmd.h"
#include "features/equipment/commands/EquipCommands.h"
#include "features/equipment/commands/InventoryCommands.h"
#include "features/equipment/commands/SellCommands.h"
#include "features/equipment/gallery/CosmeticGalleryPopup.h"
#include "features/equipment/ui/AutoEquipEquipmentPopup.h"
#include "features/equipment/ui/AwakenEquipmentPopup.h"
#include "features/equipment/ui/AwakenEquipmentStatContainer.h"
#include "features/equipment/ui/AwakenEquipmentSuccessPopup.h"
#include "features/equipment/ui/AwakenMaterialContainer.h"
#include "features/equipment/ui/EquipmentComparerPopup.h"
#include "features/equipment/ui/EquipmentInfoLockButtonMediator.h"
#include "features/equipment/ui/EquipmentSkillInfoPopup.h"
#include "features/equipment/ui/SellAllEquipmentPopup.h"
#include "platform/inject/Context.h"
#include "support/platform/inject/BindingCensus.h"

namespace GAME_FILE_LOCAL {

using namespace features;

// GoogleTest builds a new fixture object for every TEST_F, so each case gets its own context and
// its own run of MapBindings, and nothing bound for one case is left over for the next. The cases
// dispatch no signal themselves; they look at registrations.
class EquipmentBindings : public testing::Test {
protected:
    // The config object is a temporary that is gone when this statement ends, so what the cases
    // read afterwards has to live in the context. The body may use context although it is declared
    // below, because members are constructed before the constructor body runs.
    EquipmentBindings() { EquipmentBindingConfig().MapBindings(context.Injection(), context.Commands(), context.Mediation()); }
    // This has to be a member rather than a local of the constructor, because the cases ask it for
    // Injection(), Commands() and Mediation() again after the constructor has returned.
    platform::inject::Context context{&core::DLog::LogException};
};

// A notification reaches its listeners only when the sender and the listeners hold the same signal
// object, which is why these types are checked as shared. None of the 21 types listed here has a
// row in the command table below: they are heard by whoever listens, while the requests in that
// table each start a command.
TEST_F(EquipmentBindings, TheNotificationsAreSharedSingletonsFirstInTheirOrder) {
    test_support::ExpectSharedSingletonsFirst(
        context.Injection(),
        {typeid(ChangeEquipmentInventoryTabSignal), typeid(OnEquipEquipmentSuccessSignal),
         typeid(OnUnequipEquipmentSuccessSignal), typeid(OnLockEquipmentSuccessSignal),
         typeid(OnUnlockEquipmentSuccessSignal), typeid(OnAutoEquipEquipmentSuccessSignal),
         typeid(OnEnhanceEquipmentSuccessSignal), typeid(OnSellOneEquipmentSuccessSignal),
         typeid(OnSellAllEquipmentSuccessSignal), typeid(OnExpandInventorySuccessSignal),
         typeid(ShowCharacterStatDetailSignal), typeid(HideCharacterStatDetailSignal),
         typeid(OnEnableEquipmentVisualSignal), typeid(OnDisableEquipmentVisualSignal),
         typeid(HideEquipmentComparerPopupSignal), typeid(OnAddAwakenEquipmentMaterialSignal),
         typeid(OnRemoveAwakenEquipmentMaterialSignal), typeid(OnAwakenEquipmentSuccessSignal),
         typeid(HideAwakenEquipmentPopupSignal), typeid(UpdateAwakenEquipmentPopupSignal),
         typeid(OnUnequipAllEquipmentSuccessSignal)});
}

// The table's rows in their order; the cosmetic gallery's row stays with
// its stand-in, so it is not here. The relic enhancement request keeps its
// placeholder after them.
TEST_F(EquipmentBindings, EveryRequestIsBoundPlainlyToItsCommandInOrder) {
    // Each row gives the request first and its command second. The pairs are written out because
    // names alone do not settle them: ShowPreviewPopupInShopSignal goes to
    // ShowEquipmentPreviewPopupInShopCmd, and some requests come from the dungeon namespace but
    // run a command of this feature, while ShowInventorySignal runs a dungeon command.
    test_support::ExpectPlainCommandRows(
        context.Commands(),
        {
            {typeid(dungeon::ShowEquipmentPopupSignal), typeid(ShowEquipmentPopupCmd)},
            {typeid(dungeon::ShowInventorySignal), typeid(dungeon::ShowInventoryCmd)},
            {typeid(EquipEquipmentSignal), typeid(EquipEquipmentCmd)},
            {typeid(UnEquipEquipmentSignal), typeid(UnEquipEquipmentCmd)},
            {typeid(ShowItemComparerPopupSignal), typeid(ShowItemComparerPopupCmd)},
            {typeid(ShowPreviewPopupInShopSignal), typeid(ShowEquipmentPreviewPopupInShopCmd)},
            {typeid(LockEquipmentSignal), typeid(LockEquipmentCmd)},
            {typeid(UnlockEquipmentSignal), typeid(UnlockEquipmentCmd)},
            {typeid(AutoEquipEquipmentSignal), typeid(AutoEquipEquipmentCmd)},
            {typeid(ShowAutoEquipEquipmentPopupSignal), typeid(ShowAutoEquipEquipmentPopupCmd)},
            {typeid(EnhanceEquipmentSignal), typeid(EnhanceEquipmentCmd)},
            {typeid(SellOneEquipmentSignal), typeid(SellOneEquipmentCmd)},
            {typeid(SellAllEquipmentSignal), typeid(SellAllEquipmentCmd)},
            {typeid(ShowSellAllEquipmentPopupSignal), typeid(ShowSellAllEquipmentPopupCmd)},
            {typeid(ShowInventoryExpandPopupSignal), typeid(ShowInventoryExpandPopupCmd)},
            {typeid(ExpandInventorySignal), typeid(ExpandInventoryCmd)},
            {typeid(ShowEquipmentPreviewPopupSignal), typeid(ShowEquipmentPreviewPopupCmd)},
            {typeid(EnableEquipmentVisualSignal), typeid(EnableEquipmentVisualCmd)},
            {typeid(DisableEquipmentVisualSignal), typeid(DisableEquipmentVisualCmd)},
            {typeid(ShowEquipmentSkillInfoPopupSignal), typeid(ShowEquipmentSkillInfoPopupCmd)},
            {typeid(ShowAwakenEquipmentPopupSignal), typeid(ShowAwakenEquipmentPopupCmd)},
            {typeid(AddAwakenEquipmentMaterialSignal), typeid(AddAwakenEquipmentMaterialCmd)},
            {typeid(RemoveAwakenEquipmentMaterialSignal), typeid(RemoveAwakenEquipmentMaterialCmd)},
            {typeid(AwakenEquipmentSignal), typeid(AwakenEquipmentCmd)},
            {typeid(ShowAwakenEquipmentSuccessPopupSignal), typeid(ShowAwakenEquipmentSuccessPopupCmd)},
            {typeid(UnequipAllEquipmentSignal), typeid(UnequipAllEquipmentCmd)},
            {typeid(dungeon::ShowCosmeticGalleryPopupSignal), typeid(ShowCosmeticGalleryPopupCmd)},
        });
}

// Each of the 17 views is listed once with one mediator. The inventory list and its item cells are
// separate views with mediators of their own, and the awaken screen repeats that split with its
// own types, so changing the row of one list leaves the other as it was.
TEST_F(EquipmentBindings, EveryViewGetsItsMediatorInOrder) {
    // The type_info that typeid yields cannot be copied, so std::type_index wraps it to let the
    // pairs sit in a vector and be compared by value. Applying typeid to a class needs its full
    // definition, which is why the view and mediator headers are included although no object of
    // them is made here.
    const std::vector<std::pair<std::type_index, std::type_index>> expected = {
        {typeid(EquipmentPopup), typeid(EquipmentPopupMediator)},
        {typeid(EquipmentInventoryTabView), typeid(EquipmentInventoryTabMediator)},
        {typeid(EquipmentSlotView), typeid(EquipmentSlotMediator)},
        {typeid(CharacterEquipmentView), typeid(CharacterEquipmentMediator)},
        {typeid(EquipmentComparerPopup), typeid(EquipmentComparerPopupMediator)},
        {typeid(EquipmentInfoLockButton), typeid(EquipmentInfoLockButtonMediator)},
        {typeid(EquipmentInfoContainer), typeid(EquipmentInfoContainerMediator)},
        {typeid(SellAllEquipmentPopup), typeid(SellAllEquipmentPopupMediator)},
        {typeid(InventoryExpandPopup), typeid(InventoryExpandPopupMediator)},
        {typeid(EquipmentInventoryView), typeid(EquipmentInventoryMediator)},
        {typeid(CharacterStatDetail), typeid(CharacterStatDetailMediator)},
        {typeid(EquipmentInventoryItemView), typeid(EquipmentInventoryItemMediator)},
        {typeid(AwakenEquipmentInventoryView), typeid(AwakenEquipmentInventoryMediator)},
        {typeid(AwakenMaterialContainer), typeid(AwakenMaterialContainerMediator)},
        {typeid(AwakenEquipmentStatContainer), typeid(AwakenEquipmentStatContainerMediator)},
        {typeid(AwakenEquipmentPopup), typeid(AwakenEquipmentPopupMediator)},
        {typeid(AwakenEquipmentInventoryItemView), typeid(AwakenEquipmentInventoryItemMediator)},
    };
    test_support::ExpectMediationRows(context.Mediation(), expected);
}

}  // namespace GAME_FILE_LOCAL
