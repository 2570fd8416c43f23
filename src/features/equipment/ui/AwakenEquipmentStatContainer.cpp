/*
 * Fills the awaken screen's list of stat rows, comparing an item's stats at its present awaken
 * level with those at the level the picked materials would bring. The container gathers its row
 * views once on waking, keeps the item last shown, and recomputes each row from that item and the
 * shared awaken selection. Its mediator repeats the computation whenever a material is added or
 * removed, so nothing is cached between updates. Main stats fill the first rows and sub stats
 * follow, and row views left over are hidden.
 */
#include "features/equipment/ui/AwakenEquipmentStatContainer.h"

#include <cmath>
#include <string>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/AwakenEquipmentMaterialData.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/commands/AwakenCommands.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/items/EquipmentUtils.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Walks depth first, parent before children, so the hierarchy order of the template decides which
// view gets which stat.
void CollectRows(platform::engine::SceneObject& object, std::vector<AwakenStatRowView*>& rows) {
    if (auto* row = object.GetComponent<AwakenStatRowView>()) rows.push_back(row);
    for (int i = 0; i < object.ChildCount(); ++i) CollectRows(*object.GetChild(i), rows);
}

}  // namespace

// The service is looked up once, when the function is built, and captured. Without a binder or the
// service the function still works and yields 0 extra experience.
std::function<int32_t(int32_t, app::EnhanceItemType)> SoulLinkBonusOf(const platform::inject::InjectionBinder* binder) {
    const auto soulLink = binder ? binder->TryGet<SoulLinkAwakenBonus>() : nullptr;
    return [soulLink](int32_t exp, app::EnhanceItemType kind) {
        return soulLink ? soulLink->GetAwakenBonusExp(exp, kind) : 0;
    };
}

void AwakenStatRowView::Show(config::StatType type, float valueBefore, float valueAfter, bool isMain) {
    Owner().SetActive(true);
    parts::SetTextColor(lb_type, platform::engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    parts::SetTextColor(lb_before, platform::engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    const Utils::StatVisual visual = Utils::GetStatOnVisual(type);
    // The colour travels as a bracketed prefix inside the text, so it must come before the value
    // in the same string.
    const std::string colour = std::string("[") + (isMain ? kMainColor : kSubColor) + "]";
    parts::SetText(lb_type, colour + Utils::GetStatTypeLocalize(type));
    parts::SetText(lb_before, colour + Utils::SubstatValueFormat(type, valueBefore * visual.multiplier) + visual.suffix);
    // Exact float comparison suffices here: equal bonuses put both values through the same
    // arithmetic, so they come out identical.
    parts::SetText(lb_after, std::string("[") + (valueBefore == valueAfter ? kUnchangedColor : kChangedColor) + "]" +
                                 Utils::SubstatValueFormat(type, valueAfter * visual.multiplier) + visual.suffix);
    parts::SetShown(sp_dot, !isMain);
    if (platform::engine::SceneObject* title = lb_type.Get())
        title->GetTransform().SetLocalPosition({isMain ? kMainTitleX : kSubTitleX, 0.0f, 0.0f});
}

void AwakenEquipmentStatContainer::OnViewAwake() {
    links.Resolve(Owner());
    CollectRows(Owner(), awakenStatRowViews);
}

void AwakenEquipmentStatContainer::Show(std::shared_ptr<const IItem> item) {
    equipmentCollectData = std::move(item);
    UpdateData();
}

// Pairs stats and raws by index. The bonus scales the raw value only and is added to the full
// stat: raw 100, stat 150 and bonuses 0.2 and 0.3 give 170 before and 180 after. A stat without a
// raw counterpart gets no bonus and reads the same on both sides.
std::vector<AwakenEquipmentStatContainer::StatCompare> AwakenEquipmentStatContainer::Generate(
    const std::vector<userdata::EquipmentStat>& stats, const std::vector<userdata::EquipmentStat>& raws,
    float bonusBefore, float bonusAfter) {
    std::vector<StatCompare> rows;
    for (std::size_t i = 0; i < stats.size(); ++i) {
        const float raw = i < raws.size() ? raws[i].value : 0.0f;
        rows.push_back({stats[i].type, raw * bonusBefore + stats[i].value, raw * bonusAfter + stats[i].value});
    }
    return rows;
}

void AwakenEquipmentStatContainer::UpdateData() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto logics = binder ? binder->TryGet<ItemLogics>() : nullptr;
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto awaken = configs ? configs->GetConfig<config::AwakenEquipmentConfig>() : nullptr;
    const auto selection = AwakenSelection();
    // A non-null logic implies that both logics and the item are set, which the dereferences below
    // rely on.
    IItemLogic* logic = logics && equipmentCollectData ? logics->GetIItemLogic(equipmentCollectData->EnhanceItemType())
                                                       : nullptr;
    std::vector<StatCompare> rows;
    std::size_t mainRows = 0;
    if (logic != nullptr && awaken && selection) {
        const IItem& main = *equipmentCollectData;
        // Progress is cut to whole levels, since a partly filled level grants nothing: going from
        // 2.3 to 2.9 leaves the stats unchanged, while 3.1 counts as level 3.
        const auto before = static_cast<int32_t>(
            std::trunc(logic->GetAwakenLvProgress(main.awakenExp(), main.Rarity(), main.Tier())));
        const auto after = static_cast<int32_t>(
            std::trunc(selection->GetAwakenProgressWithMaterialAndSoulLink(*logics, SoulLinkBonusOf(binder))));
        // Enhance level 0 gives the base for the awaken bonus, so enhancement adds to the stat
        // without being multiplied by awakening.
        const auto raws = logic->GetMainStatsWithEnhance(main, 0);
        rows = Generate(logic->GetMainStatsWithEnhance(main, main.enhanceLevel()), raws,
                        logic->GetAwakenMainStatBonus(before), logic->GetAwakenMainStatBonus(after));
        // Marks where main rows end, which requires both main stat calls to return equally many
        // stats.
        mainRows = raws.size();
        // Pets grow their sub stats by the equipment's rule too.
        const auto subs = logic->GetEquipmentSubStatsRaw(main);
        // Sub stats serve as their own base, so a value of 10 with a bonus of 0.5 shows as 15.
        for (const StatCompare& row : Generate(subs, subs, config::EquipmentTools::GetAwakenSubStatBonus(before, *awaken),
                                               config::EquipmentTools::GetAwakenSubStatBonus(after, *awaken)))
            rows.push_back(row);
    }
    // With no item or a missing service the list is empty and this hides every view. Stats beyond
    // the number of views are not shown.
    for (std::size_t i = 0; i < awakenStatRowViews.size(); ++i) {
        if (i < rows.size())
            awakenStatRowViews[i]->Show(rows[i].type, rows[i].valueBefore, rows[i].valueAfter, i < mainRows);
        else
            awakenStatRowViews[i]->Hide();
    }
    parts::Relayout(table);
}

void AwakenEquipmentStatContainerMediator::OnRegister() {
    if (binder == nullptr) return;
    AwakenEquipmentStatContainer& view = GetView();
    // The handlers hold the view by reference, so they must be removed before it goes away.
    removals.push_back(ListenIgnoringPayload<OnAddAwakenEquipmentMaterialSignal>(*binder, [&view] { view.UpdateData(); }));
    removals.push_back(ListenIgnoringPayload<OnRemoveAwakenEquipmentMaterialSignal>(*binder, [&view] { view.UpdateData(); }));
}

// Clearing the list makes a second call harmless, as happens when the destructor runs after a
// normal removal.
void AwakenEquipmentStatContainerMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    removals.clear();
}

AwakenEquipmentStatContainerMediator::~AwakenEquipmentStatContainerMediator() { OnRemove(); }

void RegisterAwakenEquipmentStatComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("AwakenEquipmentStatContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<AwakenEquipmentStatContainer>();
        dungeon::LinkAll(view.links, f, {{"table", &view.table}});
    });
    registry.Register("AwakenStatRowView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<AwakenStatRowView>();
        dungeon::LinkAll(row.links, f,
                         {{"lb_type", &row.lb_type}, {"lb_before", &row.lb_before}, {"lb_after", &row.lb_after},
                          {"sp_dot", &row.sp_dot}});
    });
}

}  // namespace features
