#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/HitPipelineDoubles.h"
#include "support/skills/SkillTestWorld.h"

namespace skills::testing {

// One cast of a HitTestSkill by a hero at the origin, against monsters with
// health in an entity world; the battle world records sounds and camera
// effects in its call log.
class HitPipelineTestWorld {
public:
    struct FrameFlags {
        bool shouldTriggerOnHitTarget = false;
        bool firstHitOnly = false;
        bool windbox = false;
        float ignoreDefChance = 0.0f;
    };

    explicit HitPipelineTestWorld(int32_t battleSeed = 0);

    // Before Cast: the skill configuration's own rules.
    std::vector<ModifierConfig>& SkillRules() { return config->modifierConfigs; }
    // Casts the skill with a damage frame of these flags and hitbox rules.
    HitTestSkill& Cast(FrameFlags flags, std::vector<ModifierConfig> hitboxRules = {});
    // A projectile of the frame; enemy-only unless told.
    std::shared_ptr<PlacedProjectile> Projectile(bool hitEnemy = true, bool hitAlly = false);
    core::Entity& Fighter(const std::string& group, float x);
    Character& CharacterOf(const core::Entity& entity) { return fighters.CharacterOf(entity); }

    void FirstContact(skills::Projectile& projectile, core::Entity& target);
    void Hit(skills::Projectile& projectile, core::Entity& target);
    // The requests the target's health holds, oldest first; they are taken.
    std::vector<battle::DamageInfo> TakeRequests(core::Entity& target);
    int LogCount(const std::string& prefix) const { return static_cast<int>(world.log->Starting(prefix).size()); }

    SkillTestWorld world;
    FighterEntityWorld fighters;
    std::shared_ptr<MarkingAdjustment> adjustment = std::make_shared<MarkingAdjustment>();
    CountingHitTargetListener listener;
    // What the skill of the next Cast tells of first contacts.
    OnHitTargetListener* castListener = &listener;
    test_support::SteppedRoutineRunner runner;
    std::shared_ptr<SkillConfig> config = std::make_shared<SkillConfig>();
    std::shared_ptr<RecordingFighter> caster;
    std::unique_ptr<Dependencies> dependencies;
    std::unique_ptr<HitTestSkill> skill;
    EventFrame* frame = nullptr;
};

// A rule of the trigger type and kind.
ModifierConfig HitRule(TriggerType trigger, records::ModifierType kind);
// A rule whose configString holds the buff.
ModifierConfig BuffRule(records::ModifierType kind, std::unique_ptr<BuffConfig> buff,
                        TriggerType trigger = TriggerType::OnHitTarget);

}  // namespace skills::testing
