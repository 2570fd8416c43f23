/*
 * Moves objects by local position and skips the write when nothing would change. PlaceAt converts
 * the world point first, then leaves that decision to MoveLocallyTo.
 */
#include "platform/engine/scene/Placing.h"

#include <bit>
#include <cstdint>

#include "platform/engine/scene/SceneObject.h"

namespace platform::engine {
namespace {

// Compares bits because == would call 0 and -0 equal, and a NaN different from itself.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

}  // namespace

Vector3 LocalPositionAt(const SceneObject& object, Vector3 world) {
    const SceneObject* parent = object.Parent();
    return parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

void MoveLocallyTo(SceneObject& object, Vector3 local) {
    Transform& transform = object.GetTransform();
    if (!SameBits(transform.LocalPosition(), local)) transform.SetLocalPosition(local);
}

void PlaceAt(SceneObject& object, Vector3 world) { MoveLocallyTo(object, LocalPositionAt(object, world)); }

}  // namespace platform::engine
