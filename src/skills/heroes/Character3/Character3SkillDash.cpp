/*
 * Drives a HidingWindow from the dash's clock and closes it on every way out: Interrupt, OnFinish,
 * OnDeath and the destructor. PlayVfx remembers the first effect frame, which Interrupt needs to
 * show that effect again.
 */
#include "skills/heroes/Character3/Character3SkillDash.h"

#include <exception>

#include "core/DLog.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character3 {

const platform::json::FieldTable<Character3SkillDash::Character3SkillDashInfo>&
Character3SkillDash::Character3SkillDashInfo::JsonFields() {
    static const auto table =
        platform::json::FieldTable<Character3SkillDashInfo>("Character3SkillDash.Character3SkillDashInfo")
            .Field("invisibleStartTime", &Character3SkillDashInfo::invisibleStartTime)
            .Field("invisibleDuration", &Character3SkillDashInfo::invisibleDuration);
    return table;
}

Character3SkillDash::Character3SkillDash(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Character3SkillDashInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      window(info.invisibleStartTime, info.invisibleDuration) {}

Character3SkillDash::~Character3SkillDash() {
    // The window does nothing if it is already closed. An exception must not leave a destructor,
    // so it is logged.
    try {
        window.Restore(Environment());
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void Character3SkillDash::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    // Restore finds the hero by the stored id, so it comes before the check of Character(), which
    // may be null here.
    window.Restore(Environment());
    skills::Character* caster = Character();
    if (caster == nullptr) return;
    caster->TurnVisibility(true);
    // No frame is remembered when the interruption comes before the first effect, and then nothing
    // is replayed.
    if (vfxFrame != nullptr) ReplayFirstEffect(*caster);
}

void Character3SkillDash::ReplayFirstEffect(skills::Character& caster) {
    // The replay is the battle's, not the cast's: the cast's effects end
    // with it, and this one must outlive it.
    try {
        const Vfx& vfx = Required(vfxFrame->Vfx(), "Vfx");
        platform::engine::SceneObject& effect =
            Required(Environment().InstantiateSceneObject(Required(vfx.VfxTemplate().get(), "Vfx template")),
                     "Vfx object");
        // Offsets are written for a hero facing left.
        const float x = caster.FacingDirection() > 0.0f ? -vfx.Offset().x : vfx.Offset().x;
        // For a hero at x 5 with an offset of 2, the effect stands at 7 when facing left and at 3
        // when facing right. A failure in building it is logged and does not disturb the
        // interruption.
        effect.GetTransform().SetPosition(caster.Position() + Vector3{x, vfx.Offset().y, 0.0f});
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void Character3SkillDash::PlayVfx(EventFrame& ef) {
    DefaultMeleeSkill::PlayVfx(ef);
    // Later effects leave the pointer alone, so the first one is what gets replayed.
    if (vfxFrame == nullptr) vfxFrame = &ef;
}

void Character3SkillDash::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    // The base class updates first, so the window is checked against the clock as it stands after
    // this step.
    window.Update(Elapsed(), Required(Character(), "character"));
}

void Character3SkillDash::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    window.Restore(Environment());
}

void Character3SkillDash::OnDeath(skills::Character* attacker) {
    DefaultMeleeSkill::OnDeath(attacker);
    window.Restore(Environment());
}

}  // namespace skills::Character3
