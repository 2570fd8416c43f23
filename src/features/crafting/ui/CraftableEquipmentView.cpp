/*
 * Prints what a craft can yield as text ranges, in a heading and a fixed set of rows. OnViewAwake
 * makes the rows once and keeps them in order. Show takes each figure from CraftUtils and writes
 * it to the row at a fixed index, so the order in detailViews decides where a prediction appears.
 * Rows whose upper bound is below one are hidden, and the table is laid out again afterwards.
 */
#include "features/crafting/ui/CraftableEquipmentView.h"

#include <algorithm>
#include <limits>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/EquipmentTierTitle.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/CraftUtils.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/items/EquipmentUtils.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Keeps the order, so a range of 1 and 3 becomes "1" and "3", lower bound first, as the row
// expects.
std::vector<std::string> Texts(const std::vector<int32_t>& numbers) {
    std::vector<std::string> texts;
    for (const int32_t number : numbers) texts.push_back(std::to_string(number));
    return texts;
}

std::string Localized(const char* key) { return av::LocalizationText::GetString(key, true); }

}  // namespace

// One value prints alone; with more, the first two print as a range and the rest are ignored.
// Values "1" and "3" with ext "%" give "[A2CB27FF]1% - 3%". Two equal values still print as a
// range, such as "2 - 2".
void CraftableEquipmentDetailView::Show(const std::string& title, const std::vector<std::string>& values,
                                        const std::string& ext) {
    if (values.empty()) return Hide();
    // Turns the row back on, as an earlier recipe may have hidden it.
    Owner().SetActive(true);
    parts::SetText(lb_title, title);
    // White leaves the tint to the colour tag put at the head of the text.
    parts::SetTextColor(lb_value, platform::engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    if (values.size() == 1) {
        parts::SetText(lb_value, kSingleColor + values[0] + ext);
    } else {
        parts::SetText(lb_value, kRangeColor + values[0] + ext + " - " + values[1] + ext);
    }
}

void CraftableEquipmentDetailView::Hide() { Owner().SetActive(false); }

void CraftableEquipmentView::OnViewAwake() {
    links.Resolve(Owner());
    platform::engine::SceneObject* table = table_substat.Get();
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    for (std::size_t i = 0; table != nullptr && i < kRows; ++i) {
        platform::engine::SceneObject* made = MakeTemplateUnder(binder, CraftableEquipmentDetailView::kTemplatePath, *table);
        auto* row = made ? made->GetComponent<CraftableEquipmentDetailView>() : nullptr;
        // Stops at the first row that cannot be made. Show then finds fewer than kRows and fills
        // the heading only.
        if (row == nullptr) break;
        made->SetName("Row" + std::to_string(i));
        detailViews.push_back(row);
    }
    parts::Relayout(table_substat);
}

void CraftableEquipmentView::Show(const userdata::EquipmentCollectData& collectData, const CraftUtils& utils) {
    Owner().SetActive(true);
    const config::EquipmentType type = collectData.configId.EquipmentType;
    const config::Rarity rarity = collectData.Rarity();

    const config::StatType mainStat = config::EquipmentTools::GetStatType(type);
    // Starts the minimum high and the maximum low so the tiers' ranges pull them apart. Tiers of
    // 10 to 14, 13 to 18 and 17 to 25 end as 10 and 25.
    float minimum = std::numeric_limits<float>::max();
    float maximum = 0.0f;
    for (const config::EquipmentTier tier : {config::EquipmentTier::ONE, config::EquipmentTier::TWO,
                                             config::EquipmentTier::THREE}) {
        const auto row = utils.GetMainStat(type, rarity, tier);
        // A tier without an entry is skipped rather than counted as zero, which would drag the
        // minimum down.
        if (!row) continue;
        minimum = std::min(minimum, row->Range[0]);
        maximum = std::max(maximum, row->Range[1]);
    }
    parts::SetText(lb_mainStatTitle, Utils::GetStatTypeLocalize(mainStat));
    parts::SetText(lb_mainStatValue, Utils::SubstatValueFormat(mainStat, minimum) + " - " +
                                         Utils::SubstatValueFormat(mainStat, maximum));
    Utils::GetEquipmentRarityTitle(rarity, lb_rarityTitle);

    // The rows are reached by index below, so all of them must exist. The main stat and rarity are
    // already written by now.
    if (detailViews.size() < kRows) return;
    // This row does not depend on the recipe: it runs from the first tier to the third each time.
    detailViews[0]->Show(Localized("CRAFT_PREDICTION_TIER"),
                         {config::GetEquipmentTierTitle(config::EquipmentTier::ONE, true),
                          config::GetEquipmentTierTitle(config::EquipmentTier::THREE, true)},
                         "");
    const std::vector<int32_t> subStats = utils.GetSubStatCountRange(type, rarity);
    // The last number is the upper bound, so the list must not be empty. A range of 0 to 2 is
    // shown, while 0 to 0 hides the row.
    if (subStats.back() < 1) {
        detailViews[1]->Hide();
    } else {
        detailViews[1]->Show(Localized("CRAFT_PREDICTION_SUB_STATS"), Texts(subStats), "");
    }
    // Only the maximum is looked up; the lower bound is fixed at 0, so a maximum of 2 prints "0 -
    // 2".
    const int32_t sockets = utils.GetMaxSocket(type, rarity);
    if (sockets < 1) {
        detailViews[2]->Hide();
    } else {
        detailViews[2]->Show(Localized("CRAFT_PREDICTION_SOCKET"), {"0", std::to_string(sockets)}, "");
    }
    // Takes the whole collect data, unlike the lookups above, which need only type and rarity.
    const std::vector<int32_t> skills = utils.GetSkillCountRange(collectData);
    if (skills.back() < 1) {
        detailViews[3]->Hide();
    } else {
        detailViews[3]->Show(Localized("CRAFT_PREDICTION_SKILLS"), Texts(skills), "");
    }
    // Comes last because the calls above change which rows are active.
    parts::Relayout(table_substat);
}

void CraftableEquipmentView::Hide() { Owner().SetActive(false); }

void RegisterCraftableEquipmentComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CraftableEquipmentView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CraftableEquipmentView>();
        dungeon::LinkAll(view.links, f,
                         {{"lb_rarityTitle", &view.lb_rarityTitle}, {"lb_mainStatValue", &view.lb_mainStatValue},
                          {"lb_mainStatTitle", &view.lb_mainStatTitle}, {"table_substat", &view.table_substat}});
    });
    // The row is a component of its own template and needs its own entry: OnViewAwake looks for it
    // on each object it makes.
    registry.Register("CraftableEquipmentDetailView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<CraftableEquipmentDetailView>();
        dungeon::LinkAll(row.links, f, {{"lb_title", &row.lb_title}, {"lb_value", &row.lb_value}});
    });
}

}  // namespace features
