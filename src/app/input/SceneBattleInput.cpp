/*
 * Looks up the battle's input system and the hero through the blackboard of the scene's dungeon,
 * and tells a caller polling it when that input belongs to a new battle.
 */
#include "app/input/SceneBattleInput.h"

#include "battle/DungeonBlackBoardName.h"
#include "battle/input/UniversalInputSystem.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/engine/scene/Scene.h"

namespace app {

SceneBattleInput SceneBattleInput::Of(const platform::engine::Scene& scene) {
    using Keys = battle::DungeonBlackBoardName;
    dungeon::DungeonContext* context = dungeon::DungeonContextView::Of(scene);
    const auto board = context != nullptr ? context->Injection().TryGet<dungeon::DungeonService>() : nullptr;
    if (!board) return {};
    auto* hero = board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
    auto* world = board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    auto* input = world != nullptr ? world->SystemManager().GetSystem<battle::UniversalInputSystem>() : nullptr;
    if (hero == nullptr || input == nullptr) return {};
    return {input, hero};
}

bool BattleInputFollower::IsNew(const SceneBattleInput& battle) {
    // The last system and frame stay remembered here, so the same battle seen again at a later
    // frame is not new.
    if (battle.input == nullptr) return false;
    const int32_t frame = battle.input->GetCurrentFrame();
    // A frame running backwards also marks a new battle: after frame 900, frame 3 is new and 901
    // is not.
    const bool isNew = battle.input != input_ || frame < frame_;
    input_ = battle.input;
    frame_ = frame;
    return isNew;
}

}  // namespace app
