/*
 * Points the battle camera at the hero's model, reading both entities from the blackboard on each
 * run instead of keeping them. A null hero, camera entity, component or model ends the run
 * quietly; the null check on the blackboard itself is made once, at construction.
 */
#include "dungeon/commands/SetMainCameraTargetCmd.h"

#include "battle/camera/CameraComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

SetMainCameraTargetCmd::SetMainCameraTargetCmd(core::BlackBoard* board) : board(board) {
    core::NotNullReference::Check(board, "dungeonService");
}

SetMainCameraTargetCmd::SetMainCameraTargetCmd(const platform::inject::InjectionBinder& binder)
    : SetMainCameraTargetCmd(binder.Get<core::BlackBoard>().get()) {}

void SetMainCameraTargetCmd::Execute() {
    auto* hero = board->GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER);
    auto* cameraEntity = board->GetEntry<core::Entity*>(battle::DungeonBlackBoardName::ENTITY_CAMERA);
    if (hero == nullptr || cameraEntity == nullptr) return;
    auto* mediator = hero->GetComponent<battle::CharacterMediatorComponent>();
    auto* camera = cameraEntity->GetComponent<battle::CameraComponent>();
    if (mediator == nullptr || camera == nullptr) return;
    // The model is tested before the call, so a hero without one leaves the camera's present
    // target in place.
    if (auto* model = mediator->GetSceneObject()) camera->SetTarget(model, battle::CameraAccessLevel::Manual);
}

}  // namespace dungeon
