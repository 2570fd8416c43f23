/*
 * Brings minions back after they die. OnSpawn records the minion each frame made, OnUpdate moves a
 * frame from spawnedMonster to spawnedDelay when its minion is found dead, and Spawn is called
 * once the drawn delay has run out. Frames are held by plain pointer, so they must outlive their
 * entries in both lists.
 */
#include "skills/monsters/Monster9010/Monster9010Skill1.h"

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
#include "skills/engine/Environment.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster9010 {

const platform::json::FieldTable<Monster9010Skill1::SkillInfo>& Monster9010Skill1::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster9010Skill1.SkillInfo")
                                  .Field("minInterval", &SkillInfo::minInterval)
                                  .Field("maxInterval", &SkillInfo::maxInterval);
    return table;
}

Monster9010Skill1::Monster9010Skill1(const Dependencies& dependencies)
    : DefaultSpawnerSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(
          Required(Required(dependencies.SkillData(), "skillData").SkillConfig().get(), "skillConfig").extras)) {}

void Monster9010Skill1::Interrupt() {
    DefaultSpawnerSkill::Interrupt();
    // Nothing in this class sets the flag again, so OnUpdate stops after the base update from here
    // on.
    canSpawn = false;
    spawnedMonster.clear();
    spawnedDelay.clear();
}

void Monster9010Skill1::OnUpdate(float dt) {
    DefaultSpawnerSkill::OnUpdate(dt);
    if (!canSpawn) return;
    // The loop runs over a copy because its body erases from spawnedMonster.
    const auto minions = spawnedMonster;
    for (const auto& known : minions) {
        EventFrame* frame = known.first;
        // A minion whose object is gone is passed over before the death test and starts no delay.
        if (known.second.object.Get() == nullptr || !IsDead(known.second)) continue;
        std::erase_if(spawnedMonster, [frame](const auto& entry) { return entry.first == frame; });
        spawnedDelay.emplace_back(frame, GetInterval());
    }
    const auto delays = spawnedDelay;
    for (const auto& waiting : delays) {
        EventFrame* frame = waiting.first;
        // Looked up afresh for each frame, since an earlier Spawn in this loop may have changed
        // the list.
        const auto entry = std::find_if(spawnedDelay.begin(), spawnedDelay.end(),
                                        [frame](const auto& pending) { return pending.first == frame; });
        if (entry == spawnedDelay.end()) continue;
        if (waiting.second > 0.0f) {
            // The value copied before the loop decides, so the spawn comes one update after the
            // delay reaches zero: a draw of 1 with updates of 0.5 leaves 0.5, then 0, and spawns
            // on the third.
            entry->second -= dt;
            continue;
        }
        // Erased before Spawn, which could change the list and leave the iterator invalid.
        spawnedDelay.erase(entry);
        Spawn(*frame);
    }
}

void Monster9010Skill1::OnSpawn(EventFrame& ef, platform::engine::SceneObject& obj) {
    DefaultSpawnerSkill::OnSpawn(ef, obj);
    const auto* reference = obj.GetComponent<battle::EntityReference>();
    const bool hasEntity = reference != nullptr && reference->Entity != nullptr;
    const Minion minion{obj.Handle(), hasEntity ? reference->Entity->Id() : -1};
    const auto entry = std::find_if(spawnedMonster.begin(), spawnedMonster.end(),
                                    [&ef](const auto& known) { return known.first == &ef; });
    if (entry != spawnedMonster.end()) {
        entry->second = minion;
    } else {
        spawnedMonster.emplace_back(&ef, minion);
    }
}

float Monster9010Skill1::GetInterval() {
    return GetEnvironment().BattleRandom().RandomRange(info.minInterval, info.maxInterval);
}

// A missing world, entity or health component counts as dead too.
bool Monster9010Skill1::IsDead(const Minion& minion) const {
    core::EntityWorld* world = GetDependencies().EntityWorld();
    core::Entity* entity = world != nullptr ? world->GetEntity(minion.entityId) : nullptr;
    const auto* health = entity != nullptr ? entity->GetComponent<battle::HealthComponent>() : nullptr;
    return health == nullptr || !health->IsAlive();
}

}  // namespace skills::Monster9010
