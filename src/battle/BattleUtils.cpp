/*
 * Answers where fighters stand and face in relation to each other, and holds the jump, potion and
 * collision sphere arithmetic that battle code needs. The fighter tests read position and facing
 * through MediatorOf and handle its null result before using either. The overloads that take ids
 * first turn each id into an entity through the blackboard, then run the entity overload. Nothing
 * is kept between calls, so a result depends on the arguments and on what the entities and the
 * blackboard hold at that moment.
 */
#include "battle/BattleUtils.h"

#include <algorithm>
#include <cmath>

#include "battle/DungeonBlackBoardName.h"
#include "battle/TerrainGround.h"
#include "battle/camera/CameraComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "userdata/records/InventoryData.h"

namespace battle {

namespace {

const CharacterMediatorComponent* MediatorOf(const core::Entity* entity) {
    return entity ? entity->GetComponent<CharacterMediatorComponent>() : nullptr;
}

bool FacesRight(const CharacterMediatorComponent& mediator) { return mediator.Direction() == battle::Direction::Right; }

// A blackboard without a world gives null, which MediatorOf passes on, so the range tests by id
// answer false.
core::Entity* EntityById(const core::BlackBoard& dungeonBlackBoard, int32_t id) {
    const auto* world = dungeonBlackBoard.GetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD);
    return world ? world->GetEntity(id) : nullptr;
}

// The hit box for a facing, placed from the fighter's position.
bool InHitBox(platform::engine::Vector3 self, platform::engine::Vector3 target, platform::engine::Vector2 posOffset,
              platform::engine::Vector2 hitBoxSize, bool facingRight) {
    // Only the x offset follows the facing; y is the same either way. With self at x 10, an x
    // offset of 2 and a width of 3, the box spans 10.5 to 13.5 facing right and 6.5 to 9.5 facing
    // left. The target counts as a single point, so its own size plays no part.
    const float sign = facingRight ? 1.0f : -1.0f;
    const float centreX = self.x + sign * posOffset.x;
    const float centreY = self.y + posOffset.y;
    return centreX - hitBoxSize.x / 2.0f <= target.x && target.x <= centreX + hitBoxSize.x / 2.0f &&
           centreY - hitBoxSize.y / 2.0f <= target.y && target.y <= centreY + hitBoxSize.y / 2.0f;
}

}  // namespace

bool BattleUtils::IsTargetInFrontOf(const core::Entity* source, const core::Entity* target) {
    const auto* self = MediatorOf(source);
    const auto* other = MediatorOf(target);
    if (!self || !other) return false;
    // Source minus target, so a target further right makes the gap negative: source 3 and target 5
    // give -2, which is in front for a source facing right.
    const float gap = self->Position().x - other->Position().x;
    if (gap == 0.0f) return true;
    return FacesRight(*self) ? gap <= 0.0f : gap > 0.0f;
}

int BattleUtils::GetDirectionToTarget(const core::Entity& self, const core::Entity* target) {
    const auto* own = MediatorOf(&self);
    // Worked out before the null checks because it is also the answer when either mediator is
    // absent; without an own mediator it falls back to Right.
    const int facing = own ? static_cast<int>(own->Direction()) : static_cast<int>(battle::Direction::Right);
    const auto* other = MediatorOf(target);
    if (!own || !other) return facing;
    const float gap = other->Position().x - own->Position().x;
    if (gap > 0.0f) return 1;
    if (gap < 0.0f) return -1;
    return facing;
}

// The limit is a squared distance, so a reach of 5 units is passed as 25. A target 3 away on x and
// 4 on y gives 9 + 16 = 25 and is still in range.
bool BattleUtils::IsInRange(const core::Entity* entity, const core::Entity* target, float squareRange) {
    const auto* self = MediatorOf(entity);
    const auto* other = MediatorOf(target);
    return self && other && IsInRange(self->Position(), other->Position(), squareRange);
}

bool BattleUtils::IsInRange(const core::BlackBoard& dungeonBlackBoard, int32_t sourceId, int32_t targetId,
                            float squareRange) {
    return IsInRange(EntityById(dungeonBlackBoard, sourceId), EntityById(dungeonBlackBoard, targetId), squareRange);
}

bool BattleUtils::IsInRangeX(const core::Entity* entity, const core::Entity* target, float rangeSqr) {
    const auto* self = MediatorOf(entity);
    const auto* other = MediatorOf(target);
    if (!self || !other) return false;
    const float gap = std::abs(self->Position().x - other->Position().x);
    // The limit is squared here too: 9 reaches 3 units to either side, whatever the difference in
    // height.
    return rangeSqr >= gap * gap;
}

bool BattleUtils::IsInRangeX(const core::BlackBoard& dungeonBlackBoard, int32_t sourceId, int32_t targetId,
                             float squareRange) {
    return IsInRangeX(EntityById(dungeonBlackBoard, sourceId), EntityById(dungeonBlackBoard, targetId), squareRange);
}

// The order of the span decides, not the distance: a farther fighter listed first wins over a
// nearer one when both are within viewRange. Null entries are passed over, since MediatorOf turns
// them into a failed test.
core::Entity* BattleUtils::GetTarget(const core::Entity& self, std::span<core::Entity* const> fighters,
                                     float viewRange) {
    for (core::Entity* candidate : fighters) {
        if (IsInRange(&self, candidate, viewRange)) return candidate;
    }
    return nullptr;
}

bool BattleUtils::IsTargetInRange(const core::Entity& self, const core::Entity* target,
                                  platform::engine::Vector2 posOffset, platform::engine::Vector2 hitBoxSize,
                                  bool checkTargetInFrontOf) {
    const auto* own = MediatorOf(&self);
    const auto* other = MediatorOf(target);
    if (!own || !other) return false;
    const auto position = own->Position();
    const auto targetPosition = other->Position();
    const bool facingRight = FacesRight(*own);
    const bool inFront = InHitBox(position, targetPosition, posOffset, hitBoxSize, facingRight);
    if (checkTargetInFrontOf) {
        // A box wider than twice its offset reaches behind the fighter, so being inside it does
        // not prove that the target is ahead. With self at x 10 facing right, an offset of 1 and a
        // width of 4, the box spans 9 to 13; a target at 9.5 is inside but rejected here, as is
        // one at exactly 10.
        const bool strictlyAhead = facingRight ? targetPosition.x > position.x : targetPosition.x < position.x;
        return inFront && strictlyAhead;
    }
    return inFront || InHitBox(position, targetPosition, posOffset, hitBoxSize, !facingRight);
}

bool BattleUtils::IsTheFrontOfIsMapBoundary(const core::Entity* entity, const core::Entity* camera) {
    const auto* mediator = MediatorOf(entity);
    const auto* cameraComponent = camera ? camera->GetComponent<CameraComponent>() : nullptr;
    if (!mediator || !cameraComponent) return false;
    const CameraBoundariesData boundaries = cameraComponent->GetBoundaries();
    const float x = mediator->Position().x;
    // Only the bound on the faced side counts. With the right bound at 50, a fighter facing right
    // passes from x 48 on, also beyond the bound, while one at 49 facing left is measured against
    // the left bound.
    return FacesRight(*mediator) ? x >= boundaries.right.position - 2.0f : x <= boundaries.left.position + 2.0f;
}

// The tags are views of string literals, so the result stays valid after the text behind
// monsterType is gone.
std::string_view BattleUtils::MinibossTag(std::string_view monsterType) {
    if (monsterType == "miniboss_2") return MINIBOSS_TAG_2;
    if (monsterType == "miniboss_3") return MINIBOSS_TAG_3;
    if (monsterType == "miniboss_4") return MINIBOSS_TAG_4;
    return MINIBOSS_TAG_1;
}

// Gives the gravity that stops the rise exactly at maxHeight, negative for a positive height. A
// height of 4 reached in 0.5 s gives -8 / 0.25 = -32. The duration is a divisor and must not be 0.
float BattleUtils::GetJumpGravity(float maxHeight, float durationReachMaxHeight) {
    return -2.0f * maxHeight / (durationReachMaxHeight * durationReachMaxHeight);
}

// Expects the negative gravity of GetJumpGravity and returns the upward start speed it uses up by
// the top: -32 over 0.5 s gives 16.
float BattleUtils::GetJumpVelocityVertical(float gravity, float durationReachMaxHeight) {
    return -(gravity * durationReachMaxHeight);
}

float BattleUtils::GetVelocityHorizontal(float distance, float time) { return distance / time; }

float BattleUtils::GetJumpTotalDistance(float jumpDistanceFromStartJumpUntilFall, float durationReachMaxHeight,
                                        float durationLandGround) {
    // With both durations 0 the formula below would come out as NaN, so a fixed large distance is
    // returned instead.
    if (durationReachMaxHeight == 0.0f && durationLandGround == 0.0f) return 1000000000.0f;
    // The horizontal speed of the rise is kept through the fall: 3 units in a rise of 0.5 s is 6
    // per second, so with a fall of 0.25 s the whole jump covers 4.5.
    return jumpDistanceFromStartJumpUntilFall / durationReachMaxHeight * (durationReachMaxHeight + durationLandGround);
}

// The inverse of GetJumpTotalDistance, taking the rise's share of the whole: 4.5 * 0.5 / 0.75 = 3.
// The two durations must not add up to 0.
float BattleUtils::CalculateJumpDistanceFromStartUntilFall(float totalDistance, float durationReachMaxHeight,
                                                           float durationLandGround) {
    return totalDistance * durationReachMaxHeight / (durationReachMaxHeight + durationLandGround);
}

platform::engine::Vector3 BattleUtils::GetPositionAtTime(platform::engine::Vector3 startPos,
                                                         platform::engine::Vector3 velocityStart, float gravity,
                                                         float time) {
    // Starting at y 0 with speed 16 and gravity -32, y at 0.5 s is 8 - 4 = 4, the top of the jump.
    // The z of startPos is dropped and comes back as 0.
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
    // Covers both a blackboard without the cache and a cache without a terrain collider.
    if (!ground) {
        core::DLog::LogWarning("The battle has no ground to clamp a position to");
        return position;
    }
    return ground->ClampPositionToGround(position);
}

// GetHpPotionQuantity reads the 0 given for no dungeon as no limit, so passing it on there yields
// the full owned count.
int32_t BattleUtils::GetMaxHpPotionQuantity(const config::IDungeonInfo* currentlyEnteredDungeon) {
    return currentlyEnteredDungeon ? currentlyEnteredDungeon->maxPotion : 0;
}

int32_t BattleUtils::GetHpPotionQuantity(const userdata::InventoryData& inventory, int32_t maxHpPotionQuantity) {
    const int32_t owned = inventory.GetQuantityOfBoostItem(userdata::BoostItemType::HpPotion);
    // Owning 7 with a limit of 5 gives 5, owning 3 gives 3, and a limit of 0 leaves 7 at 7.
    return maxHpPotionQuantity >= 1 ? std::min(owned, maxHpPotionQuantity) : owned;
}

platform::engine::Result<platform::engine::SceneObject*> BattleUtils::InstantiateBattlePetView(
    platform::engine::AssetStore& assets, platform::engine::SceneObject& parent) {
    // The scene is taken from the parent, so the view is created in the scene its parent belongs
    // to.
    return platform::engine::InstantiateTemplate(assets, parent.OwnerScene(), BATTLE_PET_VIEW_PATH, &parent);
}

platform::engine::Vector3 BattleUtils::SpherePosition(const platform::engine::Transform& transform,
                                                      const CollisionSphere& sphere) {
    // Only the sign of the object's own x scale is used; its size does not stretch the sphere's
    // offset.
    return SpherePosition(transform.Position(), sphere, transform.LocalScale().x < 0.0f);
}

platform::engine::Vector3 BattleUtils::SpherePosition(platform::engine::Vector3 centerPoint,
                                                      const CollisionSphere& sphere, bool mirrored) {
    // An x offset of 1.5 around x 10 lands at 11.5, or at 8.5 when mirrored.
    const float side = mirrored ? -1.0f : 1.0f;
    return {centerPoint.x + side * sphere.offset.x, centerPoint.y + sphere.offset.y, centerPoint.z};
}

#ifdef GAME_DEVELOPER_TOOLS
void BattleUtils::TestModifyStat(config::EntityAbilities& abilities, const skills::HackToolsForEffector& tools) {
    using config::StatKind;
    // Ties a switch and a value of the tool asset to a stat through member pointers, so one loop
    // can serve them all. A new override needs only a new row in the table.
    struct Override {
        bool skills::HackToolsForEffector::*enabled;
        float skills::HackToolsForEffector::*value;
        StatKind stat;
    };
    using Tools = skills::HackToolsForEffector;
    static constexpr Override kOverrides[] = {
        {&Tools::overrideHp, &Tools::maxHp, StatKind::HP},
        {&Tools::overrideDmgAgainstBoss, &Tools::dmgAgainstBoss, StatKind::BonusDamageAgainstBoss},
        {&Tools::overrideDodgeChance, &Tools::dodgeChance, StatKind::DodgeChance},
        {&Tools::overrideLifeOnHit, &Tools::lifeOnHit, StatKind::BonusHpPerHit},
        {&Tools::overrideBlockChance, &Tools::blockChance, StatKind::BlockChance},
        {&Tools::overrideBossDamageReduction, &Tools::bossDamageReduction, StatKind::BossDamageReduction},
        {&Tools::overrideLifePerSecond, &Tools::lifePerSecond, StatKind::HpRecoveryPerSecond},
        {&Tools::overrideLifeSteal, &Tools::lifeSteal, StatKind::LifeSteal},
        {&Tools::overrideMissChance, &Tools::missChance, StatKind::MissChance},
        {&Tools::overrideAttackSpd, &Tools::bonusAttackSpd, StatKind::BonusAttackSpeed},
        {&Tools::overrideBonusMovSpd, &Tools::bonusMovSpd, StatKind::BonusMovSpd},
        {&Tools::overrideSkillCritDmg, &Tools::skillCritDMg, StatKind::SkillCritDamage},
        {&Tools::overrideSkillCritRate, &Tools::skillCritRate, StatKind::SkillCritChance},
        {&Tools::overrideCritRate, &Tools::critRate, StatKind::CritChance},
    };
    for (const Override& override : kOverrides) {
        // Stat gives a reference that is written in place; stats whose switch is off keep the
        // value they had.
        if (tools.*override.enabled) abilities.Stat(override.stat) = tools.*override.value;
    }
}
#endif

}  // namespace battle
