/*
 * Turns skill casts by the action's target into timed rectangles and answers questions about them
 * along x. The constructor subscribes to the cast event; a matching cast looks up its row in a
 * fixed table, stores an area and notifies the listeners. Update ages the areas, drops those that
 * have run out and reports when none are left. Both queries read the same list, so their answers
 * depend on Update being called regularly.
 */
#include "battle/ai/conditions/DangerousArea.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "battle/DungeonObserverManager.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/AISubscriptions.h"
#include "battle/ai/HeroSkillNumber.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/FighterFacts.h"
#include "core/ecs/Entity.h"

namespace battle {
namespace {

// The offset leads from the caster to the centre of the rectangle, not to an edge.
struct SkillArea {
    std::string_view skillId;
    float offsetX, offsetY, width, height, duration;
};

// Offsets from the caster, sizes in battle units, durations in seconds.
constexpr std::array<SkillArea, 11> kSkillAreas = {{
    {"1_1_1005", 0.0f, 1.0f, 7.0f, 3.0f, 1.5f},
    {"1_1_1007", 0.0f, 0.0f, 15.0f, 20.0f, 2.0f},
    {"2_1_1005", 0.0f, 0.0f, 13.0f, 12.0f, 3.0f},
    {"2_1_1007", 0.0f, 0.0f, 12.0f, 10.0f, 3.0f},
    {"4_1_1004", 8.0f, 1.0f, 4.5f, 3.0f, 3.0f},
    {"4_1_1005", 5.3f, 1.0f, 10.6f, 3.0f, 3.5f},
    {"4_1_1006", 3.5f, 2.5f, 7.0f, 5.0f, 2.0f},
    {"3_1_1002", 4.0f, 2.5f, 12.0f, 5.0f, 3.2f},
    {"3_1_1005", 4.0f, 1.0f, 6.0f, 4.0f, 3.0f},
    {"3_1_1006", 4.5f, 2.5f, 9.0f, 5.0f, 7.5f},
    {"3_1_1007", 0.0f, 0.0f, 10.0f, 10.0f, 4.0f},
}};

}  // namespace

DangerousArea::DangerousArea(AbsAction& absAction, NewMonsterAIComponent& newMonsterAiComponent,
                             AISubscriptions& subscriptions)
    : absAction(&absAction), newMonsterAiComponent(&newMonsterAiComponent) {
    DungeonObserverManager* observer = newMonsterAiComponent.Context().Services().observer;
    // Without an observer nothing is subscribed, so the list stays empty and both queries answer
    // false.
    if (observer == nullptr) return;
    // The callback holds this object's address, so the subscription must be dropped before the
    // object goes.
    subscriptions.Listen(observer->onCastSkillEvent,
                         [this](int32_t casterId, const std::string& skillId) { OnCastSkill(casterId, skillId); });
}

void DangerousArea::OnCastSkill(int32_t casterId, const std::string& skillId) {
    const core::Entity* target = absAction->GetCurrentTarget(false);
    // The target is compared at the moment of the cast. An area already stored stays when the
    // action later changes its target.
    if (target == nullptr || target->Id() != casterId) return;
    if (!IsHeroSkillId(skillId)) return;
    std::unique_ptr<DangerousAreaInfo> area = GetSkillHitBoxInfo(skillId, *target);
    if (area == nullptr) return;
    // Stored before the event is raised, so a listener that queries the areas already finds the
    // new one.
    skillHitBoxInfos.push_back(std::move(area));
    newDangerousArea.Raise();
}

std::unique_ptr<DangerousArea::DangerousAreaInfo> DangerousArea::GetSkillHitBoxInfo(std::string_view skillId,
                                                                                    const core::Entity& caster) {
    const auto row = std::find_if(kSkillAreas.begin(), kSkillAreas.end(),
                                  [skillId](const SkillArea& area) { return area.skillId == skillId; });
    const std::optional<platform::engine::Vector3> position = FighterPosition(&caster);
    if (row == kSkillAreas.end() || !position.has_value()) return nullptr;
    // The caster's position is read once, so the area does not follow a moving caster. For
    // 4_1_1005 cast at x = 10 the centre is 15.3 and the width 10.6, which makes the area run from
    // 10 to 20.6.
    return std::make_unique<DangerousAreaInfo>(
        platform::engine::Vector2{position->x + row->offsetX, position->y + row->offsetY},
        platform::engine::Vector2{row->width, row->height}, row->duration);
}

void DangerousArea::Update(float deltaTime) {
    for (const auto& area : skillHitBoxInfos) area->Grow(deltaTime);
    const std::size_t removed =
        std::erase_if(skillHitBoxInfos, [](const std::unique_ptr<DangerousAreaInfo>& area) { return area->Finished(); });
    // The removed count limits the event to the update that empties the list; testing for an empty
    // list alone would raise it on every later update too.
    if (removed > 0 && skillHitBoxInfos.empty()) noDangeousArea.Raise();
}

bool DangerousArea::HasDangerousAreaBefore() const {
    if (skillHitBoxInfos.empty()) return false;
    const core::Entity* target = absAction->GetCurrentTarget(false);
    const std::optional<platform::engine::Vector3> own = FighterPosition(&newMonsterAiComponent->Self());
    const std::optional<platform::engine::Vector3> other = FighterPosition(target);
    if (!own.has_value() || !other.has_value()) return false;
    const float ownX = own->x;
    const float distance = std::fabs(ownX - other->x);
    return std::any_of(skillHitBoxInfos.begin(), skillHitBoxInfos.end(),
                       [ownX, distance](const std::unique_ptr<DangerousAreaInfo>& area) {
                           // Either edge being far enough is sufficient. With the fighter at 0,
                           // the target at 8 and an area from 3 to 10, the right edge gives 8 <=
                           // 10, so the answer is true; an area from 3 to 6 gives false. Distances
                           // carry no sign, so an area on the other side of the fighter counts as
                           // well.
                           return distance <= std::fabs(ownX - area->Left()) ||
                                  distance <= std::fabs(ownX - area->Right());
                       });
}

// Only x is compared: the height and vertical offset of an area play no part, so a fighter above
// or below it still counts as inside.
bool DangerousArea::IsInDangerousArea() const {
    const std::optional<platform::engine::Vector3> own = FighterPosition(&newMonsterAiComponent->Self());
    if (skillHitBoxInfos.empty() || !own.has_value()) return false;
    const float ownX = own->x;
    return std::any_of(skillHitBoxInfos.begin(), skillHitBoxInfos.end(),
                       [ownX](const std::unique_ptr<DangerousAreaInfo>& area) {
                           return area->Left() <= ownX && ownX <= area->Right();
                       });
}

}  // namespace battle
