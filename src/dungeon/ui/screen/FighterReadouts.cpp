/*
 * Turns fighter state into what a view can show, and lets a view follow a fighter without holding
 * a pointer to it. TrackedFighter keeps the blackboard and the entity's id, and asks the entity
 * world again on each Get.
 */
#include "dungeon/ui/screen/FighterReadouts.h"

#include "av/localization/LocalizationText.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"

namespace dungeon {

namespace {

// Below this share of health a bar still reads 1%.
constexpr float kLowestShownRatio = 0.011f;

}  // namespace

std::string HealthPercentText(float ratio) {
    // 0.005 would be cut to 0 but reads 1%, 0.999 is cut to 99%, and 0 itself stays 0%.
    const int shown = ratio > 0.0f && ratio < kLowestShownRatio ? 1 : static_cast<int>(ratio * 100.0f);
    return std::to_string(shown) + "%";
}

std::string FighterDisplayName(const core::Entity& entity) {
    const auto* cached = entity.GetComponent<battle::CacheTemplateArgsComponent>();
    // Each link from the entity to its hero data may be absent; any gap gives an empty name.
    if (cached == nullptr || !cached->args || !cached->args->heroData) return {};
    const auto stats = cached->args->heroData->GetHeroBasicStats();
    return stats ? av::LocalizationText::GetString(stats->name, true) : std::string();
}

void TrackedFighter::Track(const core::BlackBoard* board, const core::Entity& entity) {
    board_ = board;
    id_ = entity.Id();
}

core::Entity* TrackedFighter::Get() const {
    if (board_ == nullptr) return nullptr;
    // Callers should use the result at once and call Get again later, since the entity may leave
    // the world in between. IsTracking stays true even then.
    auto* world = world_.Get(*board_);
    return world != nullptr ? world->GetEntity(id_) : nullptr;
}

}  // namespace dungeon
