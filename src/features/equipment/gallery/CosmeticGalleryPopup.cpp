/*
 * Turns tab choices into a list of gallery entries and times the visit. The main tab group drives
 * OnChangeTab, which swaps the sub-tab group held in dict, and a sub-tab's callback pairs its
 * filter with the default comparer and calls ShowInventory. That method queries the config at once
 * but hands the result to the list only at the end of the frame. The command opens the popup and
 * starts the timing that OnPopupDisable ends. The registration at the bottom ties component names
 * to types and their linked fields, which the tab set-up relies on.
 */
#include "features/equipment/gallery/CosmeticGalleryPopup.h"

#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/gallery/CosmeticGalleryCharacterView.h"
#include "features/equipment/gallery/CosmeticGalleryInventoryView.h"
#include "features/equipment/gallery/CosmeticGalleryTabs.h"
#include "helpers/views/SimpleWrapContent.h"
#include "core/DLog.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ItemViewEvents.h"
#include "services/analytics/shop/ShopEvents.h"
#include "ui/items/CurrentHero.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/resources/UserResourcesView.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::ComponentFields;
using platform::engine::SceneObject;

namespace {

// Shows the entries once the frame that chose them has ended, unless the
// list has gone by then.
core::Routine ShowAtEndOfFrame(std::weak_ptr<CosmeticGalleryInventoryView> list,
                               std::vector<const config::ICosmeticGalleryItemData*> entries) {
    // Both parameters are taken by value because the coroutine outlives the call that started it,
    // and a reference would dangle after the first wait. The vector holds plain pointers, so the
    // items themselves must still exist when the frame ends.
    co_await core::WaitEndOfFrame{};
    // Locking keeps the list alive for the whole of Show; while waiting, the routine held only a
    // weak reference and so did not prolong its life.
    if (const auto shown = list.lock()) shown->Show(entries);
}

// Registers one tab view type under a name. V needs a static Link that accepts the new component
// and its fields; the lambda captures nothing, as the type comes from the template argument.
template <class V>
void RegisterTabView(platform::engine::ComponentRegistry& registry, const char* name) {
    registry.Register(name, [](SceneObject& o, const ComponentFields& f) { V::Link(o.AddComponent<V>(), f); });
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// ICosmeticGalleryTabGroup, and deleting through the unique_ptr members needs the complete type
// that CosmeticGalleryTabs.h provides.
CosmeticGalleryPopup::CosmeticGalleryPopup() = default;
CosmeticGalleryPopup::~CosmeticGalleryPopup() = default;

// Looked up through the handle on each call rather than cached, so callers must be ready for null.
CosmeticGalleryCharacterView* CosmeticGalleryPopup::Character() const {
    return parts::ComponentOf<CosmeticGalleryCharacterView>(CharacterView);
}

CosmeticGalleryInventoryView* CosmeticGalleryPopup::Inventory() const {
    return parts::ComponentOf<CosmeticGalleryInventoryView>(InventoryView);
}

void CosmeticGalleryPopup::OnPopupAwake() {
    // The links must be resolved before any TabInfo is built: its constructor looks up the
    // container straight away and, finding none, returns with no tab buttons.
    links.Resolve(Owner());
    // RECOMMEND is where every opening starts. The group keeps it in a const member, so pressing
    // another tab never changes the default.
    mainTab = std::make_unique<TabInfo<CosmeticGalleryTabType, CosmeticGalleryTabView>>(
        CosmeticGalleryTabType::RECOMMEND, [this](CosmeticGalleryTabType tab) { OnChangeTab(tab); }, mainTabContainer);
    // Each sub-tab group is keyed by the main tab that reveals it. The groups use different
    // enumerations, so the map stores them through their common base; a main tab value without an
    // entry would reveal no sub-tabs.
    dict[CosmeticGalleryTabType::RECOMMEND] =
        std::make_unique<TabInfo<CosmeticGalleryRecommendTabType, CosmeticGalleryRecommendTabView>>(
            CosmeticGalleryRecommendTabType::NEW, [this](CosmeticGalleryRecommendTabType tab) { SelectRecommendSubTab(tab); },
            recommendSubTabContainer);
    dict[CosmeticGalleryTabType::SET] = std::make_unique<TabInfo<CosmeticGallerySetSubTabType, CosmeticGallerySetSubTabView>>(
        CosmeticGallerySetSubTabType::ALL, [this](CosmeticGallerySetSubTabType tab) { SelectSetSubTab(tab); },
        setSubTabContainer);
    dict[CosmeticGalleryTabType::WEAPON] =
        std::make_unique<TabInfo<CosmeticGalleryWeaponSubTabType, CosmeticGalleryWeaponSubTabView>>(
            CosmeticGalleryWeaponSubTabType::ULTIMATE, [this](CosmeticGalleryWeaponSubTabType tab) { SelectWeaponSubTab(tab); },
            weaponSubTabContainer);
    dict[CosmeticGalleryTabType::ARMOR] =
        std::make_unique<TabInfo<CosmeticGalleryArmorSubTabType, CosmeticGalleryArmorSubTabView>>(
            CosmeticGalleryArmorSubTabType::HEAD, [this](CosmeticGalleryArmorSubTabType tab) { SelectArmorSubTab(tab); },
            armorSubTabContainer);
    dict[CosmeticGalleryTabType::WING] = std::make_unique<TabInfo<CosmeticGalleryWingSubTabType, CosmeticGalleryWingSubTabView>>(
        CosmeticGalleryWingSubTabType::ULTIMATE, [this](CosmeticGalleryWingSubTabType tab) { SelectWingSubTab(tab); },
        wingSubTabContainer);
    // Without a binder the popup still works, only without the resources bar and its back button,
    // whose callback runs ExecuteBack.
    if (const platform::inject::InjectionBinder* binder = ViewBinder(*this))
        ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                                           [this] { ExecuteBack(); },
                                                           av::LocalizationText::GetString(kTitleKey, true)));
}

// The popup is activated before the tabs because TabInfo::ActiveTab passes over buttons that are
// not active in the hierarchy; under an inactive popup no button would be told of the default tab.
void CosmeticGalleryPopup::Show() {
    Owner().SetActive(true);
    if (CosmeticGalleryCharacterView* character = Character()) character->Show();
    if (mainTab) mainTab->ActiveTab();
}

// Hides the other groups, then activates the chosen one, which starts on its own default. For
// WEAPON, four containers are switched off, weaponSubTabContainer is switched on, and its buttons
// are told of ULTIMATE.
void CosmeticGalleryPopup::OnChangeTab(CosmeticGalleryTabType tabType) {
    for (auto& [type, group] : dict)
        if (type != tabType) group->DeactiveTab();
    // Uses find rather than operator[], which would insert a null group for an unknown tab, and
    // the loop above would dereference it on the next change.
    if (const auto found = dict.find(tabType); found != dict.end()) found->second->ActiveTab();
}

// The filter and comparer here, as in the four methods below, are temporaries that die when the
// statement ends. ShowInventory may therefore use them only before it returns, and must not pass
// them to the routine it starts.
void CosmeticGalleryPopup::SelectRecommendSubTab(CosmeticGalleryRecommendTabType tab) {
    ShowInventory(CosmeticGalleryRecommendValidator(tab), CosmeticGalleryDefaultComparer());
}
void CosmeticGalleryPopup::SelectSetSubTab(CosmeticGallerySetSubTabType tab) {
    ShowInventory(CosmeticGallerySetValidator(tab), CosmeticGalleryDefaultComparer());
}
void CosmeticGalleryPopup::SelectWeaponSubTab(CosmeticGalleryWeaponSubTabType tab) {
    ShowInventory(CosmeticGalleryWeaponValidator(tab), CosmeticGalleryDefaultComparer());
}
void CosmeticGalleryPopup::SelectArmorSubTab(CosmeticGalleryArmorSubTabType tab) {
    ShowInventory(CosmeticGalleryArmorValidator(tab), CosmeticGalleryDefaultComparer());
}
void CosmeticGalleryPopup::SelectWingSubTab(CosmeticGalleryWingSubTabType tab) {
    ShowInventory(CosmeticGalleryWingValidator(tab), CosmeticGalleryDefaultComparer());
}

// A missing binder, manager or gallery config leaves the entries empty. The empty vector is still
// passed on, so the list is asked to show nothing instead of being left with the previous tab's
// entries.
void CosmeticGalleryPopup::ShowInventory(const config::ICosmeticGalleryValidator& validator,
                                         const config::ICosmeticGalleryComparer& comparer) {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto gallery = configs ? configs->GetConfig<config::CosmeticGalleryConfig>() : nullptr;
    std::vector<const config::ICosmeticGalleryItemData*> entries;
    if (gallery) entries = gallery->GetItemInfos(validator, comparer);
    SceneObject* list = InventoryView.Get();
    if (list == nullptr) return;
    // The shared component converts to the weak pointer the routine expects. Nothing cancels an
    // earlier routine, so two selections within one frame each run their own Show.
    core::KRELCoroutiner::StartCoroutine(
        ShowAtEndOfFrame(list->GetSharedComponent<CosmeticGalleryInventoryView>(), std::move(entries)), true);
}

namespace {

// Gives the time used for both ends of a visit, so they come from the same clock: readings of 100
// at opening and 130 at closing lie 30 apart. Without a binder or a clock it gives 0.
double EngineTime(const platform::inject::InjectionBinder* binder) {
    const auto clock = binder ? binder->TryGet<platform::engine::TimeSource>() : nullptr;
    return clock ? clock->RealtimeSinceStartup() : 0.0;
}

}  // namespace

void CosmeticGalleryPopup::OnPopupDisable() {
    // The visit's length goes out when the gallery closes.
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto metric = binder ? binder->TryGet<services::Metric>() : nullptr;
    if (!metric) return;
    // The end is recorded before the send, so the closing time is in place when the visit goes
    // out.
    metric->EndTrackShopAndIapPlayCostumeGallery(EngineTime(binder));
    metric->SendShopAndIapPlayCostumeGallery();
}

// The binder is kept by reference, so it must outlive the command.
ShowCosmeticGalleryPopupCmd::ShowCosmeticGalleryPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

// The popup and its background come first and the analytics last, so a missing metric service ends
// the method with the gallery already open.
void ShowCosmeticGalleryPopupCmd::Execute() {
    GetInstance<CosmeticGalleryPopup>().Show();
    if (const auto background = binder.TryGet<ui::ShowBackgroundPopupSignal>())
        background->Dispatch(EquipmentPopup::kBackground);
    const auto metric = binder.TryGet<services::Metric>();
    if (!metric) return;
    // Read once and shared by the visit's start, the scene sent and the scene started, so all
    // three carry the same moment.
    const double now = EngineTime(&binder);
    // The tracked data is built from the hero, so without one the visit's start is not recorded,
    // while the calls below still run.
    if (const userdata::MainCharacterData* hero = CurrentHero())
        metric->StartTrackShopAndIapPlayCostumeGallery(services::DefaultShopAndIapData::OfRunningGame(*hero), now);
    // A failed send is logged and swallowed here, so that it cannot stop the scene tracking that
    // follows.
    try {
        services::Firebase::ViewItemList(services::ItemCategory::CostumeGallery).Send(metric->GetSender());
    } catch (const std::exception& failed) {
        core::DLog::LogError(std::string("The gallery's item list view was not sent: ") + failed.what());
    }
    metric->SendGeneralScene(dungeon::SceneLocation::gallery, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::gallery, now);
}

// Each registered name is paired with a function that adds the component and links its fields by
// name to the addresses of its handles. The strings are lookup keys, so renaming a member does not
// require changing its string, but changing a string breaks the match with the field data.
void RegisterCosmeticGalleryComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("CosmeticGalleryPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<CosmeticGalleryPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"CharacterView", &popup.CharacterView},
                          {"InventoryView", &popup.InventoryView},
                          {"resourcesContainer", &popup.resourcesContainer},
                          {"mainTabContainer", &popup.mainTabContainer},
                          {"recommendSubTabContainer", &popup.recommendSubTabContainer},
                          {"setSubTabContainer", &popup.setSubTabContainer},
                          {"weaponSubTabContainer", &popup.weaponSubTabContainer},
                          {"armorSubTabContainer", &popup.armorSubTabContainer},
                          {"wingSubTabContainer", &popup.wingSubTabContainer}});
    });
    // Every enumeration has its own view type because TabInfo collects its buttons by type: the
    // weapon group finds only CosmeticGalleryWeaponSubTabView components under its container.
    RegisterTabView<CosmeticGalleryTabView>(registry, "CosmeticGalleryTabView");
    RegisterTabView<CosmeticGalleryRecommendTabView>(registry, "CosmeticGalleryRecommendTabView");
    RegisterTabView<CosmeticGallerySetSubTabView>(registry, "CosmeticGallerySetSubTabView");
    RegisterTabView<CosmeticGalleryWeaponSubTabView>(registry, "CosmeticGalleryWeaponSubTabView");
    RegisterTabView<CosmeticGalleryArmorSubTabView>(registry, "CosmeticGalleryArmorSubTabView");
    RegisterTabView<CosmeticGalleryWingSubTabView>(registry, "CosmeticGalleryWingSubTabView");
    registry.Register("CosmeticGalleryCharacterView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CosmeticGalleryCharacterView>();
        dungeon::LinkAll(view.links, f,
                         {{"CharacterSimpleStatView", &view.CharacterSimpleStatView}, {"modelRoot", &view.modelRoot},
                          {"reset", &view.reset}, {"test", &view.test}});
        // The slots form a list of handles under a single field name, so they are linked by
        // LinkList rather than with the single handles above.
        dungeon::LinkList(view.links, f, "slot", view.slot);
    });
    registry.Register("CosmeticGalleryEquipmentSlotView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CosmeticGalleryEquipmentSlotView>();
        dungeon::LinkAll(view.links, f,
                         {{"sp_quality", &view.sp_quality}, {"sp_icon", &view.sp_icon},
                          {"sp_changeVisualEnableLeft", &view.sp_changeVisualEnableLeft},
                          {"sp_changeVisualEnableRight", &view.sp_changeVisualEnableRight}});
    });
    registry.Register("CosmeticGalleryInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CosmeticGalleryInventoryView>();
        dungeon::LinkAll(view.links, f, {{"ScrollView", &view.ScrollView}, {"SimpleWrapContent", &view.SimpleWrapContent}});
    });
    registry.Register("CosmeticGalleryInventoryRowView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<CosmeticGalleryInventoryRowView>();
        dungeon::LinkAll(row.links, f, {{"table", &row.table}});
        dungeon::LinkList(row.links, f, "itemViews", row.itemViews);
    });
    registry.Register("CosmeticGalleryInventoryItemView", [](SceneObject& o, const ComponentFields& f) {
        auto& cell = o.AddComponent<CosmeticGalleryInventoryItemView>();
        dungeon::LinkAll(cell.links, f,
                         {{"sp_icon", &cell.sp_icon}, {"lb_name", &cell.lb_name}, {"sp_rarity", &cell.sp_rarity},
                          {"lb_setName", &cell.lb_setName}, {"btn_buy", &cell.btn_buy}, {"btn_try", &cell.btn_try},
                          {"wgSelect", &cell.wgSelect}, {"sp_itemType", &cell.sp_itemType}});
    });
    registry.Register("SimpleWrapContent", [](SceneObject& o, const ComponentFields& f) {
        auto& list = o.AddComponent<helpers::SimpleWrapContent>();
        // The component's own itemSize is passed as the fallback, so its built-in value stands
        // when the field is absent.
        list.itemSize = f.Float("itemSize", list.itemSize);
    });
}

}  // namespace features
