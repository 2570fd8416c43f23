/*
 * Lists what the chosen materials would do to the stats of the relic's first skill, one stat to a
 * row. UpdateData works out two enhanced levels, one from the skill's present experience and one
 * with the materials' experience added; Generate turns the pair into values before and after, and
 * the rows found at awake show them in order. Show keeps a copy of the relic, so the add and
 * remove notices can trigger a full recount from the shared selection.
 */
#include "features/companions/ancients/AncientEnhanceStatContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "av/localization/LocalizationText.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/EquipmentSkills.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/AncientEnhanceMaterialData.h"
#include "features/companions/ancients/AncientCommands.h"
#include "features/companions/ancients/AncientSignals.h"
#include "features/companions/ancients/AncientTables.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace features {

namespace parts = platform::ui::parts;
using config::AncientUtils;
using config::SkillExtraStatType;

namespace {

// Walks the tree depth first, a parent before its children, so the order of the rows in the scene
// is the order in which stats fill them.
void CollectStatRows(platform::engine::SceneObject& object, std::vector<AncientEnhanceStatRow*>& rows) {
    if (auto* row = object.GetComponent<AncientEnhanceStatRow>()) rows.push_back(row);
    for (int i = 0; i < object.ChildCount(); ++i) CollectStatRows(*object.GetChild(i), rows);
}

}  // namespace

void AncientEnhanceStatRow::Show(const config::SkillExtraStatConfig& settings, double before, double after, bool isUp) {
    // UpdateData switches spare rows off, so a row used again has to be switched back on.
    Owner().SetActive(true);
    parts::SetText(lbDesc, av::LocalizationText::GetString(settings.localizeName, true));
    parts::SetText(lbBefore, AncientUtils::FormatStatValue(settings, before, true));
    // The colour tag applies to the new value only, and "[-]" closes it so that the colour does
    // not run on.
    parts::SetText(lbAfter, std::string(isUp ? kUpColor : kSameColor) + AncientUtils::FormatStatValue(settings, after, true) +
                                "[-]");
}

// A stat earns its row by having a range to move in, not by changing now. With cur equal to next
// the same rows appear, with equal values and isUp false, so the list keeps its length as
// materials come and go.
std::vector<AncientEnhanceStatContainer::StatContainer> AncientEnhanceStatContainer::Generate(
    const config::AncientEquipmentConfig::AncientActiveSkillStat& row, int32_t cur, int32_t next) {
    const bool isUp = cur < next;
    std::vector<StatContainer> rows;
    if (row.maxScalePower > row.minScalePower)
        rows.push_back({SkillExtraStatType::scalePower, AncientUtils::GetAncientSkillPower(row, cur),
                        AncientUtils::GetAncientSkillPower(row, next), isUp});
    const auto before = AncientUtils::GetAncientSkillExtraStats(row, cur);
    const auto after = AncientUtils::GetAncientSkillExtraStats(row, next);
    const auto& mins = row.MinExtraStats();
    const auto& maxs = row.MaxExtraStats();
    // The four lists are matched by index, and the shortest one ends the loop. A stat running from
    // 5 to 5 is skipped, one from 5 to 9 is kept.
    for (std::size_t i = 0; i < mins.size() && i < maxs.size() && i < before.size() && i < after.size(); ++i)
        if (mins[i].Value() != maxs[i].Value())
            rows.push_back({before[i].Type(), before[i].Value(), after[i].Value(), isUp});
    // The cooldown runs downwards, so its test is reversed: 12 to 8 gives a row, 8 to 8 gives
    // none. Seconds are cut and not rounded, 9.7 showing as 9. As isUp speaks of the level, a
    // falling cooldown also gets the rising colour.
    if (row.minCooldown > row.maxCooldown)
        rows.push_back({SkillExtraStatType::cooldown, std::trunc(AncientUtils::GetCooldown(row, cur)),
                        std::trunc(AncientUtils::GetCooldown(row, next)), isUp});
    return rows;
}

// The rows are gathered once, so one added to the scene later is not filled.
void AncientEnhanceStatContainer::OnViewAwake() { CollectStatRows(Owner(), statRows); }

void AncientEnhanceStatContainer::Show(const userdata::EquipmentCollectData& piece) {
    equipmentCollectData = piece;
    UpdateData();
}

void AncientEnhanceStatContainer::UpdateData() {
    if (!equipmentCollectData) return;
    const auto skills = config::EquipmentSkills::GetAncientSkillsWithCharge(*equipmentCollectData);
    const AncientTables tables = AncientTables::Of(ViewBinder(*this));
    const auto selection = AncientSelection();
    // Leaving early keeps the rows as they last were; they are neither cleared nor hidden.
    if (skills.empty() || !tables || !selection) return;
    const config::ChargedAncientSkill& skill = skills.front();
    const auto* row = AncientUtils::GetActiveSkillStat(*tables.relics, skill.id, skill.level);
    if (row == nullptr) return;
    // A copy takes the added experience, because the untouched skill is still needed for the
    // present level.
    config::ChargedAncientSkill fed = skill;
    // Added in 64 bits and then capped, since the sum can pass the 32-bit range: 2147483000 plus
    // 1000 becomes 2147483647 instead of wrapping to a negative number.
    fed.exp = static_cast<int32_t>(std::min<int64_t>(int64_t{skill.exp} + selection->GetTotalMaterialExp(*tables.enhancement),
                                                     std::numeric_limits<int32_t>::max()));
    const int32_t cur = AncientUtils::GetEnhancedLevel(*tables.enhancement, skill, row->maxEnhancedLevel);
    const int32_t next = AncientUtils::GetEnhancedLevel(*tables.enhancement, fed, row->maxEnhancedLevel);
    const std::vector<StatContainer> built = Generate(*row, cur, next);
    // With three stats and five rows, the first three are filled and the last two hidden. Stats
    // beyond the number of rows are dropped.
    for (std::size_t i = 0; i < statRows.size(); ++i) {
        if (i < built.size())
            statRows[i]->Show(tables.relics->GetExtraStatConfig(built[i].type), built[i].statBefore, built[i].statAfter,
                              built[i].isUp);
        else
            statRows[i]->Owner().SetActive(false);
    }
}

void AncientEnhanceStatContainerMediator::Follow(const platform::inject::InjectionBinder& signals,
                                                 AncientEnhanceStatContainer& view) {
    // The piece in the notice is ignored, because UpdateData takes the total experience from the
    // selection.
    Listen<OnAddEnhanceAncientMaterialSignal>(signals,
                                              [&view](const userdata::EquipmentCollectData&) { view.OnAddMaterial(); });
    Listen<OnRemoveEnhanceAncientMaterialSignal>(
        signals, [&view](const userdata::EquipmentCollectData&) { view.OnRemoveMaterial(); });
}

void RegisterAncientEnhanceStatComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The container has no fields to link; it finds its rows by itself at awake.
    registry.Register("AncientEnhanceStatContainer",
                      [](SceneObject& o, const ComponentFields&) { o.AddComponent<AncientEnhanceStatContainer>(); });
    registry.Register("AncientEnhanceStatRow", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<AncientEnhanceStatRow>();
        dungeon::LinkAll(row.links, f, {{"lbDesc", &row.lbDesc}, {"lbBefore", &row.lbBefore}, {"lbAfter", &row.lbAfter}});
    });
}

}  // namespace features
