/*
 * Spawns monsters on a timer and keeps a list of them until they fall. UpdateSpawn checks the
 * started series against spawnTime and the cap, then plays the effect and clips before calling
 * Spawn. OnSpawn records the new object and queues its own effect, and OnUpdate later frees the
 * place of one that has fallen. spawnedCount links these steps, since it both enforces the cap and
 * picks the entry of an interval list. The two held effect frames are templates, cloned for the
 * summons.
 */
#include "skills/monsters/Monster4007/Monster4007Skill1.h"

#include <algorithm>

#include "battle/damage/HealthComponent.h"
#include "battle/movement/EntityReference.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/SpawnPayloads.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster4007 {

const platform::json::FieldTable<Monster4007Skill1::SkillInfo>& Monster4007Skill1::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4007Skill1.SkillInfo")
                                  .Field("maxMonster", &SkillInfo::maxMonster)
                                  .Field("minInterval", &SkillInfo::minInterval)
                                  .Field("maxInterval", &SkillInfo::maxInterval)
                                  .Field("spawnIntervals", &SkillInfo::spawnIntervals);
    return table;
}

Monster4007Skill1::Monster4007Skill1(const Dependencies& dependencies)
    : DefaultSpawnerSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(
          Required(Required(dependencies.SkillData(), "skillData").SkillConfig().get(), "skillConfig").extras)) {
    // Runs after info is decoded, since GetInterval reads it. spawnedCount is still 0 here, so a
    // list gives its first entry.
    spawnTime = GetInterval();
}

void Monster4007Skill1::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx) {
        // Roles go by order of arrival, so swapping the two effect frames would swap what they
        // mark. From the third on they reach the base.
        if (vfxFrame == nullptr) {
            vfxFrame = std::move(eventFrame);
            return;
        }
        if (onMobVfxFrame == nullptr) {
            onMobVfxFrame = std::move(eventFrame);
            return;
        }
    }
    DefaultSpawnerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster4007Skill1::OnUpdate(float dt) {
    DefaultSpawnerSkill::OnUpdate(dt);
    const auto fallen = std::find_if(spawnedMonster.begin(), spawnedMonster.end(),
                                     [this](const Summon& summon) { return HasFallen(summon); });
    if (fallen == spawnedMonster.end()) return;
    spawnedMonster.erase(fallen);
    --spawnedCount;
    // Taken after the decrement, so a list is indexed by the number of monsters that remain.
    spawnTime = Elapsed() + GetInterval();
}

void Monster4007Skill1::OnVfxPlayed(EventFrame& ef, platform::engine::SceneObject& obj) {
    DefaultSpawnerSkill::OnVfxPlayed(ef, obj);
    const auto at = onMobVfxPos.find(&ef);
    if (at == onMobVfxPos.end()) return;
    obj.GetTransform().SetPosition(at->second);
    // Keys are frame addresses, which a later frame may reuse, so an entry goes once it has
    // served.
    onMobVfxPos.erase(at);
}

void Monster4007Skill1::UpdateSpawn(float) {
    const float elapsed = Elapsed();
    // By index: a series is never added by a spawn, but the list is the
    // base's.
    for (std::size_t i = 0; i < Series().size(); ++i) {
        const SpawnSeries series = Series()[i];
        EventFrame& ef = *series.eventFrame;
        const skills::SpawnMonster& spawn = Required(ef.SpawnMonster(), "SpawnMonster");
        // A running total that fallen summons don't lower, so MonsterCount limits all the summons
        // of this frame. The reference stays valid if the map grows.
        int32_t& spawned = spawnedByFrame[&ef];
        if (spawned >= spawn.MonsterCount() || spawnTime > elapsed - series.spawnTime ||
            spawnedCount >= info.maxMonster) {
            continue;
        }
        ++spawnedCount;
        PlaySpawnEffect();
        Caster()->PlayAnimation(kSummonClip);
        Caster()->QueueAnimation(kIdleClip);
        Spawn(ef);
        ++spawned;
        // Added to the old due time, not to the clock, so a late tick doesn't push later summons
        // back. With a list of 2, 3 and 5 and no deaths, summons fall due 2, 5 and 10 seconds
        // after the series starts.
        spawnTime += GetInterval();
    }
}

void Monster4007Skill1::OnSpawn(EventFrame& ef, platform::engine::SceneObject& obj) {
    DefaultSpawnerSkill::OnSpawn(ef, obj);
    const auto* reference = obj.GetComponent<battle::EntityReference>();
    const bool hasEntity = reference != nullptr && reference->Entity != nullptr;
    spawnedMonster.push_back({obj.Handle(), hasEntity ? reference->Entity->Id() : -1});
    if (onMobVfxFrame == nullptr) return;
    std::unique_ptr<EventFrame> effect = EventFrame::CloneFromOtherVfx(*onMobVfxFrame);
    effect->SetFrame(0.0f);
    // Moving the pointer below leaves the frame's address unchanged, so OnVfxPlayed can find this
    // position by it.
    onMobVfxPos[effect.get()] = obj.GetTransform().Position();
    DefaultSpawnerSkill::AddEventFrame(std::move(effect));
}

float Monster4007Skill1::GetInterval() {
    if (info.spawnIntervals.empty()) {
        return GetEnvironment().BattleRandom().RandomRange(info.minInterval, info.maxInterval);
    }
    const auto last = static_cast<int32_t>(info.spawnIntervals.size()) - 1;
    // With three entries and four summons alive, min(4, 2) picks the third entry.
    return info.spawnIntervals[static_cast<std::size_t>(std::min(spawnedCount, last))];
}

void Monster4007Skill1::PlaySpawnEffect() {
    if (vfxFrame == nullptr) return;
    std::unique_ptr<EventFrame> effect = EventFrame::CloneFromOtherVfx(*vfxFrame);
    effect->SetFrame(0.0f);
    // Goes straight to the base, because this class's override would keep the copy as
    // onMobVfxFrame if that slot were still empty.
    DefaultSpawnerSkill::AddEventFrame(std::move(effect));
}

bool Monster4007Skill1::HasFallen(const Summon& summon) const {
    const platform::engine::SceneObject* object = summon.object.Get();
    // The object is checked before the entity is looked up; a missing world, entity or health
    // component counts as fallen too.
    if (object == nullptr || !object->ActiveInHierarchy()) return true;
    core::EntityWorld* world = GetDependencies().EntityWorld();
    core::Entity* entity = world != nullptr ? world->GetEntity(summon.entityId) : nullptr;
    const auto* health = entity != nullptr ? entity->GetComponent<battle::HealthComponent>() : nullptr;
    return health == nullptr || !health->IsAlive();
}

}  // namespace skills::Monster4007
