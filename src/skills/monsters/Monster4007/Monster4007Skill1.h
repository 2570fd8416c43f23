#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/EngineTypes.h"
#include "skills/kinds/DefaultSpawnerSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4007 {

// Monster 4007's brood: its spawn frames summon one monster at a time, a
// drawn (or listed) interval apart, never more than maxMonster alive at
// once; a fallen summon makes room and restarts the interval. Each summon
// is announced by the summoning effect and the caster's "Skill1" clip, and
// marked by an effect on the new monster.
class Monster4007Skill1 : public DefaultSpawnerSkill {
public:
    struct SkillInfo {
        // The most summons alive at once.
        int32_t maxMonster = 0;
        // The range the interval is drawn in, in seconds, when there is no
        // list.
        float minInterval = 0.0f;
        float maxInterval = 0.0f;
        // The interval before the n-th summon (n from 0; the last entry for
        // the rest), in seconds.
        std::vector<float> spawnIntervals;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // The clips of a summon.
    static constexpr const char* kSummonClip = "Skill1";
    static constexpr const char* kIdleClip = "Idle";

    // Draws the first interval. Fails with core::ArgumentError when the
    // extras are no SkillInfo.
    explicit Monster4007Skill1(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The first effect frame is the summoning effect, the second the effect
    // on each summon; neither fires by itself. Other frames go to the
    // timeline.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The spawner's update (with UpdateSpawn), then the first summon found
    // gone, inactive or dead makes room: one fewer alive and the interval
    // restarts from now (at most one a tick).
    void OnUpdate(float dt) override;
    // An effect on a summon goes to where the summon stood.
    void OnVfxPlayed(EventFrame& ef, platform::engine::SceneObject& obj) override;
    // In place of the spawner's: every started spawn frame with monsters
    // left summons one when the interval has passed since the frame started
    // and fewer than maxMonster are alive (at most one a frame a tick).
    void UpdateSpawn(float dt) override;
    // The summon is kept, and its effect scheduled at its position.
    void OnSpawn(EventFrame& ef, platform::engine::SceneObject& obj) override;

    // An empty list draws in [minInterval, maxInterval]; otherwise the
    // entry for the summons alive now, the last one past the list's end.
    float GetInterval();

    const SkillInfo& Info() const { return info; }
    // Summons started and not yet fallen.
    int32_t SpawnedCount() const { return spawnedCount; }
    // Seconds after a frame's start at which its next summon is due.
    float SpawnTime() const { return spawnTime; }

private:
    struct Summon {
        platform::engine::ObjectHandle object;
        int32_t entityId = 0;
    };

    void PlaySpawnEffect();
    bool HasFallen(const Summon& summon) const;

    SkillInfo info;
    std::unique_ptr<EventFrame> vfxFrame;
    std::unique_ptr<EventFrame> onMobVfxFrame;
    std::vector<Summon> spawnedMonster;
    float spawnTime = 0.0f;
    int32_t spawnedCount = 0;
    // Summons started, by spawn frame.
    std::map<const EventFrame*, int32_t> spawnedByFrame;
    // Where each scheduled effect copy goes once played.
    std::map<const EventFrame*, Vector3> onMobVfxPos;
};

}  // namespace skills::Monster4007
