/*
 * Drives the training panel: the outer container hands the chosen mastery to the bench panel and
 * the stat panel and redraws both when the bench changes. What lies on the bench is held by the
 * shared TrainMasteryDataManager, and the views read it afresh at each update. Taps only dispatch
 * signals, to remove a rune, train or close; the display changes when Show, AddMaterial,
 * RemoveMaterial or Hide is called afterwards. The registration at the end ties template field
 * names to the handles, which each view resolves when it awakes.
 */
#include "features/companions/mastery/TrainMasteryContainer.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/economy/collection/SoulLinkConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/TrainMasteryDataManager.h"
#include "features/companions/mastery/MasterySignals.h"
#include "features/companions/mastery/MasteryTraining.h"
#include "features/companions/soullink/SoulLinkUtils.h"
#include "features/crafting/ui/RuneSimpleInfoView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/ui/AwakenEquipmentStatContainer.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "ui/items/InventoryTools.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;

// A bench cell.

const std::vector<dungeon::WidgetBinding<TrainMasteryMaterialView>>& TrainMasteryMaterialView::WidgetBindings() {
    return StackCellBindings<TrainMasteryMaterialView>();
}

void TrainMasteryMaterialView::Show(userdata::RuneRarity rarity, int32_t count) {
    Owner().SetActive(true);
    runeRarity = rarity;
    const auto bench = core::Service::Get<TrainMasteryDataManager>();
    // The caller passes only rarity and count, so the type comes from the mastery selected on the
    // bench. Without one the cell keeps the type it had before, at first OFFENSE.
    if (bench && bench->GetMasteryInfo()) runeType = bench->GetMasteryInfo()->GetRuneType();
    InventoryTools::ShowRuneInInventory(runeType, runeRarity, count, lb_name, lb_quantity, sp_rarity, sp_icon);
}

// Names the rune by the type and rarity of the last Show, so a tap refers to what the cell
// displays.
void TrainMasteryMaterialView::Remove() { DispatchFrom<RemoveMaterialToTrainMasterySignal>(signals, runeType, runeRarity); }

// The bench.

void TrainMasteryMaterialContainer::OnViewAwake() {
    // Comes first because the grid and button handles used below get their objects from these
    // links.
    links.Resolve(Owner());
    if (platform::engine::SceneObject* holder = grid.Get()) {
        for (int i = 0; i < kCellCount; ++i) {
            platform::engine::SceneObject* made = MakeTemplateUnder(RegisteredBinder(), kCellPath, *holder);
            // A cell that cannot be made ends the loop, so there may be fewer than kCellCount;
            // later code goes by the size of cells instead.
            if (made == nullptr) break;
            // The first cell keeps its name and the others get 1 to 5 appended, so that cells made
            // from one template can be told apart.
            if (i > 0) made->SetName(made->Name() + std::to_string(i));
            auto& cell = dungeon::InventoryTools::MapClassValue<TrainMasteryMaterialView>(*made);
            // The cell is a plain component without a binder of its own, and Remove needs one to
            // dispatch.
            cell.signals = RegisteredBinder();
            if (!made->HasComponent<platform::ui::TouchArea>()) made->AddComponent<platform::ui::TouchArea>().ResizeToWidget();
            // The click handler and the cells list both hold the cell by address, so the component
            // must stay in place as long as either can reach it.
            parts::OnClick(made->Handle(), [&cell] { cell.Remove(); });
            cell.Hide();
            cells.push_back(&cell);
        }
        parts::Relayout(grid);
    }
    parts::OnClick(btn_train, [this] { Train(); });
}

void TrainMasteryMaterialContainer::Train() {
    const auto bench = core::Service::Get<TrainMasteryDataManager>();
    // Sends the mastery selected on the bench, not the one stored in this panel; the two are
    // expected to be the same.
    if (bench && bench->GetMasteryInfo()) DispatchFrom<TrainMasterySignal>(RegisteredBinder(), bench->GetMasteryInfo());
}

void TrainMasteryMaterialContainer::Show(std::shared_ptr<const config::MasteryInfo> shown) {
    Owner().SetActive(true);
    masteryInfo = std::move(shown);
    // A null mastery leaves the panel active with its earlier texts, and UpdateData returns early
    // as well until a mastery is given.
    if (!masteryInfo) return;
    parts::SetText(lb_name, av::LocalizationText::GetString(masteryInfo->localizeName, true));
    parts::SetSprite(sp_icon, masteryInfo->icon);
    // Hides the cells only and leaves the bench itself as it is; a ShowMaterial call has to follow
    // to bring back the cells in use.
    Clear();
    UpdateData();
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto soulLinks = configs ? configs->GetConfig<config::SoulLinkConfig>() : nullptr;
    const auto records = core::Service::Get<SoulLinkDataManager>();
    // Stays empty when the configuration, the records or the feature is not there, and is set all
    // the same, so that no text of an earlier Show remains.
    std::string desc;
    // The pattern is a localized text known only at run time, hence fmt::runtime; a malformed
    // placeholder in a translation makes the call throw. The "{:g}" drops trailing zeros, so 10.0
    // reads "10" and 12.5 reads "12.5".
    if (soulLinks && records && SoulLinkUtils::IsFeatureEnabled(*soulLinks))
        desc = fmt::format(fmt::runtime(av::LocalizationText::GetString("MASTERY_SOUL_LINK_BONUS_DESC", true)),
                           fmt::format("{:g}", SoulLinkUtils::GetBonusInPercentage(
                                                   SoulLinkUtils::BonusType::INCREASE_MASTERY_EXP, *soulLinks, *records)));
    parts::SetText(lbDesc, desc);
}

void TrainMasteryMaterialContainer::UpdateData() {
    const std::optional<MasteryTraining> training = MasteryTraining::Of(RegisteredBinder());
    if (!training || !masteryInfo) return;
    const float withSoulLink = training->GetLevelProgressWithMaterialAndSoulLink();
    const float plain = training->GetLevelProgressWithMaterial();
    // Both bars are measured from the level reached with the soul links. With 3.5 against a plain
    // 3.25 the extra bar gets 0.5 and the main bar 0.25. When only the bonus carries the mastery
    // over a level, as with 3.25 against 2.75, the main bar gets -0.5 + 0.25 = -0.25 and is
    // clamped to empty.
    const float level = std::trunc(withSoulLink);
    SetProgressBar(ExtraProgressBar, withSoulLink - level);
    ShowMasteryProgress(lb_lv, lb_percent, ProgressBar, withSoulLink, plain - level,
                        training->GetMasteryMaxLevel(*masteryInfo));
    const auto rarities = static_cast<int32_t>(training->bench->GetMaterialDatas().size());
    parts::SetText(lb_materialCount, std::to_string(rarities) + "/" + std::to_string(kMaterialLimit));
    // When the bench gives no price, the label shows the format of 0.
    const std::optional<int32_t> price = training->bench->GetSoulRequire(training->hero->GetMasteryData(), *training->masteries);
    parts::SetText(lb_price, helpers::Utils::NumberQuantityFormat(price.value_or(0)));
    // Follows the price text, whose new length can shift what stands beside it.
    parts::Relayout(table_price);
}

void TrainMasteryMaterialContainer::ShowMaterial() {
    const auto bench = core::Service::Get<TrainMasteryDataManager>();
    // A missing bench counts as an empty one, which hides all the cells.
    const std::vector<TrainMasteryDataManager::MaterialData> onBench =
        bench ? bench->GetMaterialDatas() : std::vector<TrainMasteryDataManager::MaterialData>{};
    // Cell i shows entry i. The loop runs over the cells, so leftovers of a fuller bench are
    // hidden: with six cells and two entries, cells 0 and 1 show and 2 to 5 hide.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i < onBench.size())
            cells[i]->Show(onBench[i].runeRarity, onBench[i].count);
        else
            cells[i]->Hide();
    }
    // Runs after the loop, once it is settled which cells are active.
    parts::Relayout(grid);
}

void TrainMasteryMaterialContainer::Clear() {
    for (TrainMasteryMaterialView* cell : cells) cell->Hide();
}

// The stat before and after.

void TrainMasteryStartContainer::Show(std::shared_ptr<const config::MasteryInfo> shown) {
    masteryInfo = std::move(shown);
    UpdateData();
}

void TrainMasteryStartContainer::UpdateData() {
    const std::optional<MasteryTraining> training = MasteryTraining::Of(RegisteredBinder());
    auto* row = parts::ComponentOf<AwakenStatRowView>(statRow);
    if (!training || !masteryInfo || row == nullptr) return;
    // Stat rows go by whole levels, so both progresses are cut. From 3.4 to 3.9 the row shows the
    // stat of level 3 twice; from 3.4 to 4.1 it compares levels 3 and 4.
    const auto before = static_cast<int32_t>(std::trunc(training->GetLevelProgress(0)));
    const auto after = static_cast<int32_t>(std::trunc(training->GetLevelProgressWithMaterialAndSoulLink()));
    row->Show(masteryInfo->GetStatType(), static_cast<float>(MasteryStatAt(before, *masteryInfo, *training->masteries)),
              static_cast<float>(MasteryStatAt(after, *masteryInfo, *training->masteries)), true);
}

// The training panel.

void TrainMasteryContainer::OnViewAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_close, [this] { DispatchFrom<HideTrainMasteryContainerSignal>(RegisteredBinder()); });
}

TrainMasteryMaterialContainer* TrainMasteryContainer::Materials() const {
    // Looked up at each call and null when the handle has no such component, so callers test the
    // result first.
    return parts::ComponentOf<TrainMasteryMaterialContainer>(materialContainer);
}

TrainMasteryStartContainer* TrainMasteryContainer::Stats() const {
    return parts::ComponentOf<TrainMasteryStartContainer>(startContainer);
}

void TrainMasteryContainer::Show(std::shared_ptr<const config::MasteryInfo> masteryInfo) {
    Owner().SetActive(true);
    if (TrainMasteryMaterialContainer* materials = Materials()) {
        materials->Show(masteryInfo);
        // Must follow Show, which hides all the cells.
        materials->ShowMaterial();
    }
    // Moved only here, at its last use; moving it into the materials above would hand the stats a
    // null mastery.
    if (TrainMasteryStartContainer* stats = Stats()) stats->Show(std::move(masteryInfo));
}

// Leaves the name, icon and soul-link text alone, as they depend on the mastery and not on the
// bench. It relies on an earlier Show having set the mastery, without which both UpdateData calls
// return before drawing.
void TrainMasteryContainer::RefreshMaterials() {
    if (TrainMasteryMaterialContainer* materials = Materials()) {
        materials->ShowMaterial();
        materials->UpdateData();
    }
    if (TrainMasteryStartContainer* stats = Stats()) stats->UpdateData();
}

// The strings are the field names looked up in the template data, so renaming a C++ member does
// not require changing them, but renaming a template field does. The links are given the addresses
// of the view's own handles, so a view must not move before OnViewAwake has resolved them.
void RegisterTrainMasteryComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("TrainMasteryContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<TrainMasteryContainer>();
        dungeon::LinkAll(view.links, f,
                         {{"materialContainer", &view.materialContainer}, {"startContainer", &view.startContainer},
                          {"btn_close", &view.btn_close}});
    });
    registry.Register("TrainMasteryMaterialContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<TrainMasteryMaterialContainer>();
        dungeon::LinkAll(view.links, f,
                         {{"lb_name", &view.lb_name}, {"sp_icon", &view.sp_icon}, {"lbDesc", &view.lbDesc},
                          {"lb_lv", &view.lb_lv}, {"lb_percent", &view.lb_percent}, {"ProgressBar", &view.ProgressBar},
                          {"ExtraProgressBar", &view.ExtraProgressBar}, {"lb_materialCount", &view.lb_materialCount},
                          {"lb_price", &view.lb_price}, {"table_price", &view.table_price},
                          {"btn_train", &view.btn_train}, {"grid", &view.grid}});
    });
    registry.Register("TrainMasteryStartContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<TrainMasteryStartContainer>();
        dungeon::LinkAll(view.links, f, {{"statRow", &view.statRow}});
    });
}

}  // namespace features
