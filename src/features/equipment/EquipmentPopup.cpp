/*
 * Runs the hero's inventory screen: it opens the popup, switches tabs, asks for the grid to be
 * filled and keeps it current after equipment changes. Opening goes from ShowEquipmentPopupCmd to
 * Show, while a tab choice reaches ShowInventoryWithTab either from the tab itself or through
 * ChangeEquipmentInventoryTabSignal and the popup's mediator. Both the grid and the shortcut for
 * an empty grid are driven by curTab, so it has to be set before UpdateInventory runs. The grid is
 * filled by dispatching ShowInventorySignal, not by the popup itself.
 * RegisterEquipmentPopupComponents ties the handles used here to the field names in the templates.
 */
#include "features/equipment/EquipmentPopup.h"

#include <utility>

#include "av/localization/LocalizationText.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "features/equipment/CharacterEquipmentView.h"
#include "features/equipment/gallery/CosmeticGalleryPopup.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/CurrentHero.h"
#include "ui/items/CurrentHero.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/InventoryExpandPopup.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/ui/AutoEquipEquipmentPopup.h"
#include "features/equipment/ui/AwakenEquipmentPopup.h"
#include "features/equipment/ui/EquipmentComparerPopup.h"
#include "features/equipment/ui/EquipmentSkillInfoPopup.h"
#include "features/equipment/ui/SellAllEquipmentPopup.h"
#include "features/shop/ShopResultSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/notices/PopupNotifyManager.h"
#include "ui/resources/UserResourcesView.h"

namespace features {

namespace parts = platform::ui::parts;
using config::InventoryType;
using FindItemType = ui::ShortCutFindItem::FindItemType;

// NotifySeenCategory reads the first half of the pair and CheckEnableShortCut the second. PET
// clears its own badge but shares the weapons' shortcut, so an empty pet grid shows the same
// shortcut as an empty weapon grid.
EquipmentTab EquipmentTabOf(InventoryType type) {
    using config::EquipmentCategory;
    switch (type) {
        case InventoryType::WEAPON: return {EquipmentCategory::WEAPON, FindItemType::WEAPON};
        case InventoryType::ARMOR: return {EquipmentCategory::ARMOR, FindItemType::ARMOR};
        case InventoryType::ACCESORIES: return {EquipmentCategory::ACCESSORY, FindItemType::ACCESSORY};
        case InventoryType::COSMETIC: return {EquipmentCategory::COSMETIC, FindItemType::COSMETIC};
        case InventoryType::ANCIENT: return {EquipmentCategory::ANCIENT, FindItemType::ANCIENT};
        case InventoryType::PET: return {EquipmentCategory::PET, FindItemType::WEAPON};
        default: return {EquipmentCategory::WEAPON, FindItemType::WEAPON};
    }
}

std::string EquipmentInventoryTabView::GetTabName(InventoryType type) {
    // WEAPON has no case below because the key starts out as its label; PET and other unlisted
    // kinds end up with that label too.
    const char* key = "EQUIPMENT_TAB_WEAPON";
    switch (type) {
        case InventoryType::ARMOR: key = "EQUIPMENT_TAB_ARMOR"; break;
        case InventoryType::ACCESORIES: key = "EQUIPMENT_TAB_ACCESSORY"; break;
        case InventoryType::COSMETIC: key = "EQUIPMENT_TAB_COSMETIC"; break;
        case InventoryType::ANCIENT: key = "EQUIPMENT_TAB_ANCIENT"; break;
        case InventoryType::RUNE: key = "RUNE_INVENTORY_TAB_REFORGE"; break;
        case InventoryType::CRAFTING_MATERIAL: key = "CRAFTING_MATERIAL_INVENTORY_TAB"; break;
        case InventoryType::PET_ALL: key = "AWAKEN_TAB_PET_ALL"; break;
        case InventoryType::PET_LEGENDARY: key = "AWAKEN_TAB_PET_LEGENDARY"; break;
        case InventoryType::PET_RARE: key = "AWAKEN_TAB_PET_RARE"; break;
        case InventoryType::PET_MAGIC: key = "AWAKEN_TAB_PET_MAGIC"; break;
        default: break;
    }
    return av::LocalizationText::GetString(key, true);
}

// Null as long as the popup has no registered context, so callers test the result before looking
// anything up.
const platform::inject::InjectionBinder* EquipmentPopup::Binder() const {
    platform::inject::Context* context = RegisteredContext();
    return context ? &context->Injection() : nullptr;
}

EquipmentInventoryView* EquipmentPopup::Inventory() const {
    return parts::ComponentOf<EquipmentInventoryView>(inventoryView);
}

EquipmentInventoryTabView* EquipmentPopup::Tab(InventoryType type) const {
    // Compares the tabType that Init assigns in OnPopupAwake. Handles without a tab component are
    // passed over, and null means that no tab has this kind.
    for (const auto& handle : tabView)
        if (auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(handle); tab && tab->tabType == type) return tab;
    return nullptr;
}

CharacterEquipmentView* EquipmentPopup::Hero() const {
    return parts::ComponentOf<CharacterEquipmentView>(characterEquipmentView);
}

CharacterStatDetail* EquipmentPopup::StatDetail() const { return parts::ComponentOf<CharacterStatDetail>(characterStatDetail); }

ui::ShortCutFindItem* EquipmentPopup::ShortCut() const { return parts::ComponentOf<ui::ShortCutFindItem>(shortCutFindItem); }

void EquipmentPopup::OnPopupAwake() {
    // The handles are resolved first because the rest of this method reads them.
    links.Resolve(Owner());
    // The stat detail listens from the start and stays hidden until asked.
    if (platform::engine::SceneObject* detail = characterStatDetail.Get(); detail && !detail->ActiveSelf()) {
        // Switching the object on and straight off again lets it wake up without staying visible.
        // An object that is already active is left alone, so this never hides a detail that the
        // layout shows.
        detail->SetActive(true);
        detail->SetActive(false);
    }
    // Kinds are given out by position, so the tab list in the template must follow kTabOrder:
    // index 2, for example, becomes ACCESORIES. The double bound copes with a list that is shorter
    // or longer than the five kinds, and an entry without a tab component still uses up its
    // position.
    for (std::size_t i = 0; i < tabView.size() && i < std::size(kTabOrder); ++i)
        if (auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(tabView[i]))
            tab->Init(kTabOrder[i], [this](InventoryType type) { ShowInventoryWithTab(type); });
    const platform::inject::InjectionBinder* binder = Binder();
    // Without a binder the resource bar, and with it the back button, is not created; the rest of
    // the setup still runs.
    if (binder != nullptr)
        ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                                           [this] { BackPopup(nullptr); },
                                                           av::LocalizationText::GetString(kTitleKey, true)));
    // The shortcut starts hidden and is placed against the grid's rectangle. CheckEnableShortCut
    // decides later, after a grid update, whether it appears.
    if (ui::ShortCutFindItem* shortCut = ShortCut()) {
        shortCut->SetSignals(binder);
        if (EquipmentInventoryView* grid = Inventory()) shortCut->Anchor(grid->inventoryRect);
        shortCut->Hide();
    }
}

void EquipmentPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    const platform::inject::InjectionBinder* binder = Binder();
    if (binder == nullptr) return;
    // The binder pointer is captured by value, so the callback does not depend on this method's
    // locals if it is run after the method has returned.
    auto tutorial = [binder] {
        if (const auto tutorials = binder->TryGet<dungeon::TutorialManager>())
            tutorials->Dispatch(dungeon::TutorialKey::SHOW_INVENTORY);
    };
    // The tutorial step goes through the notice check when there is a notice manager, and is
    // dispatched at once when there is none, so a missing manager does not lose the step.
    if (const auto notices = binder->TryGet<ui::PopupNotifyManager>())
        notices->Check(kNoticeScene, tutorial);
    else
        tutorial();
}

// Activation has to come first: tabs ignore changes while they are inactive in the hierarchy, so
// ShowTab would otherwise reach none of them. An open stat detail is closed so that the hero's
// equipment is visible. The grid is not filled here; that happens in ShowInventoryWithTab and
// UpdateInventory.
void EquipmentPopup::Show() {
    Owner().SetActive(true);
    if (CharacterStatDetail* detail = StatDetail()) detail->Hide();
    if (CharacterEquipmentView* hero = Hero()) hero->Show(CurrentHero(RegisteredContext()), true);
    ShowTab();
}

// Tells the tabs which kind is current so that they can redraw; it neither changes curTab nor
// touches the grid.
void EquipmentPopup::ShowTab() {
    for (const auto& handle : tabView)
        if (auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(handle)) tab->OnChangeTab(curTab);
}

void EquipmentPopup::OnRegister() { ShowInventoryWithTab(curTab); }

void EquipmentPopup::ShowInventoryWithTab(InventoryType type) {
    // A request that arrives while the popup is hidden is dropped before curTab changes, so the
    // popup keeps its last tab.
    if (!Owner().ActiveInHierarchy()) return;
    // Must be set before UpdateInventory, which takes the kind from curTab and not from an
    // argument.
    curTab = type;
    NotifySeenCategory(type);
    UpdateInventory();
    if (CharacterEquipmentView* hero = Hero()) hero->ChangeTab(type);
}

// The hero's side is redrawn before the grid. updateVisual is passed on to the hero view; the
// mediator sets it for equipping, unequipping and auto-equip, and clears it for changes such as
// selling or locking.
void EquipmentPopup::UpdateInventoryAndCharacterEquipment(bool updateVisual) {
    if (CharacterEquipmentView* hero = Hero()) hero->Show(CurrentHero(RegisteredContext()), updateVisual);
    UpdateInventory();
}

void EquipmentPopup::NotifySeenCategory(InventoryType type) {
    // Does nothing when there is no play state, so the popup can open without one.
    if (const auto state = app::PlayState()) state->SetHasSeenEquipmentWithCategory(EquipmentTabOf(type).seenCategory);
}

void EquipmentPopup::UpdateInventory() {
    if (!Owner().ActiveInHierarchy()) return;
    const platform::inject::InjectionBinder* binder = Binder();
    const auto show = binder ? binder->TryGet<dungeon::ShowInventorySignal>() : nullptr;
    EquipmentInventoryView* grid = Inventory();
    if (show && grid) {
        std::shared_ptr<const userdata::IGetCollectDataRule> rule;
        std::shared_ptr<const userdata::CollectDataComparer> order;
        // For pets the rule and the order stay null; the other kinds get a rule built for the
        // current tab and a comparer by equipment power.
        if (curTab != InventoryType::PET) {
            rule = MakeGetEquipmentWithTypeRule(curTab, RegisteredContext());
            order = MakeEquipmentPowerComparer(RegisteredContext());
        }
        show->Dispatch(std::make_shared<dungeon::ShowInventoryParameter>(grid, curTab, std::move(rule), std::move(order)));
    }
    // Runs after the dispatch because it looks at the data the grid holds by then. It also runs
    // when the signal or the grid is missing.
    CheckEnableShortCut();
}

void EquipmentPopup::CheckEnableShortCut() {
    ui::ShortCutFindItem* shortCut = ShortCut();
    if (shortCut == nullptr) return;
    const EquipmentInventoryView* grid = Inventory();
    // A missing grid counts as an empty one, so the shortcut is shown in both cases.
    if (grid != nullptr && !grid->collectdata.empty())
        shortCut->Hide();
    else
        shortCut->Show(EquipmentTabOf(curTab).findItem);
}

// Only the address is kept, so the binder must still exist when OnRegister uses it.
void EquipmentPopupMediator::Inject(const platform::inject::InjectionBinder& injected) { binder = &injected; }

void EquipmentPopupMediator::OnRegister() {
    if (binder == nullptr) return;
    EquipmentPopup& popup = GetView();
    // Builds a listener for each signal with its own copy of the visuals flag. The popup is held
    // by reference, so the listeners must be removed before it is destroyed. A signal that arrives
    // while the popup is hidden causes no redraw.
    auto refresh = [&popup](bool visuals) {
        return [&popup, visuals] {
            if (popup.Owner().ActiveInHierarchy()) popup.UpdateInventoryAndCharacterEquipment(visuals);
        };
    };
    removals.push_back(ListenTo<ChangeEquipmentInventoryTabSignal>(
        *binder, [&popup](config::InventoryType type) { popup.ShowInventoryWithTab(type); }));
    removals.push_back(ListenIgnoringPayload<OnEquipEquipmentSuccessSignal>(*binder, refresh(true)));
    removals.push_back(ListenIgnoringPayload<OnUnequipEquipmentSuccessSignal>(*binder, refresh(true)));
    removals.push_back(ListenIgnoringPayload<OnAutoEquipEquipmentSuccessSignal>(*binder, refresh(true)));
    removals.push_back(ListenIgnoringPayload<OnEnhanceEquipmentSuccessSignal>(*binder, refresh(false)));
    removals.push_back(ListenIgnoringPayload<OnSellOneEquipmentSuccessSignal>(*binder, refresh(false)));
    removals.push_back(ListenIgnoringPayload<OnSellAllEquipmentSuccessSignal>(*binder, refresh(false)));
    removals.push_back(ListenIgnoringPayload<OnLockEquipmentSuccessSignal>(*binder, refresh(false)));
    removals.push_back(ListenIgnoringPayload<OnUnlockEquipmentSuccessSignal>(*binder, refresh(false)));
    removals.push_back(ListenIgnoringPayload<OnAwakenEquipmentSuccessSignal>(*binder, refresh(false)));
    // A treasure purchase redraws the grid but not the hero's side. UpdateInventory does its own
    // check for a hidden popup, so no extra test is needed here.
    removals.push_back(ListenIgnoringPayload<OnBuyTreasureSuccessSignal>(*binder, [&popup] { popup.UpdateInventory(); }));
    // Comes last so that the listeners are already in place when the grid is first filled. With no
    // binder the early return skips this first fill as well.
    popup.OnRegister();
}

void EquipmentPopupMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    // Emptying the list makes a second call harmless, which matters because the destructor calls
    // OnRemove again.
    removals.clear();
}

EquipmentPopupMediator::~EquipmentPopupMediator() { OnRemove(); }

void EquipmentInventoryTabMediator::Inject(const platform::inject::InjectionBinder& binder) {
    // The signal is held by shared pointer, so it is still there for OnRemove. When it is not
    // bound, registering and removing both do nothing.
    changeTab = binder.TryGet<ChangeEquipmentInventoryTabSignal>();
}

void EquipmentInventoryTabMediator::OnRegister() {
    // The listener captures this mediator, and the handle kept here is what OnRemove needs to
    // detach it.
    if (changeTab)
        changeTabHandle = changeTab->AddListener([this](config::InventoryType type) { GetView().OnChangeTab(type); });
}

void EquipmentInventoryTabMediator::OnRemove() {
    if (changeTab) changeTab->RemoveListener(changeTabHandle);
}

ShowEquipmentPopupCmd::ShowEquipmentPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

void ShowEquipmentPopupCmd::Execute() {
    // The loading screen goes before the popup is fetched and shown, and the background is
    // requested last. The loader and the background signal are both optional; without them the
    // popup still opens.
    if (const auto loader = binder.TryGet<dungeon::SceneLoader>()) loader->ForceDestroyLoadingScreen();
    GetInstance<EquipmentPopup>().Show();
    if (const auto background = binder.TryGet<ui::ShowBackgroundPopupSignal>())
        background->Dispatch(EquipmentPopup::kBackground);
}

void RegisterEquipmentPopupComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The quoted names are the keys looked up in the template's fields, so renaming one here
    // without changing the template breaks that link. The handles become usable once OnPopupAwake
    // resolves the links.
    registry.Register("EquipmentPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<EquipmentPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"inventoryView", &popup.inventoryView}, {"resourcesContainer", &popup.resourcesContainer},
                          {"shortCutFindItem", &popup.shortCutFindItem},
                          {"characterEquipmentView", &popup.characterEquipmentView},
                          {"characterStatDetail", &popup.characterStatDetail}});
        dungeon::LinkList(popup.links, f, "tabView", popup.tabView);
    });
    registry.Register("EquipmentInventoryTabView", [](SceneObject& o, const ComponentFields& f) {
        EquipmentInventoryTabView::Link(o.AddComponent<EquipmentInventoryTabView>(), f);
    });
    registry.Register("EquipmentInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& grid = o.AddComponent<EquipmentInventoryView>();
        dungeon::LinkAll(grid.links, f,
                         {{"lb_slotcount", &grid.lb_slotcount}, {"btn_buyslot", &grid.btn_buyslot},
                          {"btn_autoEquip", &grid.btn_autoEquip}, {"btn_sellAll", &grid.btn_sellAll},
                          {"inventoryRect", &grid.inventoryRect}});
    });
    RegisterInventoryExpandPopupComponents(registry);
    RegisterCharacterEquipmentComponents(registry);
    RegisterCharacterStatDetailComponents(registry);
    RegisterEquipmentSlotComponents(registry);
    RegisterEquipmentComparerComponents(registry);
    RegisterSellAllEquipmentComponents(registry);
    RegisterAutoEquipEquipmentComponents(registry);
    RegisterEquipmentSkillInfoComponents(registry);
    RegisterAwakenEquipmentComponents(registry);
    RegisterCosmeticGalleryComponents(registry);
    // A row has no linked fields, so adding the component is enough.
    registry.Register("EquipmentInventoryRowView",
                      [](SceneObject& o, const ComponentFields&) { o.AddComponent<EquipmentInventoryRowView>(); });
}

}  // namespace features
