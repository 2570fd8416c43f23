/*
 * Runs a fuse beside the melee skill: OnCast loads explodeDelay, OnUpdate counts it down, and
 * BurnOut makes the caster unbeatable and hides its bar when it runs out. Burning out does not
 * kill by itself; the death comes from Suicide, which OnFinish calls. hidBar links the two ends,
 * so that OnFinish and Interrupt bring back a bar that this skill hid.
 */
#include "skills/monsters/Monster4201/Monster4201Skill1.h"

#include "battle/damage/FighterConfigData.h"
#include "battle/damage/HealthComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster4201 {

const platform::json::FieldTable<Monster4201Skill1::SkillInfo>& Monster4201Skill1::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4201Skill1.SkillInfo")
                                  .Field("suicideTime", &SkillInfo::suicideTime);
    return table;
}

Monster4201Skill1::Monster4201Skill1(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster4201Skill1::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    Required(Required(EntityWorld(), "entityWorld").GetEntity(caster.Id()), "caster entity");
    casterId = caster.Id();
    explodeDelay = info.suicideTime;
}

void Monster4201Skill1::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    // Done before the suicide. Showing the bar also clears hidBar, so an Interrupt made from
    // Suicide does not show it a second time.
    if (hidBar) SetDisplayHp(true);
    Suicide();
}

void Monster4201Skill1::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    if (hidBar) SetDisplayHp(true);
}

void Monster4201Skill1::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    // The test for more than 0 lets a fuse burn out once: 0.05 left and a step of 0.1 give -0.05,
    // BurnOut runs, and later updates skip this block until a new cast loads the fuse.
    if (explodeDelay > 0.0f) {
        explodeDelay -= dt;
        if (explodeDelay <= 0.0f) BurnOut();
    }
    // A fuse of 8 seconds asks for the bar on each update of its first 3 seconds; a fuse of 5 or
    // less does not get here.
    if (explodeDelay > kShowBarAbove) SetDisplayHp(true);
}

void Monster4201Skill1::Suicide() {
    if (core::Entity* me = EntityWorld() != nullptr ? EntityWorld()->GetEntity(casterId) : nullptr) {
        if (auto* health = me->GetComponent<battle::HealthComponent>()) {
            health->ChangeToDeath(battle::DeathReason::InstantKill);
        }
    }
    // An already interrupted skill is not interrupted again.
    if (!IsInterrupted()) Interrupt();
}

void Monster4201Skill1::BurnOut() {
    CleanVfxs();
    core::Entity* me = EntityWorld() != nullptr ? EntityWorld()->GetEntity(casterId) : nullptr;
    if (me == nullptr) return;
    if (auto* health = me->GetComponent<battle::HealthComponent>()) health->SetBeatable(false);
    SetDisplayHp(false);
    hidBar = true;
    if (platform::engine::SceneObject* body = Caster() != nullptr ? Caster()->SceneObject() : nullptr) {
        if (auto* death = body->GetComponent<battle::CharacterDeathConfigData>()) death->deathDuration = 0.0f;
    }
}

void Monster4201Skill1::SetDisplayHp(bool show) {
    core::Entity* me = EntityWorld() != nullptr ? EntityWorld()->GetEntity(casterId) : nullptr;
    auto* hud = me != nullptr ? me->GetComponent<battle::HUDMediatorComponent>() : nullptr;
    if (hud == nullptr) return;
    hud->SetDisplayHp(show);
    if (show) hidBar = false;
}

}  // namespace skills::Monster4201
