/*
 * Builds and fills the table of masteries and turns a tap into a training request or a tooltip. On
 * awake the table makes its items from a template and listens to each; Show stores the hero and
 * the edit flag, and UpdateData fills the items and the total from the configuration. A tap runs
 * from the item's Click to SelectMastery, which checks the hero's level again before it sends the
 * signal. Awake must have made the items before UpdateData can fill any.
 */
#include "features/companions/mastery/MasterTableView.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/fighters/MasteryUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/tutorial/TutAnchorView.h"
#include "features/companions/mastery/MasterySignals.h"
#include "features/companions/mastery/MasteryTraining.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchArea.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Shows a localized text as a tooltip. The key is translated here, so callers pass the key and not
// the text.
void TellFrom(const platform::inject::InjectionBinder* binder, const char* key) {
    DispatchFrom<dungeon::ShowTooltipPopupSignal>(binder,
                                                  dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
}

}  // namespace

void MasteryItemView::Awake() {
    links.Resolve(Owner());
    parts::SetShown(wg_select, false);
    parts::OnClick(btn_select, [this] { Click(); });
}

// Takes a share in the mastery info, which Click needs later, but uses the hero and the
// configuration only during the call. After a change of level the item must therefore be shown
// again.
void MasteryItemView::Show(std::shared_ptr<const config::MasteryInfo> shown, userdata::MainCharacterData& mainCharacterData,
                           const config::MasteryConfig& masteryConfig) {
    Owner().SetActive(true);
    masteryInfo = std::move(shown);
    const int32_t level = config::MasteryUtils::GetMasteryLevel(*masteryInfo, mainCharacterData.GetMasteryData(), masteryConfig);
    parts::SetSprite(sp_icon, masteryInfo->icon);
    // The level follows the translated label after a colon: for level 3 and a label "LV" the text
    // is "LV: 3".
    parts::SetText(lb_level, av::LocalizationText::GetString("LV", true) + ": " + std::to_string(level));
    const MasteryStatDesc stat = GetMasteryStatDesc(level, *masteryInfo, masteryConfig);
    parts::SetText(lb_statName, stat.statName);
    parts::SetText(lb_statValue, stat.value);
    parts::SetText(lb_name, av::LocalizationText::GetString(masteryInfo->localizeName, true));
    parts::SetShown(icon_notify, false);
    // The two parts take opposite values of the same flag, so an item shows either its info or its
    // coming-soon part. Both are set each time because an item is reused for later shows.
    parts::SetShown(wg_comingSoon, !masteryInfo->enable);
    parts::SetShown(wg_info, masteryInfo->enable);
}

void MasteryItemView::Click() {
    // Before the first Show there is no info, and a tap does nothing.
    if (!masteryInfo) return;
    if (!masteryInfo->enable) {
        TellFrom(signals, "COMING_SOON");
        return;
    }
    // The loop runs over a copy: a listener that adds another would otherwise grow the vector and
    // could invalidate the iterators. One added during a tap is first called at the next tap.
    const std::vector<ClickListener> listeners = clickListeners;
    for (const auto& listener : listeners) listener(masteryInfo);
}

// Switches the touch area alone; the item's looks and its listeners stay as they are.
void MasteryItemView::EnableBox(bool enable) {
    if (auto* area = parts::ComponentOf<platform::ui::TouchArea>(btn_select)) area->SetEnabled(enable);
}

void MasterTableView::OnViewAwake() {
    links.Resolve(Owner());
    platform::engine::SceneObject* holder = table.Get();
    // Without a holder the table has no items, and the loops over them simply do nothing.
    if (holder == nullptr) return;
    for (int i = 0; i < kItemCount; ++i) {
        platform::engine::SceneObject* made = MakeTemplateUnder(RegisteredBinder(), kItemPath, *holder);
        auto* item = made ? made->GetComponent<MasteryItemView>() : nullptr;
        // A template that cannot be made, or lacks the component, ends the loop. Items made before
        // it stay in use, and the vector never holds null, which EnableBoxItems and UpdateData
        // rely on.
        if (item == nullptr) break;
        // Named apart, as the grids' cells are: MasteryItemView, MasteryItemView1, ...
        if (i > 0) made->SetName(made->Name() + std::to_string(i));
        // The item is a plain component and not a view, so the table hands it the binder that its
        // tooltip is sent through.
        item->signals = RegisteredBinder();
        item->AddClickListener([this](const std::shared_ptr<const config::MasteryInfo>& info) { SelectMastery(info); });
        // The tutorial's pointer asks for the first mastery.
        if (platform::engine::SceneObject* select = i == 0 ? made->FindChild(kSelectButtonName) : nullptr)
            select->AddComponent<dungeon::TutAnchorView>().SetType(dungeon::TutAnchorObject::BTN_SELECT_MASTERY);
        items.push_back(item);
    }
    // The layout is done once, after the loop has added the items, and not for each one.
    parts::Relayout(table);
}

void MasterTableView::Show(std::shared_ptr<userdata::MainCharacterData> shown, bool edit) {
    Owner().SetActive(true);
    // The hero and the flag are stored before UpdateData, which reads the hero, and before any
    // tap, which reads both.
    mainCharacterData = std::move(shown);
    allowEdit = edit;
    if (auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(scrollView)) scroll->ResetPosition();
    UpdateData();
}

// May be called again by itself to redraw the stored hero after a change. Until Show has given a
// hero, or while the mastery table is missing, it leaves the labels alone.
void MasterTableView::UpdateData() {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto masteries = configs ? configs->GetConfig<config::MasteryConfig>() : nullptr;
    if (!masteries || !mainCharacterData) return;
    const auto& infos = masteries->GetMasteryInfos();
    // Stops at the shorter list. With 8 items and 10 infos, the infos at 8 and 9 would have no
    // item; with fewer infos the remaining items are not touched.
    for (std::size_t i = 0; i < items.size() && i < infos.size(); ++i)
        items[i]->Show(ShareMasteryInfo(masteries, infos[i]), *mainCharacterData, *masteries);
    // The total comes from the hero's data, not from a sum over the items, so it does not depend
    // on how many items could be made.
    const int32_t total = config::MasteryUtils::GetTotalMasteryLevel(mainCharacterData->GetMasteryData(), *masteries);
    parts::SetText(lb_totalLevel,
                   fmt::format(fmt::runtime(av::LocalizationText::GetString("MASTERY_LV_FORMAT", true)), total));
}

void MasterTableView::SelectMastery(const std::shared_ptr<const config::MasteryInfo>& masteryInfo) {
    // When editing is not allowed the tap is dropped without a tooltip.
    if (!allowEdit || !masteryInfo || !mainCharacterData) return;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto masteries = configs ? configs->GetConfig<config::MasteryConfig>() : nullptr;
    if (!masteries) return;
    // The level is worked out anew and not read from the item, whose label may be older than the
    // hero's data.
    const int32_t level = config::MasteryUtils::GetMasteryLevel(*masteryInfo, mainCharacterData->GetMasteryData(), *masteries);
    // The comparison is strict: with a highest level of 10, a mastery at 9 is sent for training,
    // while one at 10 gets the tooltip.
    if (level < config::MasteryUtils::GetMasteryMaxLevel(*masteryInfo, *masteries))
        DispatchFrom<SelectMasteryToTrainSignal>(binder, masteryInfo);
    else
        TellFrom(binder, "MASTERY_REACH_MAX_LEVEL");
}

void MasterTableView::EnableBoxItems(bool enable) {
    for (MasteryItemView* item : items) item->EnableBox(enable);
}

void RegisterMasterTableComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The item is registered beside the table because OnViewAwake looks for this component on each
    // object it makes from the template.
    registry.Register("MasteryItemView", [](SceneObject& o, const ComponentFields& f) {
        auto& item = o.AddComponent<MasteryItemView>();
        dungeon::LinkAll(item.links, f,
                         {{"sp_icon", &item.sp_icon}, {"lb_level", &item.lb_level}, {"lb_statName", &item.lb_statName},
                          {"lb_statValue", &item.lb_statValue}, {"lb_name", &item.lb_name},
                          {"icon_notify", &item.icon_notify}, {"wg_info", &item.wg_info},
                          {"wg_comingSoon", &item.wg_comingSoon}, {"wg_select", &item.wg_select},
                          {"btn_select", &item.btn_select}});
    });
    registry.Register("MasterTableView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<MasterTableView>();
        dungeon::LinkAll(view.links, f,
                         {{"table", &view.table}, {"lb_totalLevel", &view.lb_totalLevel}, {"scrollView", &view.scrollView}});
    });
}

}  // namespace features
