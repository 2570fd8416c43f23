/*
 * Raises a hitbox and the base's held effects at one target point on cast. The held frames
 * themselves go onto the timeline, not clones, and a map from frame address to position lets
 * OnVfxPlayed place each effect when it plays.
 */
#include "skills/monsters/Monster75006/Monster75006Skill2.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster75006 {

const platform::json::FieldTable<Monster75006Skill2::Info>& Monster75006Skill2::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Monster75006Skill2.Info").Field("spawnY", &Info::spawnY);
    return table;
}

Monster75006Skill2::Monster75006Skill2(const Dependencies& dependencies)
    : RisingUnderNearestEnemy(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster75006Skill2::OnCast(skills::Character& caster) {
    RisingUnderNearestEnemy::OnCast(caster);
    SpawnEater();
}

void Monster75006Skill2::OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) {
    RisingUnderNearestEnemy::OnVfxPlayed(fromEventFrame, vfxId, vfx);
    const auto mapped = mappingVfxPositions.find(&fromEventFrame);
    // Only frames queued by SpawnVfx have an entry; other effects are left as the base handled
    // them.
    if (mapped == mappingVfxPositions.end()) return;
    vfx.GetTransform().SetLocalPosition({mapped->second.x, mapped->second.y, 0.0f});
    // Dropped once used, so a later play of the same frame is not placed again.
    mappingVfxPositions.erase(mapped);
}

void Monster75006Skill2::SpawnEater() {
    // One lookup serves both the hitbox and the effects, which keeps them together.
    const Vector3 r = GetTargetRelativePosition(info.spawnY);
    SpawnDamage(r);
    SpawnVfx(RisePoint(r));
}

void Monster75006Skill2::SpawnVfx(Vector2 p) {
    for (auto& held : HeldVfxFrames()) {
        // The address must be read before the move, after which held is null. All held effects get
        // the same point.
        mappingVfxPositions[held.get()] = p;
        DefaultMeleeSkill::AddEventFrame(std::move(held));
    }
    // The moves leave null pointers behind; clearing them keeps a later call from queuing null
    // frames.
    HeldVfxFrames().clear();
}

}  // namespace skills::Monster75006
