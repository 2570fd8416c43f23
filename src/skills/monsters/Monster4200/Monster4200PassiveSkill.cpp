/*
 * Runs a three-state cycle from two sides: landed hits raise the stack count and start the rage,
 * while the per-frame update counts down the single timer `duration` that ends rage and recovery.
 * Damage and bone-following effect frames never reach the timeline as they arrive; they are kept
 * here, and the display schedules clones of the effect frames. Started effects come back through
 * OnVfxFollowBonePlayed, so that the next RefreshDisplay can end them. RefreshDisplay reads
 * currentStack, so the count must be set before it is called.
 */
#include "skills/monsters/Monster4200/Monster4200PassiveSkill.h"

#include <utility>

#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster4200 {

const platform::json::FieldTable<Monster4200PassiveSkill::SkillInfo>& Monster4200PassiveSkill::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4200PassiveSkill.SkillInfo")
                                  .Field("stack", &SkillInfo::stack)
                                  .Field("duration", &SkillInfo::duration)
                                  .Field("cooldown", &SkillInfo::cooldown)
                                  .Field("stackCooldown", &SkillInfo::stackCooldown);
    return table;
}

// SkillData() comes from the base, which is constructed before `info` is decoded; a missing skill
// config fails here rather than on the first hit.
Monster4200PassiveSkill::Monster4200PassiveSkill(const Dependencies& dependencies)
    : DefaultPassiveSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster4200PassiveSkill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        damageFrame = std::move(eventFrame);
        return;
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::VfxFollowBone) {
        if (NotAutoSpawnTypeOf(*eventFrame)) {
            fullStackVfxFrame = std::move(eventFrame);
        } else {
            // Arrival order sets the level: the first frame kept here is shown at one stack, the
            // second at two.
            stackVfxFrames.push_back(std::move(eventFrame));
        }
        return;
    }
    DefaultPassiveSkill::AddEventFrame(std::move(eventFrame));
}

void Monster4200PassiveSkill::OnVfxFollowBonePlayed(EventFrame& ef, std::span<platform::engine::SceneObject* const> vfxs) {
    DefaultPassiveSkill::OnVfxFollowBonePlayed(ef, vfxs);
    for (platform::engine::SceneObject* vfx : vfxs) {
        if (vfx != nullptr) vfxFollowBones.emplace_back(*vfx);
    }
}

void Monster4200PassiveSkill::OnUpdate(float dt) {
    DefaultPassiveSkill::OnUpdate(dt);
    switch (state) {
        case State::BuildUp:
            // While building up, the timer is the gap until another hit may count. With a
            // stackCooldown of 0.5 and updates of 0.2 it runs 0.3, 0.1, -0.1, so the third update
            // opens the gate again.
            if (duration > 0.0f) duration -= dt;
            break;
        case State::Rage:
            duration -= dt;
            if (duration <= 0.0f) {
                state = State::Recovery;
                currentStack = 0;
                duration = info.cooldown;
                RefreshDisplay();
            }
            break;
        case State::Recovery:
            duration -= dt;
            if (duration <= 0.0f) {
                state = State::BuildUp;
                currentStack = 0;
                // A negative timer lets the very first hit after recovery add a stack without
                // waiting.
                duration = -1.0f;
                RefreshDisplay();
            }
            break;
    }
}

void Monster4200PassiveSkill::OnHitTargetEvent(skills::Character& target, DamageSource damageSource) {
    DefaultPassiveSkill::OnHitTargetEvent(target, damageSource);
    switch (state) {
        case State::Rage:
            DealRageHit(target);
            break;
        case State::Recovery:
            break;
        case State::BuildUp:
            if (duration <= 0.0f) {
                ++currentStack;
                duration = info.stackCooldown;
                RefreshDisplay();
            }
            // The hit that completes the count only starts the rage; the extra damage begins with
            // the next hit. The count stays at its full value during the rage and is cleared when
            // recovery starts.
            if (currentStack >= info.stack) {
                state = State::Rage;
                duration = info.duration;
                RefreshDisplay();
            }
            break;
    }
}

// Sends the damage straight to the target's health component. The projectile created on the way
// supplies ConstructDamageInfo with its source. Without a kept damage frame, a world or a health
// component, nothing happens.
void Monster4200PassiveSkill::DealRageHit(skills::Character& target) {
    if (damageFrame == nullptr || EntityWorld() == nullptr) return;
    core::Entity* struck = EntityWorld()->GetEntity(target.Id());
    auto* health = struck != nullptr ? struck->GetComponent<battle::HealthComponent>() : nullptr;
    if (health == nullptr) return;
    skills::Character& caster = Required(Character(), "character");
    // The pose of the skill's first launch; a passive that never launched
    // anything stands where its caster stands now.
    Vector3 position = CharacterPositionAtTheTimeOfFirstProjectileCreation();
    Direction facing = CharacterFacingDirectionAtTheTimeOfFirstProjectileCreation();
    // Position and facing are replaced together, so that both describe the same moment. A facing
    // of exactly zero counts as right.
    if (position == DEFAULT_VECTOR_3) {
        position = caster.Position();
        facing = caster.FacingDirection() < 0.0f ? Direction::Left : Direction::Right;
    }
    const skills::Damage& damage = Required(damageFrame->Damage(), "Damage");
    const std::shared_ptr<Projectile> hitbox =
        Required(ProjectileFactory(), "projectileFactory")
            .CreateProjectile(caster, *this, *damageFrame, nullptr, {}, damage.TimeToLive(), position, facing);
    battle::DamageInfo damageInfo = ConstructDamageInfo(*damageFrame, target.Id(), *hitbox);
    // Modifiers have to be added before the info is moved into ReceiveDamage.
    if (damage.ShouldTriggerOnHitTarget()) AddModifierInfo(damageInfo);
    health->ReceiveDamage(std::move(damageInfo));
}

void Monster4200PassiveSkill::RefreshDisplay() {
    for (Ancient::HeldEffect& shown : vfxFollowBones) shown.End();
    vfxFollowBones.clear();
    // Levels count from 1 and the list from 0: with three frames, a count of 2 shows index 1,
    // while 0 or 4 shows no level effect.
    if (currentStack >= 1 && currentStack <= static_cast<int32_t>(stackVfxFrames.size())) {
        ShowOnNextUpdate(*stackVfxFrames[static_cast<std::size_t>(currentStack - 1)]);
    }
    if (currentStack == info.stack && fullStackVfxFrame != nullptr) ShowOnNextUpdate(*fullStackVfxFrame);
}

// Clones the frame, so the kept one can be shown again in a later cycle. The base AddEventFrame is
// named explicitly because this class's override would store the clone as another stack level
// instead of scheduling it.
void Monster4200PassiveSkill::ShowOnNextUpdate(const EventFrame& bone) {
    std::unique_ptr<EventFrame> shown = EventFrame::CloneFromOtherVfxFollowBone(bone);
    shown->SetFrame(Elapsed());
    DefaultPassiveSkill::AddEventFrame(std::move(shown));
}

}  // namespace skills::Monster4200
