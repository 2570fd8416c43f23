#include "skills/kinds/SkillTriggerController.h"

#include <algorithm>
#include <cstddef>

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

namespace {

constexpr std::array kKeptTriggerTypes{TriggerType::OnHitTarget, TriggerType::OnHitObstacle,
                                       TriggerType::OnProjectileFinish, TriggerType::OnHitWall};

// The place of a kept trigger type in kKeptTriggerTypes; its size for any
// other type.
std::size_t SlotOf(TriggerType triggerType) {
    return static_cast<std::size_t>(std::find(kKeptTriggerTypes.begin(), kKeptTriggerTypes.end(), triggerType) -
                                    kKeptTriggerTypes.begin());
}

// The fired rules of the outermost firing on this thread, kept so that firing
// allocates nothing once the list has grown; emptied after every callback. A
// callback that fires again meanwhile lists its rules apart. Not a member: a
// callback may end the skill and with it the controller.
struct FiringScratch {
    // Room for the most rules one firing lists (a hit's on-hit rules, a
    // handful), taken at the battle's load (see PrepareForFirings) or else at
    // the thread's first firing.
    static constexpr std::size_t kFiredRoom = 16;

    FiringScratch() { fired.reserve(kFiredRoom); }

    std::vector<SkillTriggerData> fired;
    bool inUse = false;
};

FiringScratch& Scratch() {
    thread_local FiringScratch scratch;
    return scratch;
}

}  // namespace

void SkillTriggerController::PrepareForFirings() { static_cast<void>(Scratch()); }

SkillTriggerController::SkillTriggerController(const SkillData& skillData, Callback callback)
    : skillData(skillData), callback(std::move(callback)) {
    static_assert(kKeptTriggerTypes.size() == kKeptTriggerTypeCount);
}

const std::set<skills::TriggerType>& SkillTriggerController::VALID_TRIGGER_TYPES() const {
    static const std::set<skills::TriggerType> kept(kKeptTriggerTypes.begin(), kKeptTriggerTypes.end());
    return kept;
}

void SkillTriggerController::Clear() {
    for (FrameRules& rules : rulesByType) rules.clear();
}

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
    const std::size_t slot = SlotOf(modifierConfig->TriggerTypeValue());
    if (slot == kKeptTriggerTypeCount) return;
    FrameRules& rules = rulesByType[slot];
    // Room for the rules of a whole timeline at the first one: every frame
    // added repeats the skill-wide rules.
    constexpr std::size_t kRulesRoom = 8;
    if (rules.capacity() == 0) rules.reserve(kRulesRoom);
    rules.push_back({&eventFrame, std::move(modifierConfig)});
}

bool SkillTriggerController::WouldFire(skills::TriggerType triggerType, const EventFrame& eventFrame) const {
    const std::size_t slot = SlotOf(triggerType);
    if (!callback || slot == kKeptTriggerTypeCount) return false;
    const FrameRules& rules = rulesByType[slot];
    return std::any_of(rules.begin(), rules.end(),
                       [&eventFrame](const FrameRule& one) { return one.frame == &eventFrame; });
}

void SkillTriggerController::OnTrigger(skills::TriggerType triggerType, const EventFrame& eventFrame,
                                       Projectile* sourceProjectile, std::optional<ModifierTypes> filteredModifierTypes,
                                       std::optional<ModifierTypes> ignoredModifierTypes) const {
    if (!WouldFire(triggerType, eventFrame)) return;
    const std::size_t slot = SlotOf(triggerType);

    const auto contains = [](ModifierTypes kinds, records::ModifierType kind) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    FiringScratch& scratch = Scratch();
    std::vector<SkillTriggerData> nested;
    // Takes the scratch for the outermost firing and gives it back emptied,
    // also when the callback fails.
    struct Listing {
        FiringScratch& scratch;
        std::vector<SkillTriggerData>& fired;
        bool outermost;
        ~Listing() {
            if (!outermost) return;
            scratch.fired.clear();
            scratch.inUse = false;
        }
    } listing{scratch, scratch.inUse ? nested : scratch.fired, !scratch.inUse};
    scratch.inUse = true;
    for (const auto& [frame, rule] : rulesByType[slot]) {
        if (frame != &eventFrame) continue;
        const records::ModifierType kind = rule->ModifierTypeValue();
        if (ignoredModifierTypes && contains(*ignoredModifierTypes, kind)) continue;
        if (filteredModifierTypes && !contains(*filteredModifierTypes, kind)) continue;
        listing.fired.emplace_back(triggerType, rule, sourceProjectile);
    }
    callback(listing.fired);
}

}  // namespace skills
