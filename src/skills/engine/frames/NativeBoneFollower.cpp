/*
 * Keeps an object's transform on a named bone. UpdateValues searches for the bone once and stores
 * handles, which LateUpdate resolves again on each frame before copying position and z rotation.
 * After Disable the handles are empty and the object stays where it was last put.
 */
#include "skills/engine/frames/NativeBoneFollower.h"

#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"

namespace skills {

bool NativeBoneFollower::UpdateValues(const std::string& name, platform::engine::SceneObject* rootObject) {
    if (name.empty()) throw core::ArgumentError("Bone name is null or empty");
    if (!rootObject) throw core::NullReferenceError("Root is null");
    boneName = name;
    root = rootObject->Handle();
    platform::engine::SceneObject* found =
        rootObject->Name() == name ? rootObject : rootObject->FindDeepChild(name);
    // A failed search also drops the bone followed before, since the handle is overwritten either
    // way.
    bone = found ? found->Handle() : platform::engine::ObjectHandle();
    return found != nullptr;
}

void NativeBoneFollower::SetScale(Vector3 offset) { GetTransform().SetLocalScale(offset); }

void NativeBoneFollower::Disable() {
    root = {};
    bone = {};
}

void NativeBoneFollower::LateUpdate(float) {
    platform::engine::SceneObject* followed = bone.Get();
    if (!followed) return;
    auto& transform = GetTransform();
    const auto& boneTransform = followed->GetTransform();
    transform.SetPosition(boneTransform.Position());
    // World rotation = the bone's plus the offset; the effect's own local
    // rotation is what remains after its parents' turns.
    const float parentRotation = transform.RotationZ() - transform.LocalRotationZ();
    // With the bone at 30, an offset of 10 and parents turned by 90, the local rotation becomes
    // -50, which shows as 40 in the world.
    transform.SetLocalRotationZ(boneTransform.RotationZ() + RotationOffset.z - parentRotation);
}

}  // namespace skills
