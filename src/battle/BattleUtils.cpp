#include "battle/BattleUtils.h"

#include <algorithm>

#include "battle/DungeonBlackBoardName.h"
#include "battle/TerrainGround.h"
#include "config/dungeon/IDungeonInfo.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "platform/engine/scene/Transform.h"
#include "userdata/records/InventoryData.h"

namespace battle {

std::string_view BattleUtils::MinibossTag(std::string_view monsterType) {
    if (monsterType == "miniboss_2") return MINIBOSS_TAG_2;
    if (monsterType == "miniboss_3") return MINIBOSS_TAG_3;
    if (monsterType == "miniboss_4") return MINIBOSS_TAG_4;
    return MINIBOSS_TAG_1;
}

float BattleUtils::GetJumpGravity(float maxHeight, float durationReachMaxHeight) {
    return -2.0f * maxHeight / (durationReachMaxHeight * durationReachMaxHeight);
}

float BattleUtils::GetJumpVelocityVertical(float gravity, float durationReachMaxHeight) {
    return -(gravity * durationReachMaxHeight);
}

float BattleUtils::GetVelocityHorizontal(float distance, float time) { return distance / time; }

float BattleUtils::GetJumpTotalDistance(float jumpDistanceFromStartJumpUntilFall, float durationReachMaxHeight,
                                        float durationLandGround) {
    if (durationReachMaxHeight == 0.0f && durationLandGround == 0.0f) return 1000000000.0f;
    return jumpDistanceFromStartJumpUntilFall / durationReachMaxHeight * (durationReachMaxHeight + durationLandGround);
}

float BattleUtils::CalculateJumpDistanceFromStartUntilFall(float totalDistance, float durationReachMaxHeight,
                                                           float durationLandGround) {
    return totalDistance * durationReachMaxHeight / (durationReachMaxHeight + durationLandGround);
}

platform::engine::Vector3 BattleUtils::GetPositionAtTime(platform::engine::Vector3 startPos,
                                                         platform::engine::Vector3 velocityStart, float gravity,
                                                         float time) {
    return {startPos.x + velocityStart.x * time, startPos.y + velocityStart.y * time + gravity * time * time * 0.5f, 0.0f};
}

float BattleUtils::SquareDistance(platform::engine::Vector3 a, platform::engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

platform::engine::Vector3 BattleUtils::ClampPositionToGround(const core::BlackBoard& dungeonBlackBoard,
                                                             platform::engine::Vector3 position) {
    const auto* cache = dungeonBlackBoard.GetEntry<DungeonConfigCache*>(DungeonBlackBoardName::DUNGEON_CACHE_CONFIG);
    const TerrainGround* ground = cache ? cache->GetDungeonTerrainCollider() : nullptr;
    if (!ground) {
        core::DLog::LogWarning("The battle has no ground to clamp a position to");
        return position;
    }
    return ground->ClampPositionToGround(position);
}

int32_t BattleUtils::GetMaxHpPotionQuantity(const config::IDungeonInfo* currentlyEnteredDungeon) {
    return currentlyEnteredDungeon ? currentlyEnteredDungeon->maxPotion : 0;
}

int32_t BattleUtils::GetHpPotionQuantity(const userdata::InventoryData& inventory, int32_t maxHpPotionQuantity) {
    const int32_t owned = inventory.GetQuantityOfBoostItem(userdata::BoostItemType::HpPotion);
    return maxHpPotionQuantity >= 1 ? std::min(owned, maxHpPotionQuantity) : owned;
}

platform::engine::Vector3 BattleUtils::SpherePosition(const platform::engine::Transform& transform,
                                                      const CollisionSphere& sphere) {
    return SpherePosition(transform.Position(), sphere, transform.LocalScale().x < 0.0f);
}

platform::engine::Vector3 BattleUtils::SpherePosition(platform::engine::Vector3 centerPoint,
                                                      const CollisionSphere& sphere, bool mirrored) {
    const float side = mirrored ? -1.0f : 1.0f;
    return {centerPoint.x + side * sphere.offset.x, centerPoint.y + sphere.offset.y, centerPoint.z};
}

}  // namespace battle
