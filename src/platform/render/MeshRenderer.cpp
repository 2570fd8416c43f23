/*
 * Each copy adds a component of the same kind to the target object and passes on the mesh pointer,
 * the materials or both, so meshes are shared, not duplicated.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/scene/SceneObject.h"

namespace platform::render {

void MeshFilter::CopyTo(engine::SceneObject& copy) const { copy.AddComponent<MeshFilter>().sharedMesh = sharedMesh; }

void MeshRenderer::CopyTo(engine::SceneObject& copy) const { copy.AddComponent<MeshRenderer>(SharedMaterials()); }

void SkinnedMeshRenderer::CopyTo(engine::SceneObject& copy) const {
    copy.AddComponent<SkinnedMeshRenderer>(SharedMaterials()).sharedMesh = sharedMesh;
}

}  // namespace platform::render
