#pragma once

#include <string>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// Glues an effect to a bone of a fighter: after each frame's animation the
// effect takes the bone's world position and rotation, turned further by
// RotationOffset.
class NativeBoneFollower : public platform::engine::Component {
public:
    // Finds the bone: the first object of root's hierarchy, root included, in
    // hierarchy order, named boneName. Fails with "Bone name is null or
    // empty" or "Root is null"; false when there is no such bone.
    bool UpdateValues(const std::string& boneName, platform::engine::SceneObject* root);
    // The effect's local scale.
    void SetScale(Vector3 offset);
    // Lets the bone go.
    void Disable();
    platform::engine::SceneObject* Bone() const { return bone.Get(); }

    // Euler degrees added to the bone's rotation; the side view shows the
    // turn about z.
    Vector3 RotationOffset{};

protected:
    void LateUpdate(float deltaTime) override;

private:
    std::string boneName;
    platform::engine::ObjectHandle root;
    platform::engine::ObjectHandle bone;
};

}  // namespace skills
