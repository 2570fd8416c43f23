/*
 * Handles the developer button that places a tomb of the current hero, compiled only with
 * GAME_DEVELOPER_TOOLS. A click reaches the dungeon service through the view's context, then takes
 * the corpse system, the hero's position and the run's character data from it. Nothing is kept
 * between clicks, so each one works on the battle as it is then.
 */
#include "dungeon/ui/controls/ButtonAutoSkillView.h"

#ifdef GAME_DEVELOPER_TOOLS

#include <memory>

#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/HeroRunData.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/corpse/CorpseModel.h"
#include "dungeon/corpse/PlayerCorpseData.h"
#include "dungeon/corpse/PlayerCorpseSystem.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

void ButtonAutoSkillView::OnUiClick() {
    platform::inject::Context* context = RegisteredContext();
    // Each lookup passes null on to the next, so a missing context, service or world ends up as a
    // null in the single check below.
    const auto board = context ? context->Injection().TryGet<DungeonService>() : nullptr;
    auto* world = board ? board->GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD) : nullptr;
    auto* tombs = world ? world->SystemManager().GetSystem<PlayerCorpseSystem>() : nullptr;
    const auto* hero = board ? board->GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER) : nullptr;
    const auto* mediator = hero ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    const auto* run = board ? board->GetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME) : nullptr;
    const auto saved = run ? run->MainCharacterData() : nullptr;
    if (tombs == nullptr || mediator == nullptr || !saved) {
        core::DLog::LogWarning(kNoCorpseSystem);
        return;
    }
    // The tomb is given the result of CorpseCopyOf rather than the run's own character data, and
    // holds it as const.
    tombs->Spawn(std::make_shared<const PlayerCorpseData>(
        std::shared_ptr<const userdata::MainCharacterData>(corpse::CorpseCopyOf(*saved)), mediator->Position()));
}

}  // namespace dungeon

#endif
