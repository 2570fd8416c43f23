/*
 * Creates a pet view under a health bar and keeps only a handle to it. Get turns that handle into
 * the component on each use, so when Make failed or the object is gone, OnSpawn does nothing.
 */
#include "dungeon/ui/screen/HealthBarPetBadge.h"

#include <utility>

#include "battle/BattleUtils.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "dungeon/ui/screen/BattlePetView.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void HealthBarPetBadge::Make(platform::engine::AssetStore& assets, platform::engine::SceneObject& holder,
                             std::shared_ptr<const config::PetVisualConfig> petLooks) {
    auto made = battle::BattleUtils::InstantiateBattlePetView(assets, holder);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return;
    }
    // Set only on success, so after a failure the handle stays as it was.
    view = made.Value()->Handle();
    if (BattlePetView* badge = Get()) {
        badge->petLooks = std::move(petLooks);
        badge->Hide();
    }
}

BattlePetView* HealthBarPetBadge::Get() const {
    platform::engine::SceneObject* object = view.Get();
    return object != nullptr ? object->GetComponent<BattlePetView>() : nullptr;
}

void HealthBarPetBadge::OnSpawn(core::Entity& fighter) const {
    // The flag is true for a fighter in ALLIANCE_GROUP and false for one in another group.
    if (BattlePetView* badge = Get()) badge->OnSpawnMain(fighter, fighter.Group() == battle::BattleUtils::ALLIANCE_GROUP);
}

}  // namespace dungeon
