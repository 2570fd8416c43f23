/*
 * Turns the skill info of a relic into a title and a description on two labels. Show and
 * ShowMinMaxStat first convert the info to a ChargedAncientSkill through Skill, then fetch the
 * relic tables from the view's binder. The text making is handed to ShowTexts as a callback, so
 * that one catch covers both ways of building the texts. No skill or table is kept between calls,
 * so a change of experience needs a new call to be seen.
 */
#include "features/companions/ancients/AncientSkillView.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/heroes/SkillConfigId.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/ancients/AncientTables.h"
#include "features/equipment/BinderSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace features {

namespace parts = platform::ui::parts;
using config::AncientUtils;

std::optional<config::ChargedAncientSkill> AncientSkillView::Skill(const std::optional<config::EquipmentSkillInfo>& info,
                                                                   int32_t exp, config::Rarity rarity) const {
    // Other equipment skills end here without a log, since a piece with no relic skill is an
    // ordinary case, not an error.
    if (!info || info->SkillType != config::EquipmentSkillType::AncientSkill) return std::nullopt;
    try {
        // The id text is parsed inside the try because a text that does not parse throws. The
        // caller then gets nullopt, the same answer as for missing info.
        return config::ChargedAncientSkill(config::SkillConfigId(info->skillId).SkillId(), info->lv, 0, exp, rarity);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The relic skill {0} cannot be shown: {1}", info->skillId, error.what()));
        return std::nullopt;
    }
}

void AncientSkillView::Show(const std::optional<config::EquipmentSkillInfo>& equipmentSkillInfo, int32_t exp,
                            config::Rarity rarity) {
    const std::optional<config::ChargedAncientSkill> skill = Skill(equipmentSkillInfo, exp, rarity);
    if (!skill) {
        Hide();
        return;
    }
    // Activation comes before the texts: ShowTexts may hide the object again when they cannot be
    // made, and activating afterwards would undo that.
    Owner().SetActive(true);
    UpdateData(*skill, true);
}

void AncientSkillView::ShowMinMaxStat(const std::optional<config::EquipmentSkillInfo>& equipmentSkillInfo,
                                      config::Rarity rarity, config::EquipmentTier min, config::EquipmentTier max) {
    // Experience 0 stands for a relic not yet fed, which matches the level 1 texts asked for
    // below.
    const std::optional<config::ChargedAncientSkill> skill = Skill(equipmentSkillInfo, 0, rarity);
    const AncientTables tables = AncientTables::Of(ViewBinder(*this));
    if (!skill || !tables) return;
    ShowTexts(skill->id, [&] {
        return std::pair(
            AncientUtils::GetSkillFullTitleMinMaxTierAtLevel1(*tables.relics, *tables.enhancement, *skill, min, max),
            AncientUtils::GetSkillMinMaxTierAtLevel1Desc(*tables.relics, *tables.enhancement, *skill, min, max));
    });
}

void AncientSkillView::UpdateData(const config::ChargedAncientSkill& skill, bool fullDesc) {
    const AncientTables tables = AncientTables::Of(ViewBinder(*this));
    if (!tables) return;
    ShowTexts(skill.id, [&] {
        return std::pair(AncientUtils::GetSkillFullTitle(*tables.relics, *tables.enhancement, skill),
                         AncientUtils::GetSkillDesc(*tables.relics, *tables.enhancement, skill, fullDesc));
    });
}

void AncientSkillView::ShowTexts(int32_t skillId, const std::function<std::pair<std::string, std::string>()>& texts) {
    try {
        // Both texts are made before either label is set, so a throw cannot leave a new name above
        // an old description.
        const auto [name, desc] = texts();
        parts::SetText(lbName, name);
        parts::SetText(lbDesc, desc);
    } catch (const std::exception& error) {
        // A skill the tables lack: the panel goes on without its block.
        core::DLog::LogError(fmt::format("The relic skill {0} cannot be shown: {1}", skillId, error.what()));
        Hide();
    }
}

void RegisterAncientSkillViewComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("AncientSkillView", [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& view = o.AddComponent<AncientSkillView>();
        dungeon::LinkAll(view.links, f, {{"lbName", &view.lbName}, {"lbDesc", &view.lbDesc}});
    });
}

}  // namespace features
