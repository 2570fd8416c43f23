/*
 * Merges the skill records of the hero, its weapon passives, its ancients and the arcane form into
 * one config. BuildMergedSkillConfig works on clones, so later edits leave the sources alone.
 * Records are appended, optionally given replacement effects and sorted by stats id; the arcane
 * form's come last and stay outside both steps. The result also carries the active skill rows that
 * need cooldowns.
 */
#include <algorithm>
#include <exception>
#include <string_view>

#include "battle/templates/HeroSkillSources.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillConfigId.h"
#include "core/DLog.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/SkillObjectTemplate.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace battle {

namespace {

// Compared with a component's type as exact text, so these must match the names the templates use.
constexpr std::string_view kActiveRecordsType = "ActiveSkillEventFrameConfig";
constexpr std::string_view kPassiveRecordsType = "PassiveSkillEventFrameConfig";

void AppendCopies(const skills::SkillEventFrameConfig& records, skills::SkillEventFrameConfig& merged) {
    for (const skills::SkillConfig& sc : records.SkillConfigs()) {
        // Cloned because the merged records are edited afterwards, for example when effects are
        // replaced.
        merged.EditSkillConfigs().push_back(skills::SkillEventFrameConfig::CloneSkillConfig(sc));
    }
}

// The records of each root component of that type, as the template's copies
// share them.
std::vector<std::unique_ptr<skills::SkillEventFrameConfig>> TemplateRecords(
    const platform::engine::SceneTemplate& sceneTemplate, std::string_view componentType) {
    // One entry per matching component, in the template's order. Components on child objects are
    // not searched, and no match gives an empty list.
    std::vector<std::unique_ptr<skills::SkillEventFrameConfig>> found;
    for (const auto& component : sceneTemplate.Root().components) {
        if (component.type != componentType) continue;
        found.push_back(std::make_unique<skills::SkillEventFrameConfig>());
        found.back()->ReadTemplateFields(platform::engine::ComponentFields(component.Fields()));
    }
    return found;
}

// The scene template a preloaded skill object carries; none for another kind.
const platform::engine::SceneTemplate* SceneTemplateOf(const std::shared_ptr<const skills::ObjectTemplate>& object) {
    // A null object or one of another kind gives null, which the callers skip. The pointer is
    // borrowed from the skill object.
    const auto* skillObject = dynamic_cast<const skills::SkillObjectTemplate*>(object.get());
    return skillObject ? skillObject->Template().get() : nullptr;
}

void AppendTemplateRecords(const platform::engine::SceneTemplate& sceneTemplate, std::string_view componentType,
                           skills::SkillEventFrameConfig& merged) {
    for (const auto& records : TemplateRecords(sceneTemplate, componentType)) {
        AppendCopies(*records, merged);
    }
}

void AppendArcaneForm(const MainCharacterTemplate::SkillTemplates& templates, const HeroSkillSources& sources,
                      MainCharacterTemplate::MergedSkillConfig& result) {
    // The pool decides whether the form is added: without a pool or the (3, 2) asset nothing
    // happens. The hero's own group is not tested here.
    if (!templates.preloadPool) return;
    try {
        const auto arcane = templates.preloadPool->GetAssetByPath(helpers::Utils::GetCharacterTemplatePath(3, 2));
        if (!arcane) return;
        AppendTemplateRecords(*arcane, kActiveRecordsType, *result.merged);
        // Added to the hero's own rows so that the casting step creates cooldowns for the form's
        // skills as well.
        for (const auto* stat : sources.heroConfig->GetAllCharacterActiveSkillStats(3, 2))
            result.activeSkillStatsForCooldowns.push_back(stat);
        auto passives = TemplateRecords(*arcane, kPassiveRecordsType);
        // Only the first passive component counts, while the active records above come from every
        // matching component.
        if (!passives.empty()) AppendCopies(*passives.front(), *result.merged);
    } catch (const std::exception&) {
        // A run without the arcane form's model: what was appended stays.
    }
}

}  // namespace

// Each weapon object adds at most one record, the first of its first passive component; objects
// without one are passed over.
void MainCharacterTemplate::LoadWeaponPassiveSkillConfig(const SkillTemplates& templates,
                                                         const HeroSkillSources& sources,
                                                         skills::SkillEventFrameConfig& merged) {
    for (const auto& weaponPassiveObject : templates.weaponPassiveSkillTemplates) {
        const platform::engine::SceneTemplate* weaponPassive = SceneTemplateOf(weaponPassiveObject);
        if (!weaponPassive) continue;
        auto passives = TemplateRecords(*weaponPassive, kPassiveRecordsType);
        if (passives.empty() || passives.front()->SkillConfigs().empty()) continue;
        skills::SkillConfig sc =
            skills::SkillEventFrameConfig::CloneSkillConfig(passives.front()->SkillConfigs().front());
        // The skill number comes from the record's own stats id and tells the mapping which weapon
        // passive this is.
        const int32_t skillNumber = config::SkillConfigId(sc.skillStatsId).SkillId();
        MappingWeaponPassiveSkillData(*sources.heroData, *sources.equipmentConfig, sc, skillNumber, sources.groupId,
                                      sources.subId);
        merged.EditSkillConfigs().push_back(std::move(sc));
    }
}

void MainCharacterTemplate::LoadAncientSkillConfig(const SkillTemplates& templates,
                                                   skills::SkillEventFrameConfig& merged) {
    for (const auto& ancientObject : templates.ancientSkillTemplates) {
        const platform::engine::SceneTemplate* ancient = SceneTemplateOf(ancientObject);
        if (!ancient) continue;
        // Actives go in before passives, and for each kind only the first component is used.
        for (std::string_view kind : {kActiveRecordsType, kPassiveRecordsType}) {
            auto records = TemplateRecords(*ancient, kind);
            if (records.empty()) continue;
            AppendCopies(*records.front(), merged);
        }
    }
}

// The order of the steps matters: effects are replaced once hero, weapon and ancient records are
// in, and the arcane form is added after the sort.
MainCharacterTemplate::MergedSkillConfig MainCharacterTemplate::BuildMergedSkillConfig(
    const SkillTemplates& templates, const HeroSkillSources& sources) {
    MergedSkillConfig result;
    result.merged = std::make_shared<skills::SkillEventFrameConfig>();
    result.activeSkillStatsForCooldowns = sources.heroConfig->GetAllCharacterActiveSkillStats(sources.groupId, sources.subId);
    skills::SkillEventFrameConfig& merged = *result.merged;

    // The hero object is optional; without it the merge starts from the weapon passives.
    if (templates.heroObject) {
        for (const auto* actives : templates.heroObject->GetComponents<skills::ActiveSkillEventFrameConfig>())
            AppendCopies(*actives, merged);
        if (const auto* passives = templates.heroObject->GetComponent<skills::PassiveSkillEventFrameConfig>())
            AppendCopies(*passives, merged);
    }
    LoadWeaponPassiveSkillConfig(templates, sources, merged);
    LoadAncientSkillConfig(templates, merged);
    if (templates.enableReplaceSkillVfx) ReplaceSkillVfx(merged, templates.comboVfxToReplace);
    std::vector<skills::SkillConfig>& sorted = merged.EditSkillConfigs();
    // Stable, so records with equal ids keep the order they were added in: hero, then weapon, then
    // ancient.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const skills::SkillConfig& a, const skills::SkillConfig& b) {
                         return a.skillStatsId < b.skillStatsId;
                     });
    // Must stay last: the form's records keep their own effects and follow the sorted part, so the
    // whole list is not sorted by id.
    AppendArcaneForm(templates, sources, result);
    return result;
}

}  // namespace battle
