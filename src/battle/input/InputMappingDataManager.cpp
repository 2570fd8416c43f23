/*
 * Keeps the current action of each hero control: the setters drop a change unless SetMain has
 * already named the entity passed with it, while the getters answer for whoever asks.
 */
#include "battle/input/InputMappingDataManager.h"

#include "core/ecs/Entity.h"

namespace battle {

void InputMappingDataManager::SetMain(const core::Entity& entity) { main = entity.Id(); }

ActionType InputMappingDataManager::GetInputSkill(int32_t inputIndex) const {
    return IsSkillSlot(inputIndex) ? inputCastSkill[static_cast<std::size_t>(inputIndex)] : ActionType::CAST_SKILL10;
}

void InputMappingDataManager::SetInputAttack(const core::Entity& entity, ActionType actionType) {
    if (IsMain(entity)) inputAttack = actionType;
}

void InputMappingDataManager::SetInputDash(const core::Entity& entity, ActionType actionType) {
    if (IsMain(entity)) inputDash = actionType;
}

void InputMappingDataManager::SetInputSkill(const core::Entity& entity, int32_t inputIndex, ActionType actionType) {
    if (IsMain(entity) && IsSkillSlot(inputIndex)) inputCastSkill[static_cast<std::size_t>(inputIndex)] = actionType;
}

// Until SetMain runs, main is empty and no entity matches, so earlier changes are dropped and the
// default mapping stays.
bool InputMappingDataManager::IsMain(const core::Entity& entity) const { return main && *main == entity.Id(); }

}  // namespace battle
