/*
 * Ties a fighter's entity to its scene model through a handle that yields null once the model is
 * gone, so position, facing and moves check it first. Construction and a full switch of model both
 * run through InitValues, which builds the controller, places the model, sets its layer and caches
 * the designer data UpdateDirection reads. Terrain, layer name and facing are stored here and
 * outlast any one model.
 */
#include "battle/movement/CharacterMediatorComponent.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/damage/FighterConfigData.h"
#include "battle/movement/ColliderConfigData.h"
#include "battle/movement/DirectionConfigData.h"
#include "battle/movement/SuperCharacterController.h"
#include "battle/templates/pool/MonsterObjectItem.h"
#include "core/Errors.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"

namespace battle {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

}  // namespace

CharacterMediatorComponent::CharacterMediatorComponent(Vector3 pos, SceneObject& sceneObject, std::string layerMask) {
    InitValues(pos, sceneObject, std::move(layerMask));
}

// Defaulted here because unique_ptr needs the complete SuperCharacterController to delete it, and
// the header only declares that class.
CharacterMediatorComponent::CharacterMediatorComponent(CharacterMediatorComponent&&) noexcept = default;
CharacterMediatorComponent& CharacterMediatorComponent::operator=(CharacterMediatorComponent&&) noexcept = default;
CharacterMediatorComponent::~CharacterMediatorComponent() = default;

// Hands the stored terrain to each new controller, since SetTerrainGround reaches only the one
// that exists when it is called.
void CharacterMediatorComponent::BuildController(SceneObject& model) {
    characterController =
        std::make_unique<SuperCharacterController>(model, platform::engine::FirstComponentInChildren<ColliderConfigData>(model));
    characterController->SetTerrainGround(terrainGround);
}

void CharacterMediatorComponent::SetTerrainGround(const TerrainGround* terrain) {
    terrainGround = terrain;
    characterController->SetTerrainGround(terrain);
}

void CharacterMediatorComponent::InitValues(Vector3 pos, SceneObject& model, std::string layerName) {
    sceneObject = model.Handle();
    layerMask = std::move(layerName);
    // The handle and this controller must be in place before the next two calls: SetPosition
    // resolves the handle, and SetLayerMask passes the layer to the controller.
    BuildController(model);
    SetPosition(pos);
    SetLayerMask(layerMask);
    if (auto* box = model.GetComponent<platform::physics::BoxCollider>()) {
        Vector3 size = box->Size();
        // A box without depth gets depth 1, and the corrected size is the one remembered: (2, 3,
        // 0) is stored as (2, 3, 1).
        if (size.z <= 0.0f) {
            size.z = 1.0f;
            box->SetSize(size);
        }
        colliderOriginalCenter = box->Center();
        colliderOriginalSize = size;
    }
    directionConfigData = model.GetComponent<DirectionConfigData>();
    deathConfigData = model.GetComponent<CharacterDeathConfigData>();
    original = model.Handle();
    originalPos = pos;
}

Vector3 CharacterMediatorComponent::Position() const {
    const SceneObject* model = sceneObject.Get();
    return model ? model->GetTransform().Position() : Vector3{};
}

void CharacterMediatorComponent::SetPosition(Vector3 position) {
    if (SceneObject* model = sceneObject.Get()) model->GetTransform().SetPosition(position);
}

void CharacterMediatorComponent::UpdateDirection(battle::Direction value) {
    direction = value;
    // A forced facing also replaces the stored one, so Direction() then reports the forced side,
    // not the requested one.
    if (directionConfigData && directionConfigData->controlType == DirectionConfigData::ControlType::Force) {
        direction = directionConfigData->forcedDirection;
    }
    SceneObject* model = sceneObject.Get();
    if (!model) return;
    platform::engine::Transform& transform = model->GetTransform();
    const Vector3 euler = transform.LocalEulerAngles();
    const bool left = direction == battle::Direction::Left;
    // Without direction data the model turns as in Rotation mode. With an extra turn of 30, right
    // gives y = 30 and left gives 210.
    if (!directionConfigData || directionConfigData->mode == DirectionConfigData::Mode::Rotation) {
        transform.SetLocalEulerAngles({euler.x, additionalRotation.y + (left ? 180.0f : 0.0f), euler.z});
        return;
    }
    const float f = left ? -1.0f : 1.0f;
    const float i = directionConfigData->initialDirection == battle::Direction::Left ? -1.0f : 1.0f;
    const Vector3 scale = transform.LocalScale();
    // fabs keeps repeated calls from flipping the model back: an x scale of -2 becomes 2 for right
    // and stays -2 for left. The z sign follows the model's initial direction alone.
    transform.SetLocalScale({f * std::fabs(scale.x), scale.y, i * std::fabs(scale.z)});
    transform.SetLocalEulerAngles({euler.x, f * directionConfigData->baseAngleY, euler.z});
}

// Once the model is gone its controller has nothing left to move or probe.
void CharacterMediatorComponent::Move(Vector3 delta) {
    if (sceneObject.Alive()) characterController->Move(delta);
}

void CharacterMediatorComponent::MoveTo(Vector3 position) {
    // The target becomes a delta so that the controller still limits the move: (1, 0, 0) to (4, 2,
    // 0) asks for (3, 2, 0), and a wall may stop it short.
    const Vector3 from = Position();
    Move({position.x - from.x, position.y - from.y, position.z - from.z});
}

bool CharacterMediatorComponent::IsGrounded() const { return sceneObject.Alive() && characterController->IsGrounded(); }

bool CharacterMediatorComponent::IsCeiling() const { return sceneObject.Alive() && characterController->IsCeiling(); }

void CharacterMediatorComponent::UpdateModel(SceneObject& newModel) {
    sceneObject = newModel.Handle();
    BuildController(newModel);
}

void CharacterMediatorComponent::SwitchToSceneObject(SceneObject& go, Vector3 rotation) {
    // Passing go's own position leaves it where it stands; that position also becomes originalPos.
    InitValues(go.GetTransform().Position(), go, layerMask);
    // Must be set before UpdateDirection, which adds its y to the facing turn.
    additionalRotation = rotation;
    UpdateDirection(direction);
}

void CharacterMediatorComponent::SetLayerMask(const std::string& layerName) {
    const int layer = platform::engine::Layers::NameToLayer(layerName);
    // Checked before the first write, so that a throw leaves the old name, model layer and
    // controller layer in force.
    if (layer < 0) throw core::ArgumentError(fmt::format("No physics layer is named '{0}'", layerName));
    layerMask = layerName;
    if (SceneObject* model = sceneObject.Get()) model->SetLayer(layer, true);
    characterController->UpdateLayer(layer);
}

void CharacterMediatorComponent::DestroySceneObject() {
    SceneObject* model = sceneObject.Get();
    if (!model) return;
    auto* pooled = model->GetComponent<MonsterObjectItem>();
    // Destroy also serves a pooled model whose ReturnToPool answers false.
    if (!pooled || !pooled->ReturnToPool(true)) SceneObject::Destroy(*model);
}

}  // namespace battle
