/*
 * Holds spawn frames back until the cast, then rewrites their offsets from the spots of one preset
 * before giving them to the spawner skill. The preset is chosen at construction and posIndex walks
 * through its spots, so the frames' arrival order decides which spot each one gets. Offsets are
 * computed from the caster's position and facing at the cast.
 */
#include "skills/monsters/Monster4200/Monster4200Skill3.h"

#include <algorithm>
#include <utility>

#include "platform/json/FieldTable.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster4200 {

const platform::json::FieldTable<Monster4200Skill3::Preset>& Monster4200Skill3::Preset::JsonFields() {
    static const auto table = platform::json::FieldTable<Preset>("Monster4200Skill3.SkillInfo.Preset")
                                  .Field("spawnPostions", &Preset::spawnPostions);
    return table;
}

const platform::json::FieldTable<Monster4200Skill3::SkillInfo>& Monster4200Skill3::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4200Skill3.SkillInfo")
                                  .Field("presets", &SkillInfo::presets)
                                  .Field("padding", &SkillInfo::padding);
    return table;
}

Monster4200Skill3::Monster4200Skill3(const Dependencies& dependencies)
    : DefaultSpawnerSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(
          Required(Required(dependencies.SkillData(), "skillData").SkillConfig().get(), "skillConfig").extras)) {
    // The draw belongs to the object, not to OnCast. UpdateSpawnPos checks the index against the
    // list, which also covers an empty one.
    presetIndex = GetEnvironment().BattleRandom().RandomRangeInteger(0, static_cast<int32_t>(info.presets.size()));
}

void Monster4200Skill3::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::SpawnMonster) {
        spawnEventFrames.push_back(std::move(eventFrame));
        return;
    }
    DefaultSpawnerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster4200Skill3::OnCast(skills::Character& caster) {
    DefaultSpawnerSkill::OnCast(caster);
    for (std::unique_ptr<EventFrame>& frame : spawnEventFrames) {
        UpdateSpawnPos(*frame);
        DefaultSpawnerSkill::AddEventFrame(std::move(frame));
    }
    // The loop has moved every frame out, leaving null pointers that a further cast would
    // otherwise dereference.
    spawnEventFrames.clear();
}

void Monster4200Skill3::UpdateSpawnPos(EventFrame& eventFrame) {
    if (presetIndex < 0 || presetIndex >= static_cast<int32_t>(info.presets.size())) return;
    const std::vector<Vector2>& spots = info.presets[static_cast<std::size_t>(presetIndex)].spawnPostions;
    if (spots.empty()) return;
    // Wraps around: with three spots, five frames take spots 0, 1, 2, 0 and 1.
    if (posIndex >= spots.size()) posIndex = 0;
    const Vector2 spot = spots[posIndex++];
    const skills::Character& caster = Required(Caster(), "caster");
    const float facing = caster.FacingDirection() < 0.0f ? -1.0f : 1.0f;
    const Vector3 from = caster.Position();
    // The spot goes to world space for clamping and then back to an offset. For a caster at x 10
    // facing left, a spot of 3 lands at 13; if the right limit is 12, the stored offset becomes 2.
    // Facing right, the same spot lands at 7 and its offset stays 3. Only x is clamped, so y comes
    // back as authored.
    const float worldX = ClampXByMap(from.x + spot.x * -facing);
    const float worldY = from.y + spot.y * -facing;
    Required(eventFrame.SpawnMonster(), "SpawnMonster")
        .SetOffsetPosition({(worldX - from.x) * -facing, (worldY - from.y) * -facing});
}

float Monster4200Skill3::ClampXByMap(float x) const {
    const float left = GetEnvironment().MostLeftOfMap() + info.padding;
    const float right = GetEnvironment().MostRightOfMap() - info.padding;
    return std::min(std::max(x, left), right);
}

}  // namespace skills::Monster4200
