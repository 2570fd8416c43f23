#include "skills/kinds/SkillTriggerController.h"

#include <algorithm>

#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"

namespace skills {

SkillTriggerData::SkillTriggerData(skills::TriggerType triggerType,
                                   std::shared_ptr<const skills::ModifierConfig> modifierConfig,
                                   Projectile* sourceProjectile)
    : triggerType(triggerType), modifierConfig(std::move(modifierConfig)), sourceProjectile(sourceProjectile) {}

records::ModifierType SkillTriggerData::ModifierType() const { return modifierConfig->ModifierTypeValue(); }

SkillTriggerController::SkillTriggerController(const SkillData& skillData, Callback callback)
    : validTriggerTypes{TriggerType::OnHitTarget, TriggerType::OnHitObstacle, TriggerType::OnProjectileFinish,
                        TriggerType::OnHitWall},
      skillData(skillData),
      callback(std::move(callback)) {}

void SkillTriggerController::OnAddEventFrame(const EventFrame& eventFrame) {
    // Each rule is held through the record that owns it, so it lives as long
    // as any fired rule refers to it.
    if (const auto& skillConfig = skillData.SkillConfig()) {
        for (const auto& rule : skillConfig->modifierConfigs) {
            AddModifierConfig(std::shared_ptr<const ModifierConfig>(skillConfig, &rule), eventFrame);
        }
    }
    if (const Damage* damage = eventFrame.Damage()) {
        if (const auto& hitboxRules = damage->HitboxModifiers().ModifierConfigs()) {
            for (const auto& rule : *hitboxRules) {
                AddModifierConfig(std::shared_ptr<const ModifierConfig>(hitboxRules, &rule), eventFrame);
            }
        }
    }
}

void SkillTriggerController::AddModifierConfig(std::shared_ptr<const ModifierConfig> modifierConfig,
                                               const EventFrame& eventFrame) {
    const TriggerType triggerType = modifierConfig->TriggerTypeValue();
    if (!validTriggerTypes.contains(triggerType)) return;
    triggerMapping[triggerType][&eventFrame].push_back(std::move(modifierConfig));
}

bool SkillTriggerController::WouldFire(skills::TriggerType triggerType, const EventFrame& eventFrame) const {
    if (!callback) return false;
    const auto byFrame = triggerMapping.find(triggerType);
    return byFrame != triggerMapping.end() && byFrame->second.contains(&eventFrame);
}

void SkillTriggerController::OnTrigger(skills::TriggerType triggerType, const EventFrame& eventFrame,
                                       Projectile* sourceProjectile, std::optional<ModifierTypes> filteredModifierTypes,
                                       std::optional<ModifierTypes> ignoredModifierTypes) const {
    const auto byFrame = triggerMapping.find(triggerType);
    if (byFrame == triggerMapping.end()) return;
    const auto rules = byFrame->second.find(&eventFrame);
    if (rules == byFrame->second.end() || !callback) return;

    const auto contains = [](ModifierTypes kinds, records::ModifierType kind) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    std::vector<SkillTriggerData> fired;
    for (const auto& rule : rules->second) {
        const records::ModifierType kind = rule->ModifierTypeValue();
        if (ignoredModifierTypes && contains(*ignoredModifierTypes, kind)) continue;
        if (filteredModifierTypes && !contains(*filteredModifierTypes, kind)) continue;
        fired.emplace_back(triggerType, rule, sourceProjectile);
    }
    callback(fired);
}

}  // namespace skills
