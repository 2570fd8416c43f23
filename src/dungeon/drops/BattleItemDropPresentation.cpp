/*
 * Serves the loot code's requests for a model, a soul orb or a sound, using the loader, the
 * blackboard and the battle's souls and sounds. A missing piece ends the request without an
 * exception from this code: a failed model load is logged, the others return quietly.
 */
#include "dungeon/drops/BattleItemDropPresentation.h"

#include <fmt/format.h>

// CachingComponent.h names core::Entity without declaring it.
#include "core/ecs/Entity.h"

#include "av/sound/SoundManager.h"
#include "battle/BattleSouls.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace dungeon {

// Returns null after logging the path when the load fails, so the caller must test the result.
std::shared_ptr<const platform::engine::SceneTemplate> BattleItemDropPresentation::LoadDropTemplate(
    const std::string& path) {
    auto loaded = resourcesLoader.Load<platform::engine::SceneTemplate>(path);
    if (!loaded) core::DLog::LogError(fmt::format("Cannot load drop item template: {0}", path));
    return loaded;
}

void BattleItemDropPresentation::DropSoulToMainCharacter(platform::engine::Vector3 dropPosition) {
    if (souls == nullptr) return;
    // The hero is looked up at every drop, so a hero set on the board later is still found.
    auto* hero = dungeonBlackBoard.GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER);
    const auto* mediator = hero ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    if (mediator == nullptr) return;
    const auto* caching = hero->GetComponent<battle::CachingComponent>();
    // With the body at height 1 above the hero's position, the offset is (0, 1, 0); without a
    // caching component it stays at the default vector.
    const platform::engine::Vector3 bodyOffset =
        caching ? caching->GetBodyPosition() - mediator->Position() : platform::engine::Vector3{};
    souls->DropSoul(dropPosition, bodyOffset, mediator->GetSceneObject(), 0);
}

void BattleItemDropPresentation::PlayDropSfx(av::UISfx sfx) {
    if (sounds != nullptr) sounds->PlaySfx(sfx, false, false);
}

}  // namespace dungeon
