/*
 * Runs the shop popup: opening it on a tab, switching tabs and groups, filling package tabs with
 * cards and timing the visit. ShowShopPopupCmd calls Show, which leads to OnSelectTab; tab taps go
 * there directly and group taps by way of OnSelectGroup. OnSelectTab derives the group from the
 * tab and refreshes groups, tabs and containers together. Handles are linked by name first and
 * resolved on awake, before they are used. Timing starts in the command and ends when the popup is
 * disabled.
 */
#include "features/shop/ui/ShopPopup.h"

#include <fmt/format.h>

#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/PackagePlayTestData.h"
#include "features/shop/ui/ShopPackCardView.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "features/shop/ui/ShopScreenParts.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "ui/notices/PopupNotifyManager.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

constexpr const char* kNoticeScene = "shopResources";

// The stored number is cast as it stands, so a groupType of 1 becomes Consumable.
template <class Enum>
Enum EnumField(const platform::engine::ComponentFields& fields, const char* key, Enum fallback) {
    return static_cast<Enum>(fields.Int(key, static_cast<int32_t>(fallback)));
}

}  // namespace

void ShopGroupView::Link(ShopGroupView& group, const platform::engine::ComponentFields& fields) {
    group.groupType = EnumField(fields, "groupType", ShopGroupType::Package);
    dungeon::LinkAll(group.links, fields, {{"wgActive", &group.wgActive}, {"wgGroup", &group.wgGroup}});
}

void ShopGroupView::OnViewAwake() {
    links.Resolve(Owner());
    parts::OnClick(Owner().Handle(), [this] {
        // A tap on the selected group is dropped, or with souls open a tap on the consumables
        // would jump back to crystals. onClick stays empty until the popup sets it, and calling an
        // empty std::function throws.
        if (!isSelect && onClick) onClick(groupType);
    });
}

void ShopGroupView::Select() {
    isSelect = true;
    parts::SetShown(wgActive, true);
    parts::SetShown(wgGroup, true);
    parts::Relayout(wgGroup);
}

void ShopGroupView::UnSelect() {
    isSelect = false;
    parts::SetShown(wgActive, false);
    parts::SetShown(wgGroup, false);
}

// The tab comes from the registration, not the template, since one class serves eight tabs. It
// must be set before OnAwake, which picks the rows by it.
void ShopBundleTabContainer::Link(ShopBundleTabContainer& container, dungeon::ShopTabType tab,
                                  const platform::engine::ComponentFields& fields) {
    container.tab = tab;
    LinkParts(container, fields);
}

std::string ShopBundleTabContainer::CardViewPath() const { return ShopPackCardView::kTemplatePath; }

// Without a shop config rows stays empty and NumOfRowInstantiate gives 0. The row pointers are not
// owned, so the rows must outlive the container.
void ShopBundleTabContainer::OnAwake() {
    const auto shop = GetShopConfig();
    if (!shop) return;
    switch (tab) {
        case dungeon::ShopTabType::LimitedTime: rows = shop->ShopLimitedTime(); break;
        case dungeon::ShopTabType::Beginner: rows = shop->ShopBeginner(); break;
        case dungeon::ShopTabType::Equipment: rows = shop->ShopEquipment(); break;
        case dungeon::ShopTabType::Rune: rows = shop->ShopRune(); break;
        case dungeon::ShopTabType::Costume: rows = shop->ShopCostume(); break;
        case dungeon::ShopTabType::Pet: rows = shop->ShopPet(); break;
        case dungeon::ShopTabType::Subscription: rows = shop->ShopSubscription(); break;
        case dungeon::ShopTabType::Growth: rows = shop->ShopGrowth(); break;
        default:
            core::DLog::LogError(fmt::format("The shop has no bundle list for tab {0}", static_cast<int32_t>(tab)));
            break;
    }
}

// Cards pair with rows by index: with 5 cards and 3 rows, cards 3 and 4 are hidden. Rows are
// passed again at each showing, so a card can judge its sale window anew.
void ShopBundleTabContainer::OnShow() {
    for (std::size_t i = 0; i < CardViews.size(); ++i) {
        // The unchecked cast rests on CardViewPath naming the ShopPackCardView template.
        auto& card = static_cast<ShopPackCardView&>(*CardViews[i]);
        if (i < rows.size())
            card.Show(*rows[i], tab);
        else
            card.Hide();
    }
}

void ShopPopup::Link(ShopPopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields, {{"resourcesContainer", &popup.resourcesContainer}, {"TabGrid", &popup.TabGrid}});
    dungeon::LinkList(popup.links, fields, "ShopGroupViews", popup.ShopGroupViews);
    dungeon::LinkList(popup.links, fields, "ShopTabViews", popup.ShopTabViews);
    // Container i is linked under name i, which lets Container index the array by the tab's value;
    // index 8 is ShopCrystalContainer.
    for (std::size_t i = 0; i < kContainerCount; ++i)
        dungeon::LinkAll(popup.links, fields, {{kContainerFields[i], &popup.containers[i]}});
}

// Resolving comes first because the steps below read the handles; the resource bar also needs the
// binder from services.
void ShopPopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    ShowShopResourceBar(*this, services.binder, resourcesContainer, kTitleKey,
                        {ui::ResourceType::Crystal, ui::ResourceType::Soul, ui::ResourceType::Vod,
                         ui::ResourceType::Stamina});
    for (const auto& handle : ShopGroupViews)
        if (auto* group = parts::ComponentOf<ShopGroupView>(handle))
            group->onClick = [this](ShopGroupType chosen) { OnSelectGroup(chosen); };
    for (const auto& handle : ShopTabViews)
        if (auto* tab = parts::ComponentOf<ShopTabView>(handle))
            tab->onClick = [this](dungeon::ShopTabType chosen) { OnSelectTab(chosen); };
    parts::Relayout(TabGrid);
}

// Values 8 to 11 match the last four container fields: 7 gives Package, 8 and 11 give Consumable,
// 12 gives Package again.
ShopGroupType ShopPopup::GetGroupByTab(dungeon::ShopTabType tab) {
    const auto value = static_cast<int32_t>(tab);
    return value >= 8 && value <= 11 ? ShopGroupType::Consumable : ShopGroupType::Package;
}

ShopTabView* ShopPopup::TabView(dungeon::ShopTabType tab) const {
    for (const auto& handle : ShopTabViews)
        if (auto* view = parts::ComponentOf<ShopTabView>(handle); view && view->TabType == tab) return view;
    return nullptr;
}

ShopGroupView* ShopPopup::GroupView(ShopGroupType group) const {
    for (const auto& handle : ShopGroupViews)
        if (auto* view = parts::ComponentOf<ShopGroupView>(handle); view && view->groupType == group) return view;
    return nullptr;
}

// The unsigned cast lets one comparison refuse both ends: a tab of -1 turns into a huge index and
// fails just as 12 does.
AbsShopContainer* ShopPopup::Container(dungeon::ShopTabType tab) const {
    const auto index = static_cast<std::size_t>(tab);
    return index < kContainerCount ? parts::ComponentOf<AbsShopContainer>(containers[index]) : nullptr;
}

void ShopPopup::Show(dungeon::ShopTabType tab) {
    Owner().SetActive(true);
    OnSelectTab(tab);
    if (const auto notices = services.binder ? services.binder->TryGet<ui::PopupNotifyManager>() : nullptr)
        notices->Check(kNoticeScene, [] {});
}

void ShopPopup::OnSelectTab(dungeon::ShopTabType tab) {
    if (const auto tried = core::Service::Get<PackagePlayTestData>()) tried->ShopTapType = tab;
    // Hidden before the new tab is shown, so no earlier tab's content stays beside it.
    for (const auto& handle : containers) {
        if (auto* container = parts::ComponentOf<AbsShopContainer>(handle))
            container->Hide();
        else
            parts::SetShown(handle, false);
    }
    const ShopGroupType group = GetGroupByTab(tab);
    for (const auto& handle : ShopGroupViews)
        if (auto* view = parts::ComponentOf<ShopGroupView>(handle))
            view->groupType == group ? view->Select() : view->UnSelect();
    for (const auto& handle : ShopTabViews)
        if (auto* view = parts::ComponentOf<ShopTabView>(handle)) view->TabType == tab ? view->Select() : view->UnSelect();
    // A container object without the component is still made visible. The range check keeps a tab
    // outside the array from indexing it; then nothing is shown.
    if (AbsShopContainer* shown = Container(tab))
        shown->Show();
    else if (static_cast<std::size_t>(tab) < kContainerCount)
        parts::SetShown(containers[static_cast<std::size_t>(tab)], true);
    parts::Relayout(TabGrid);
}

void ShopPopup::OnSelectGroup(ShopGroupType group) {
    OnSelectTab(group == ShopGroupType::Consumable ? dungeon::ShopTabType::Crystal : dungeon::ShopTabType::Beginner);
}

// Timing ends before it is sent, so the report covers the whole visit. A metric is found only
// through a binder, which makes the dereference below valid.
void ShopPopup::OnPopupDisable() {
    const auto metric = services.binder ? services.binder->TryGet<services::Metric>() : nullptr;
    if (!metric) return;
    metric->EndTrackShopAndIapPlayResourceShop(ShopEngineTime(*services.binder));
    metric->SendShopAndIapPlayResourceShop();
}

// The popup is shown before the analytics go out, so a missing metric or hero skips the reports
// without keeping the shop closed.
void ShowShopPopupCmd::Execute(dungeon::ShopTabType tab) {
    helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
    GetInstance<ShopPopup>().Show(tab);
    SendOpeningAnalytics();
}

void ShowShopPopupCmd::SendOpeningAnalytics() const {
    const auto metric = binder.TryGet<services::Metric>();
    const userdata::MainCharacterData* hero = WorldMapScreenServices::Of(binder).Hero();
    if (!metric || hero == nullptr) return;
    const services::DefaultShopAndIapData data = services::DefaultShopAndIapData::OfRunningGame(*hero);
    // One clock reading gives the visit's timing and the store scene the same start.
    const double now = ShopEngineTime(binder);
    metric->StartTrackShopAndIapPlayResourceShop(data, now);
    metric->SendGeneralScene(dungeon::SceneLocation::store, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::store, now);
    metric->SendShopViewStore(data);
}

}  // namespace features
