/*
 * Fills the three binders that connect the equipment feature: the injection binder with shared
 * signals and service objects, the command binder with the command each request signal runs, and
 * the mediation binder with the mediator each view gets. A request signal is listed in the command
 * group, while the signal that reports its outcome is listed in the injection group; no signal
 * type here is in both. Some keys come from the dungeon namespace, so code there can raise a
 * request or use a rule through its own types while the work is done by classes of this feature.
 * Nothing but binding happens here.
 */
#include "features/equipment/EquipmentBindingConfig.h"

#include "config/registry/ConfigManager.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ui/inventory/ShowInventoryCmd.h"
#include "features/companions/soullink/GameSoulLinkAwakenBonus.h"
#include "features/equipment/CharacterEquipmentView.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/EquipmentEnhanceLogic.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/commands/AwakenCommands.h"
#include "features/equipment/commands/EnhanceEquipmentCmd.h"
#include "features/equipment/commands/EquipCommands.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "features/equipment/commands/InventoryCommands.h"
#include "features/equipment/commands/SellCommands.h"
#include "features/equipment/gallery/CosmeticGalleryPopup.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "features/equipment/InventoryExpandPopup.h"
#include "features/equipment/ui/AutoEquipEquipmentPopup.h"
#include "features/equipment/ui/AwakenEquipmentPopup.h"
#include "features/equipment/ui/AwakenEquipmentStatContainer.h"
#include "features/equipment/ui/AwakenEquipmentSuccessPopup.h"
#include "features/equipment/ui/AwakenMaterialContainer.h"
#include "features/equipment/ui/EquipmentComparerPopup.h"
#include "features/equipment/ui/EquipmentInfoLockButtonMediator.h"
#include "features/equipment/ui/EquipmentSkillInfoPopup.h"
#include "features/equipment/ui/SellAllEquipmentPopup.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"

namespace features {

void EquipmentBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                         platform::inject::CommandBinder& commandBinder,
                                         platform::inject::MediationBinder& mediationBinder) {
    // The signals of this group have no command bound here; they reach whoever subscribes to them.
    // Sender and listener must therefore hold the same object, which is why each is a singleton:
    // with an instance per request, a dispatch would go to an object nobody listens to. A new
    // outcome signal needs the same chain of calls.
    injectionBinder.Bind<ChangeEquipmentInventoryTabSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnEquipEquipmentSuccessSignal>().ToSingleton().CrossContext();
    // The outcome signals write Unequip where the request and its command write UnEquip, so a
    // case-sensitive search for one spelling misses the other half of the pair.
    injectionBinder.Bind<OnUnequipEquipmentSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnLockEquipmentSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnUnlockEquipmentSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnAutoEquipEquipmentSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnEnhanceEquipmentSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnSellOneEquipmentSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnSellAllEquipmentSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnExpandInventorySuccessSignal>().ToSingleton().CrossContext();
    // Show and hide are two signal types, not one signal with a flag, so a listener that handles
    // both has to subscribe to each.
    injectionBinder.Bind<ShowCharacterStatDetailSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<HideCharacterStatDetailSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnEnableEquipmentVisualSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnDisableEquipmentVisualSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<HideEquipmentComparerPopupSignal>().ToSingleton().CrossContext();
    // These report a change to the awaken materials; the requests for that change are the signals
    // of the same names without On, bound to commands further down.
    injectionBinder.Bind<OnAddAwakenEquipmentMaterialSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnRemoveAwakenEquipmentMaterialSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnAwakenEquipmentSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<HideAwakenEquipmentPopupSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<UpdateAwakenEquipmentPopupSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnUnequipAllEquipmentSuccessSignal>().ToSingleton().CrossContext();
    // The key is the CommandEffects type and the value a ready-made GameCommandEffects, so users
    // ask for the former and share this one object. Another implementation can be put in by
    // changing this line alone.
    injectionBinder.Bind<CommandEffects>().ToValue(std::make_shared<GameCommandEffects>());
    // The tables are read when asked: a reload of the tables rebinds them.
    injectionBinder.Bind<ItemLogics>().ToValue(std::make_shared<GameItemLogics>(
        [&injectionBinder] { return injectionBinder.TryGet<config::ConfigManager>(); }));
    // As with the item logics, the object gets a function that fetches the ConfigManager, not the
    // manager itself; a stored manager would go stale after a rebind. The function holds the
    // injection binder by reference, so the binder must outlive every call made through it.
    injectionBinder.Bind<SoulLinkAwakenBonus>().ToValue(std::make_shared<GameSoulLinkAwakenBonus>(
        [&injectionBinder] { return injectionBinder.TryGet<config::ConfigManager>(); }));
    // The hub's hero model wears what the hero wears.
    injectionBinder.Bind<dungeon::EquipmentVisualRules>().ToValue(std::make_shared<GameEquipmentVisualRules>());

    // From here on, the signal in Bind is the request and the class in To is the command that
    // carries it out. The link exists only in this table, so a request whose line is removed no
    // longer has its command, though both classes still compile.
    commandBinder.Bind<dungeon::ShowEquipmentPopupSignal>().To<ShowEquipmentPopupCmd>();
    // Signal and command both belong to the dungeon namespace; only the joining of the two is done
    // here.
    commandBinder.Bind<dungeon::ShowInventorySignal>().To<dungeon::ShowInventoryCmd>();
    commandBinder.Bind<EquipEquipmentSignal>().To<EquipEquipmentCmd>();
    commandBinder.Bind<UnEquipEquipmentSignal>().To<UnEquipEquipmentCmd>();
    commandBinder.Bind<ShowItemComparerPopupSignal>().To<ShowItemComparerPopupCmd>();
    // The shop's preview has its own signal and command, separate from the general preview request
    // bound below, so a change to one command does not by itself reach the other.
    commandBinder.Bind<ShowPreviewPopupInShopSignal>().To<ShowEquipmentPreviewPopupInShopCmd>();
    commandBinder.Bind<LockEquipmentSignal>().To<LockEquipmentCmd>();
    commandBinder.Bind<UnlockEquipmentSignal>().To<UnlockEquipmentCmd>();
    // Applying a proposal and showing its popup are separate requests. Selling all and expanding
    // the inventory are split the same way, so the popup can be shown without the action being
    // run.
    commandBinder.Bind<AutoEquipEquipmentSignal>().To<AutoEquipEquipmentCmd>();
    commandBinder.Bind<ShowAutoEquipEquipmentPopupSignal>().To<ShowAutoEquipEquipmentPopupCmd>();
    commandBinder.Bind<EnhanceEquipmentSignal>().To<EnhanceEquipmentCmd>();
    commandBinder.Bind<SellOneEquipmentSignal>().To<SellOneEquipmentCmd>();
    commandBinder.Bind<SellAllEquipmentSignal>().To<SellAllEquipmentCmd>();
    commandBinder.Bind<ShowSellAllEquipmentPopupSignal>().To<ShowSellAllEquipmentPopupCmd>();
    commandBinder.Bind<ShowInventoryExpandPopupSignal>().To<ShowInventoryExpandPopupCmd>();
    commandBinder.Bind<ExpandInventorySignal>().To<ExpandInventoryCmd>();
    commandBinder.Bind<ShowEquipmentPreviewPopupSignal>().To<ShowEquipmentPreviewPopupCmd>();
    commandBinder.Bind<EnableEquipmentVisualSignal>().To<EnableEquipmentVisualCmd>();
    commandBinder.Bind<DisableEquipmentVisualSignal>().To<DisableEquipmentVisualCmd>();
    commandBinder.Bind<ShowEquipmentSkillInfoPopupSignal>().To<ShowEquipmentSkillInfoPopupCmd>();
    commandBinder.Bind<ShowAwakenEquipmentPopupSignal>().To<ShowAwakenEquipmentPopupCmd>();
    commandBinder.Bind<AddAwakenEquipmentMaterialSignal>().To<AddAwakenEquipmentMaterialCmd>();
    commandBinder.Bind<RemoveAwakenEquipmentMaterialSignal>().To<RemoveAwakenEquipmentMaterialCmd>();
    commandBinder.Bind<AwakenEquipmentSignal>().To<AwakenEquipmentCmd>();
    commandBinder.Bind<ShowAwakenEquipmentSuccessPopupSignal>().To<ShowAwakenEquipmentSuccessPopupCmd>();
    commandBinder.Bind<UnequipAllEquipmentSignal>().To<UnequipAllEquipmentCmd>();
    commandBinder.Bind<dungeon::ShowCosmeticGalleryPopupSignal>().To<ShowCosmeticGalleryPopupCmd>();

    // The view type comes first and its mediator second. The pairing is by exact type as written
    // here, so a new view needs its own line even when it resembles one already listed.
    mediationBinder.Bind<EquipmentPopup, EquipmentPopupMediator>();
    mediationBinder.Bind<EquipmentInventoryTabView, EquipmentInventoryTabMediator>();
    mediationBinder.Bind<EquipmentSlotView, EquipmentSlotMediator>();
    mediationBinder.Bind<CharacterEquipmentView, CharacterEquipmentMediator>();
    mediationBinder.Bind<EquipmentComparerPopup, EquipmentComparerPopupMediator>();
    mediationBinder.Bind<EquipmentInfoLockButton, EquipmentInfoLockButtonMediator>();
    mediationBinder.Bind<EquipmentInfoContainer, EquipmentInfoContainerMediator>();
    mediationBinder.Bind<SellAllEquipmentPopup, SellAllEquipmentPopupMediator>();
    mediationBinder.Bind<InventoryExpandPopup, InventoryExpandPopupMediator>();
    mediationBinder.Bind<EquipmentInventoryView, EquipmentInventoryMediator>();
    mediationBinder.Bind<CharacterStatDetail, CharacterStatDetailMediator>();
    mediationBinder.Bind<EquipmentInventoryItemView, EquipmentInventoryItemMediator>();
    // The awaken screens have their own inventory and item views with their own mediators, next to
    // the ordinary inventory pair above; a change to how items react may be needed in both sets.
    mediationBinder.Bind<AwakenEquipmentInventoryView, AwakenEquipmentInventoryMediator>();
    mediationBinder.Bind<AwakenMaterialContainer, AwakenMaterialContainerMediator>();
    mediationBinder.Bind<AwakenEquipmentStatContainer, AwakenEquipmentStatContainerMediator>();
    mediationBinder.Bind<AwakenEquipmentPopup, AwakenEquipmentPopupMediator>();
    mediationBinder.Bind<AwakenEquipmentInventoryItemView, AwakenEquipmentInventoryItemMediator>();
}

}  // namespace features
