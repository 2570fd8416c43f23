#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/enums/BattleMode.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/FindingFilter.h"

namespace battle {
class CameraComponent;
}

namespace core {
class BlackBoard;
}

namespace skills {

class BattleRandom;
class Character;
class DecodedHitRuleLists;
class EventFrame;
class HackToolsForEffector;

// (left x, right x, top y, bottom y) of the camera view in world coordinates.
struct ViewPortBoundary {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Everything of the battle world a skill may reach: fighter queries, the map
// bounds, the camera, sounds, effect objects and the battle's seeded draws.
// The battle world implements it; the engine never touches the world itself.
//
// How the engine refers to fighters: across battle steps, by id
// (Character::Id), resolved through FindCharacter each time it is needed,
// so a fighter that left the battle is simply not found. A reference or
// pointer to a fighter lives only within one call, or in what that fighter
// owns (its skills, their runners and projectiles, its modifiers). The
// engine never shares ownership of a fighter.
class Environment {
public:
    virtual ~Environment() = default;

    // The fighter of the battle with that id; none once it has left the
    // battle (or was never in it).
    virtual Character* FindCharacter(int32_t id) = 0;

    // Fighters passing the filter within distance (3D, boundary included) of
    // subject position + relativePosition; the offset is not mirrored.
    // In the world's order.
    virtual std::vector<Character*> FindNearbyCharacters(const Character& subject, Vector3 relativePosition,
                                                         float distance, std::span<const FindingFilter> filter) = 0;
    // Fighters passing the filter with |center.x - x| <= size.x / 2 and
    // |center.y - y| <= size.y / 2. In the world's order.
    virtual std::vector<Character*> FindCharactersWithIn(const Character& subject, Vector3 center, Vector2 size,
                                                         std::span<const FindingFilter> filter) = 0;
    // x of the left and right boundary of the current stage's camera area.
    virtual float MostLeftOfMap() const = 0;
    virtual float MostRightOfMap() const = 0;
    // y of the top of the level's terrain.
    virtual float CeilOfMap() const = 0;
    // y of the ground under that x.
    virtual float GroundOfMap(float positionOnXAxis) const = 0;
    virtual void PlayCameraFx(Character& caster, const EventFrame& ef) = 0;
    // The frame's sound path at the frame's speed, in the skill sound group.
    virtual void PlaySfx(const EventFrame& ef) = 0;
    virtual void FadeoutSfx(const std::string& path) = 0;
    // Fades the sound out over that many seconds (the sound manager's own
    // fade time for 0). Nothing where the battle has no sound.
    virtual void FadeoutSkillSfx(const std::string& path, float seconds) {}
    // The sound in the skill sound group at speed 1, without the interrupt
    // check, looping when asked; nothing for an empty path or where the
    // battle has no sound.
    virtual void PlaySkillSfx(const std::string& path, bool loop) {}
    // Instances taken from the battle's effect pool: by template, by the path
    // it is registered under, or by path falling back to the template.
    virtual platform::engine::SceneObject* InstantiateSceneObject(const ObjectTemplate& objectTemplate) = 0;
    virtual platform::engine::SceneObject* InstantiateSceneObject(const std::string& templatePath) = 0;
    virtual platform::engine::SceneObject* InstantiateSceneObject(const std::string& templatePath,
                                                                  const ObjectTemplate& objectTemplate) = 0;
    // Returns an effect object to its pool; one that did not come from the
    // pool stays in the scene and "Vfx name '{0}' does not have component
    // '{1}'. Cannot be return to pool" is logged.
    virtual void RecycleVfx(platform::engine::SceneObject& vfx) = 0;
    virtual core::ResourcesLoader* ResourcesLoader() = 0;
    virtual ViewPortBoundary ViewPortBoundaryInWorldPosition() const = 0;
    // The camera stops following: its targets are remembered and emptied.
    virtual void StopCameraFromTrackingTargets() = 0;
    virtual void StartCameraToTrackPosition(Vector2 position) = 0;
    // Nothing happens when the entity or its mediator is missing.
    virtual void StartCameraToTrackEntity(int32_t entityId) = 0;
    virtual void CinematicControl(std::unique_ptr<CameraControl> control) = 0;
    // The battle camera and the targets it follows; none where the battle
    // has no camera.
    virtual battle::CameraComponent* BattleCamera() const { return nullptr; }
    virtual bool IsHoldingAttack() const = 0;
    // A failure (no camera target) is logged as an error and ignored.
    virtual void StopCameraFromTrackingOnYAxis() = 0;
    virtual void StartCameraToTrackingOnYAxis() = 0;

    // The position with its height set onto the level's ground under it;
    // unchanged where there is no ground.
    virtual Vector3 ClampPositionToGround(Vector3 position) const = 0;
    // The battle's seeded generator: every draw that can change the outcome
    // of a battle goes through it.
    virtual skills::BattleRandom& BattleRandom() = 0;
    // The rule lists of the battle's skills as their hits read them,
    // decoded once per battle.
    virtual DecodedHitRuleLists& HitRuleLists() = 0;

    // The battle's table of effect paths (status marks, buff loops); none
    // where the battle has none.
    virtual HackToolsForEffector* EffectPaths() const { return nullptr; }
    // The mode of the battle being played; none where the battle runs
    // outside a mode.
    virtual std::optional<config::BattleMode> CurrentBattleMode() const { return std::nullopt; }
    // The battle's blackboard (the main character, the input mapping, the
    // notices of the hero's forms); none where the battle keeps none.
    virtual const core::BlackBoard* DungeonBlackBoard() const { return nullptr; }
};

}  // namespace skills
