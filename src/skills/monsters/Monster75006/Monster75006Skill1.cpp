/*
 * Places one hitbox and a set of tentacle effects around a single target point on each cast. The
 * effects are clones of the frames the base holds, queued on the timeline with their places noted
 * in a map keyed by the clone's address. When a clone's effect plays, OnVfxPlayed looks up that
 * address, then moves and flips the object.
 */
#include "skills/monsters/Monster75006/Monster75006Skill1.h"

#include "av/effects/ParticleRotation.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster75006 {

const platform::json::FieldTable<Monster75006Skill1::Info>& Monster75006Skill1::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Monster75006Skill1.Info")
                                  .Field("spawnY", &Info::spawnY)
                                  .Field("tentacleCount", &Info::tentacleCount)
                                  .Field("vfxMinDistance", &Info::vfxMinDistance)
                                  .Field("vfxMaxDistance", &Info::vfxMaxDistance)
                                  .Field("vfxMinOffsetY", &Info::vfxMinOffsetY)
                                  .Field("vfxMaxOffsetY", &Info::vfxMaxOffsetY);
    return table;
}

Monster75006Skill1::Monster75006Skill1(const Dependencies& dependencies)
    : RisingUnderNearestEnemy(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster75006Skill1::OnCast(skills::Character& caster) {
    RisingUnderNearestEnemy::OnCast(caster);
    SpawnTentacles();
}

void Monster75006Skill1::OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) {
    RisingUnderNearestEnemy::OnVfxPlayed(fromEventFrame, vfxId, vfx);
    const auto mapped = mappingVfxPositions.find(&fromEventFrame);
    // Effects that are not tentacles have no entry and keep what the base did with them.
    if (mapped == mappingVfxPositions.end()) return;
    const auto [position, side] = mapped->second;
    vfx.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
    if (auto* rotation = vfx.GetComponent<av::ParticleRotation>()) {
        // The flip is cleared first, so the outcome does not depend on the state the effect object
        // arrives in.
        rotation->ResetFlip();
        if (side != 1) rotation->Flip();
    }
    // The place is used once; position and side were copied out above, so erasing the entry is
    // fine here.
    mappingVfxPositions.erase(mapped);
}

void Monster75006Skill1::SpawnTentacles() {
    // The target is looked up once, so the hitbox and the effects share the same point.
    const Vector3 r = GetTargetRelativePosition(info.spawnY);
    SpawnDamage(r);
    SpawnVfx(RisePoint(r));
}

void Monster75006Skill1::SpawnVfx(Vector2 p) {
    BattleRandom& random = Environment().BattleRandom();
    for (int32_t i = 0; i < info.tentacleCount; ++i) {
        // Three tentacles go left, right, left. With p.x at 10, a distance of 2 for the first
        // gives x = 8 and 3 for the second gives x = 13.
        const int32_t side = i % 2 == 1 ? 1 : -1;
        const float distance = random.RandomRange(info.vfxMinDistance, info.vfxMaxDistance);
        const float height = random.RandomRange(info.vfxMinOffsetY, info.vfxMaxOffsetY);
        const Vector2 position{p.x + static_cast<float>(side) * distance, p.y + height};
        // The draws are made outside this loop, so all effects of one tentacle share its place.
        // Cloning leaves the held frames where they are for the next tentacle or cast.
        for (const auto& held : HeldVfxFrames()) {
            std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfx(*held);
            // Noted before the move below, which empties the pointer.
            mappingVfxPositions[copy.get()] = {position, side};
            DefaultMeleeSkill::AddEventFrame(std::move(copy));
        }
    }
}

}  // namespace skills::Monster75006
