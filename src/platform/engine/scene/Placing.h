#pragma once

#include "platform/engine/Vector3.h"

namespace platform::engine {

class SceneObject;

// Moving an object that is moved every frame, often to where it already
// stands (a widget held by its anchors, a marker over a standing fighter).
// A move to the very values it has (bit for bit: 0 and -0 differ) leaves the
// transform untouched, so that its subtree keeps its world values and its
// world version; any other move is the transform's own, with its arithmetic.

// The local position that puts the object at the world point: the point in
// the parent's space, as Transform::SetPosition works it out.
Vector3 LocalPositionAt(const SceneObject& object, Vector3 world);
void MoveLocallyTo(SceneObject& object, Vector3 local);
// Transform::SetPosition, unless the object stands there already.
void PlaceAt(SceneObject& object, Vector3 world);

}  // namespace platform::engine
