#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/assembly/records/RecordEnums.h"
#include "skills/engine/triggers/TriggerConfigs.h"

namespace skills {

class EventFrame;
class ModifierConfig;
class Projectile;
class SkillData;

// One fired rule: the trigger that fired it, the rule itself and the
// projectile it happened to (none for a wall hit).
class SkillTriggerData {
public:
    // The rule is shared with the configuration that holds it.
    SkillTriggerData(skills::TriggerType triggerType, std::shared_ptr<const skills::ModifierConfig> modifierConfig,
                     Projectile* sourceProjectile);

    skills::TriggerType TriggerType() const { return triggerType; }
    const skills::ModifierConfig& ModifierConfig() const { return *modifierConfig; }
    // None for a wall hit; valid during the callback only.
    Projectile* SourceProjectile() const { return sourceProjectile; }
    // The rule's kind.
    records::ModifierType ModifierType() const;

private:
    skills::TriggerType triggerType;
    std::shared_ptr<const skills::ModifierConfig> modifierConfig;
    Projectile* sourceProjectile;
};

// The trigger rules of one cast, per trigger type and per event frame: the
// skill-wide rules of the configuration under every frame added to the skill,
// and each damage frame's hitbox rules under that frame alone. Only the
// projectile and wall triggers are kept; the others belong to the passive
// event triggers and to the death handling, which read the configuration.
// One per skill object, made with it in the memory of an ended one; its
// rule lists take the room ended ones left.
class SkillTriggerController : public platform::memory::RecycledObject<SkillTriggerController> {
public:
    using Callback = std::function<void(const std::vector<SkillTriggerData>&)>;
    using ModifierTypes = std::span<const records::ModifierType>;

    // The skill data outlives the controller; the callback may be empty.
    SkillTriggerController(const SkillData& skillData, Callback callback);
    SkillTriggerController(const SkillTriggerController&) = delete;
    SkillTriggerController& operator=(const SkillTriggerController&) = delete;

    // The trigger types kept: OnHitTarget, OnHitObstacle, OnProjectileFinish
    // and OnHitWall.
    const std::set<skills::TriggerType>& VALID_TRIGGER_TYPES() const;

    // Registers the skill-wide rules for the frame, in configuration order,
    // then, when the frame carries damage, its hitbox rules in order. A frame
    // added twice has its rules twice.
    void OnAddEventFrame(const EventFrame& eventFrame);
    // Appends the rule under its trigger type and the frame; a rule of any
    // other trigger type is ignored.
    void AddModifierConfig(std::shared_ptr<const ModifierConfig> modifierConfig, const EventFrame& eventFrame);
    // Calls the callback once, also with an empty list, with the rules
    // registered for the trigger type and frame, in registration order: a
    // rule whose kind is in ignoredModifierTypes is passed over, otherwise
    // one whose kind is missing from filteredModifierTypes. Nothing happens
    // when nothing is registered for them or there is no callback.
    void OnTrigger(skills::TriggerType triggerType, const EventFrame& eventFrame, Projectile* sourceProjectile,
                   std::optional<ModifierTypes> filteredModifierTypes = std::nullopt,
                   std::optional<ModifierTypes> ignoredModifierTypes = std::nullopt) const;
    // Whether OnTrigger for the trigger type and frame would call the
    // callback.
    bool WouldFire(skills::TriggerType triggerType, const EventFrame& eventFrame) const;
    // Forgets every registered rule, as a new controller has none.
    void Clear();
    // Takes this thread's room for the rules a firing lists now instead of at
    // the thread's first firing: for a battle's load.
    static void PrepareForFirings();

private:
    struct FrameRule {
        const EventFrame* frame;
        std::shared_ptr<const ModifierConfig> rule;
    };
    // In registration order; a frame's rules are those naming it. One list
    // per trigger type grows far less often than a list per frame would.
    using FrameRules = platform::memory::ObjectList<FrameRule>;

    static constexpr std::size_t kKeptTriggerTypeCount = 4;

    const SkillData& skillData;
    // The rules of each kept trigger type, in the order VALID_TRIGGER_TYPES
    // lists them. The frames belong to the skill, which keeps every frame for
    // the cast.
    std::array<FrameRules, kKeptTriggerTypeCount> rulesByType;
    Callback callback;
};

}  // namespace skills
