/*
 * Builds AI conditions from records through a real monster action, using the condition rows
 * shipped in the game's data directory. The constructor fills the class registry and the
 * type-to-class rows; after that, Awake wraps a record in a fresh action and hands back the
 * condition the action made of it.
 */
#include "support/battle/ai/AIConditionTestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/tools/AIAssetLoading.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"

namespace test_support {
namespace {

// Loaded once per process on first use and shared by later worlds. A failed load is kept too: the
// test running at that moment is marked failed, and later ones get the same empty list without a
// new message.
const std::vector<battle::ConditionTypeToClassConfig>& ShippedConditionRows() {
    static const std::vector<battle::ConditionTypeToClassConfig> rows = [] {
        platform::engine::MainThreadQueue queue;
        platform::engine::DirectoryAssetStore assets(GAME_SOURCE_DIR "/data", queue);
        auto loaded = battle::LoadAIEditorTools(assets);
        if (!loaded.Ok()) ADD_FAILURE() << loaded.ErrorMessage();
        return loaded.Ok() ? std::move(loaded).Value().ConditionTypeToClassConfigs
                           : std::vector<battle::ConditionTypeToClassConfig>{};
    }();
    return rows;
}

}  // namespace

AIConditionTestWorld::AIConditionTestWorld() {
    battle::RegisterAIConditions(classes.conditions);
    tools.ConditionTypeToClassConfigs = ShippedConditionRows();
}

AIConditionTestWorld::~AIConditionTestWorld() { ai->Remove(); }

battle::AbsCondition& AIConditionTestWorld::Awake(battle::ConditionConfig record) {
    battle::ActionConfig config("mob", battle::ActionName::ATTACK);
    // Each action gets its own id, counting from 1.
    config.id = ++lastId;
    config.basicPoint = {400.0f, 400.0f};
    config.AddAwakeCondition(std::move(record));
    lastAction = &AddAction(config);
    const auto& conditions = lastAction->GetAwakeConditions();
    if (conditions.size() != 1) {
        ADD_FAILURE() << "the record built no condition";
        // There is no condition to return a reference to, so the test is marked failed and then
        // left by an exception.
        throw std::logic_error("no condition");
    }
    return *conditions.front();
}

// Zero counts as left; only a positive direction faces right.
void AIConditionTestWorld::Face(core::Entity& fighter, int32_t direction) {
    fighter.GetComponent<battle::CharacterMediatorComponent>()->SetDirection(direction > 0 ? battle::Direction::Right
                                                                                           : battle::Direction::Left);
}

void AIConditionTestWorld::SetHealth(core::Entity& fighter, float health) {
    fighter.GetComponent<battle::HealthComponent>()->SetCurHealth(health);
}

}  // namespace test_support
