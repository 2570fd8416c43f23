#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/memory/ObjectList.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace skills {

class Character;

// The fighter a status effect is drawn on, as the battle world shows it: its
// anchors, bones and pooled effect objects.
class ModifierVfxTarget {
public:
    virtual ~ModifierVfxTarget() = default;

    // The hero group and sub-id that select per-hero offsets and scales.
    virtual int32_t GroupId() const = 0;
    virtual int32_t SubId() const = 0;
    virtual Vector3 FootPivotPosition() const = 0;
    virtual Vector3 BodyPosition() const = 0;
    virtual Vector3 HeadPivotPosition() const = 0;
    // The first transform below the fighter's scene object with that name,
    // in the engine's order of children; none when there is no such bone.
    virtual platform::engine::SceneObject* FindBone(const std::string& name) = 0;
    virtual Vector3 PositionOf(const platform::engine::SceneObject& object) const = 0;
    // A pooled effect at the position; fails with an error when it cannot.
    virtual platform::engine::SceneObject* SpawnEffect(const std::string& path, Vector3 position) = 0;
    virtual void SetPosition(platform::engine::SceneObject& effect, Vector3 position) = 0;
    virtual void SetFirstChildLocalPosition(platform::engine::SceneObject& effect, Vector3 position) = 0;
    virtual void SetFirstChildLocalScale(platform::engine::SceneObject& effect, Vector3 scale) = 0;
    virtual void ReturnToPool(platform::engine::SceneObject& effect) = 0;
    // The sound a status's effect template loops while any fighter shows
    // it: held from the effect's spawn to its return. Nothing where the
    // battle has no sound or the effect none.
    virtual void HoldStatusLoop(const std::string& effectPath) {}
    virtual void ReleaseStatusLoop(const std::string& effectPath) {}
};

// Plays a list of timed effects from the effect table on one fighter: each
// entry starts once its start frame is reached, follows its anchor or bone
// with the hero's offset and scale, and goes back to its pool when its
// duration is over. Times count frames at 30 a second.
class ModifierVfxManager {
public:
    // The table outlives the manager.
    ModifierVfxManager(ModifierVfxTarget& target, HackToolsForEffector& effects);
    ModifierVfxManager(const ModifierVfxManager&) = delete;
    ModifierVfxManager& operator=(const ModifierVfxManager&) = delete;

    // From now on offsets mirror with this fighter's facing.
    void FollowCharacterFacingDirection(const Character& followed);
    // Queues the table entry; a Joints entry queues one effect per joint.
    void AddVfx(EffectPathIndex epi);
    void Update(float dt);
    // Every live effect back to its pool; started entries never play again.
    void End();

private:
    // A queued effect: its table entry, read where it is (statuses are made
    // at nearly every hit, each queuing its effects), and what it does now.
    struct Entry {
        EffectPathIndex index;
        // Of a Joints entry, the joint in the table entry's list.
        std::size_t joint = 0;
        // The table entry's start until the effect plays, then the frame it
        // started at.
        int32_t startAtFrame = 0;
        platform::engine::SceneObject* vfx = nullptr;
        bool played = false;
        bool boneSearched = false;
        platform::engine::SceneObject* bone = nullptr;
    };

    const EffectEditorInfo& InfoOf(const Entry& entry) const { return effects.GetEffectEditorInfo(entry.index); }
    bool PlayVfx(Entry& entry, platform::engine::SceneObject*& effect);
    Vector3 GetPos(StatusEffectLayer layer) const;
    platform::engine::SceneObject* GetBones(Entry& entry);
    void ReturnVfxToPool(std::size_t index);
    void PlaceOffsetsAndScales(const Entry& entry);

    ModifierVfxTarget& target;
    HackToolsForEffector& effects;
    int32_t groupId;
    int32_t subId;
    float elapsed = 0.0f;
    // In size-class blocks ended managers' lists left.
    platform::memory::ObjectList<Entry> vfxsToPlay;
    const Character* character = nullptr;
};

}  // namespace skills
