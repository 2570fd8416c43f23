#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "battle/movement/CollisionSphere.h"
#include "config/enums/BattleMode.h"
#include "core/ecs/Entity.h"
#include "platform/engine/Result.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace config {
class EntityAbilities;
struct IDungeonInfo;
}

namespace core {
class BlackBoard;
}

namespace platform::engine {
class AssetStore;
class SceneObject;
class Transform;
}  // namespace platform::engine

namespace skills {
class HackToolsForEffector;
}

namespace userdata {
struct InventoryData;
}

namespace battle {

// The sides and tags fighters are grouped under in the entity world, and the
// plain formulas of battle code. The battle's seeded draws and its frame
// counter belong to each battle (SeededDraws, FrameCounter), never to the
// program.
struct BattleUtils {
    // Groups: the player's side, projectiles, the enemy side.
    static constexpr std::string_view ALLIANCE_GROUP = "a";
    static constexpr std::string_view PROJECTILE = "p";
    static constexpr std::string_view ENEMY_GROUP = "e";
    // Tags: the controlled hero (the same text as the blackboard key of the
    // hero), the boss, the mini-bosses.
    static constexpr std::string_view MAIN_CHARACTER_TAG = "m";
    static constexpr std::string_view BOSS_TAG = "b";
    static constexpr std::string_view MINIBOSS_TAG_1 = "mb_1";
    static constexpr std::string_view MINIBOSS_TAG_2 = "mb_2";
    static constexpr std::string_view MINIBOSS_TAG_3 = "mb_3";
    static constexpr std::string_view MINIBOSS_TAG_4 = "mb_4";

    // The tag of a mini-boss of the given monster type: "miniboss_2" to
    // "miniboss_4" take their own tag, any other type "mb_1".
    static std::string_view MinibossTag(std::string_view monsterType);

    // Jump physics. Durations are the time up to the top of the jump and
    // from the top back to the ground.
    static float GetJumpGravity(float maxHeight, float durationReachMaxHeight);
    static float GetJumpVelocityVertical(float gravity, float durationReachMaxHeight);
    static float GetVelocityHorizontal(float distance, float time);
    // 1,000,000,000 when both durations are 0.
    static float GetJumpTotalDistance(float jumpDistanceFromStartJumpUntilFall, float durationReachMaxHeight,
                                      float durationLandGround);
    static float CalculateJumpDistanceFromStartUntilFall(float totalDistance, float durationReachMaxHeight,
                                                         float durationLandGround);
    static platform::engine::Vector3 GetPositionAtTime(platform::engine::Vector3 startPos,
                                                       platform::engine::Vector3 velocityStart, float gravity,
                                                       float time);
    static bool IsOnAir(float positionY) { return positionY > 2.0f; }

    // Not null and not being deleted; the typed form also needs a T.
    static bool IsValidEntity(const core::Entity* entity) { return entity && !entity->DeletingState(); }
    template <class T>
    static bool IsValidEntity(const core::Entity* entity) {
        return IsValidEntity(entity) && entity->HasComponent<T>();
    }
    // In the x-y plane.
    static float SquareDistance(platform::engine::Vector3 a, platform::engine::Vector3 b);
    // squareRange >= SquareDistance(posA, posB), the bound included.
    static bool IsInRange(platform::engine::Vector3 posA, platform::engine::Vector3 posB, float squareRange) {
        return squareRange >= SquareDistance(posA, posB);
    }

    // The position held inside the ground of the current map, which the
    // dungeon's configuration cache on the blackboard gives; unchanged (and
    // a warning logged) while the battle has no ground.
    static platform::engine::Vector3 ClampPositionToGround(const core::BlackBoard& dungeonBlackBoard,
                                                           platform::engine::Vector3 position);

    // Only the arena plays with the PvP skill and stat presets.
    static bool IsUsePvPPreset(config::BattleMode battleMode) { return battleMode == config::BattleMode::Arena; }
    // The most potions usable in the dungeon being played (below 1: no
    // limit); 0 outside a dungeon.
    static int32_t GetMaxHpPotionQuantity(const config::IDungeonInfo* currentlyEnteredDungeon);
    // The hero's potions, no more than the dungeon allows when it sets a limit.
    static int32_t GetHpPotionQuantity(const userdata::InventoryData& inventory, int32_t maxHpPotionQuantity);

    // The pet badge of the hero health bars, made under the parent at the
    // template's own scale; a failure names the template.
    static constexpr std::string_view BATTLE_PET_VIEW_PATH = "GUIPrefabs/Dungeon/BattlePetView";
    static platform::engine::Result<platform::engine::SceneObject*> InstantiateBattlePetView(
        platform::engine::AssetStore& assets, platform::engine::SceneObject& parent);

    // Tests on fighters; positions and facing come from each fighter's
    // CharacterMediatorComponent, and a fighter without one fails them.
    // True at the same x; otherwise whether the target is on the side the
    // source faces.
    static bool IsTargetInFrontOf(const core::Entity* source, const core::Entity* target);
    // 1 or -1 towards the target; the own facing without a target or at the same x.
    static int GetDirectionToTarget(const core::Entity& self, const core::Entity* target);
    static bool IsInRange(const core::Entity* entity, const core::Entity* target, float squareRange);
    // The two fighters looked up by id in the battle's entity world
    // (blackboard ENTITY_WORLD).
    static bool IsInRange(const core::BlackBoard& dungeonBlackBoard, int32_t sourceId, int32_t targetId,
                          float squareRange);
    // On x alone.
    static bool IsInRangeX(const core::Entity* entity, const core::Entity* target, float rangeSqr);
    static bool IsInRangeX(const core::BlackBoard& dungeonBlackBoard, int32_t sourceId, int32_t targetId,
                           float squareRange);
    // The first of the fighters, in their order, within viewRange (a
    // squared range), or null.
    static core::Entity* GetTarget(const core::Entity& self, std::span<core::Entity* const> fighters, float viewRange);
    // Whether the target stands in the hit box placed at posOffset from the
    // fighter along its facing (bounds included): with checkTargetInFrontOf
    // also strictly in front of it, otherwise in that box or in the box
    // mirrored behind it.
    static bool IsTargetInRange(const core::Entity& self, const core::Entity* target, platform::engine::Vector2 posOffset,
                                platform::engine::Vector2 hitBoxSize, bool checkTargetInFrontOf);
    // Whether the fighter is within 2 units of the camera's bound on the
    // side it faces.
    static bool IsTheFrontOfIsMapBoundary(const core::Entity* entity, const core::Entity* camera);

    // Where a collision sphere of the model is: the model's position plus the
    // sphere's offset, its x mirrored when the model is turned to face left
    // (a negative x scale).
    static platform::engine::Vector3 SpherePosition(const platform::engine::Transform& transform,
                                                    const CollisionSphere& sphere);
    static platform::engine::Vector3 SpherePosition(platform::engine::Vector3 centerPoint,
                                                    const CollisionSphere& sphere, bool mirrored);

#ifdef GAME_DEVELOPER_TOOLS
    // A developer's hook: each stat whose override the effect tool asset
    // switches on takes the asset's value. No battle flow calls it.
    static void TestModifyStat(config::EntityAbilities& abilities, const skills::HackToolsForEffector& tools);
#endif
};

}  // namespace battle
