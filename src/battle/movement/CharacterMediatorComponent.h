#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/movement/MovementTypes.h"
#include "core/ListenerList.h"
#include "core/ecs/IComponent.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace battle {

class CharacterDeathConfigData;
class DirectionConfigData;
class SuperCharacterController;
class TerrainGround;

// Which sides of a fighter's model touched something in a move.
enum class ContactFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr bool HasSideContact(ContactFlags flags) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(ContactFlags::Sides)) != 0;
}

// Ties a fighter's entity to its model in the scene: the model's character
// controller, position and facing, its physics layer, and the designer data
// on the model that other battle parts read.
class CharacterMediatorComponent final : public core::IComponent {
public:
    // layerMask names the model's physics layer ("NormalEntity" for a
    // fighter when it is built).
    CharacterMediatorComponent(platform::engine::Vector3 pos, platform::engine::SceneObject& sceneObject,
                               std::string layerMask);
    CharacterMediatorComponent(CharacterMediatorComponent&&) noexcept;
    CharacterMediatorComponent& operator=(CharacterMediatorComponent&&) noexcept;
    ~CharacterMediatorComponent() override;

    // The model's world position; zero when the model is gone. Setting it
    // moves the model directly, bypassing the controller.
    platform::engine::Vector3 Position() const;
    // Where the fighter was placed when it was made.
    platform::engine::Vector3 OriginalPosition() const { return originalPos; }
    void SetPosition(platform::engine::Vector3 position);

    battle::Direction Direction() const { return direction; }
    // The facing alone, the model left as it is.
    void SetDirection(battle::Direction value) { direction = value; }
    // Faces the model that way (or the forced way) as its DirectionConfigData
    // shows it.
    void UpdateDirection(battle::Direction value);

    // Through the controller, which keeps the model out of walls and terrain;
    // nothing moves, and nothing is ground or ceiling, once the model is gone.
    void Move(platform::engine::Vector3 delta);
    void MoveTo(platform::engine::Vector3 position);
    bool IsGrounded() const;
    bool IsCeiling() const;

    // The map's ground, which keeps fast falls above the terrain; it must
    // outlive the mediator. Kept for the controllers of later models too.
    void SetTerrainGround(const TerrainGround* terrain);

    // None when the model is gone.
    platform::engine::SceneObject* GetSceneObject() const { return sceneObject.Get(); }
    // The model becomes newModel with a controller of its own; layer and
    // facing are not re-applied.
    void UpdateModel(platform::engine::SceneObject& newModel);
    // Takes go as the model at its position, on the same layer, with the
    // extra turn, and faces it again.
    void SwitchToSceneObject(platform::engine::SceneObject& go, platform::engine::Vector3 rotation);
    // Moves the model and its children to the named physics layer; a name no
    // layer has throws core::ArgumentError and changes nothing.
    void SetLayerMask(const std::string& layerName);
    const std::string& LayerMask() const { return layerMask; }
    // Destroys the model, or hands a pooled monster model back to its pool
    // (counted as a recycle).
    void DestroySceneObject();

    platform::engine::Vector3 ColliderOriginalCenter() const { return colliderOriginalCenter; }
    platform::engine::Vector3 ColliderOriginalSize() const { return colliderOriginalSize; }
    const CharacterDeathConfigData* DeathConfigData() const { return deathConfigData; }

    // Contact notices of the model; dashes and drifts listen. Nothing raises
    // them yet.
    core::ListenerList<void(ContactFlags)> contactCallback;
    // The extra turn (Euler degrees; only y is used) added to the facing turn.
    platform::engine::Vector3 additionalRotation;

private:
    void InitValues(platform::engine::Vector3 pos, platform::engine::SceneObject& model, std::string layerName);
    void BuildController(platform::engine::SceneObject& model);

    platform::engine::ObjectHandle sceneObject;
    std::string layerMask;
    std::unique_ptr<SuperCharacterController> characterController;
    const TerrainGround* terrainGround = nullptr;
    battle::Direction direction = battle::Direction::Right;
    platform::engine::Vector3 colliderOriginalCenter;
    platform::engine::Vector3 colliderOriginalSize;
    platform::engine::ObjectHandle original;
    platform::engine::Vector3 originalPos;
    const DirectionConfigData* directionConfigData = nullptr;
    const CharacterDeathConfigData* deathConfigData = nullptr;
};

}  // namespace battle
